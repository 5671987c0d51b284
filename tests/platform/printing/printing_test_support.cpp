/*
 * Gives the printing tests their Qt widget application, the conversion to PDF points and a copy of
 * a printer's device mode.
 */
#include "tests/platform/printing/printing_test_support.h"

#include <QApplication>

#include "platform/graphics/qt_application.h"
#include "platform/printing/printer.h"

namespace folian::test {

void EnsureWidgetApplication() {
  platform::SetGuiApplicationFactory([] {
    // Static because QApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "folian-tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv);
    (void)application;
  });
  platform::EnsureGuiApplication();
}

double Points(double mm) { return mm / 25.4 * 72.0; }

TDeviceMode CurrentDeviceMode(TPrinter& printer) {
  std::string device, driver, port;
  TDeviceModeHandle mode;
  printer.GetPrinter(device, driver, port, mode);
  // The returned copy is made before the lock is released.
  TDeviceModeLock lock(mode);
  return *lock;
}

}  // namespace folian::test
