/*
 * Gives the process a Qt application object on demand: an existing one is kept, else a registered
 * factory runs, else a QGuiApplication is built, offscreen when neither display nor platform is
 * set.
 */
#include "platform/graphics/qt_application.h"

#include <QGuiApplication>

#include <cstdlib>

namespace folian::platform {
namespace {
std::function<void()>& Factory() {
  static std::function<void()> factory;
  return factory;
}

bool Unset(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr || *value == '\0';
}

bool NoDisplayNorPlatformChosen() {
  return Unset("DISPLAY") && Unset("WAYLAND_DISPLAY") && Unset("QT_QPA_PLATFORM");
}
}  // namespace

QtCommandLine ApplicationCommandLine() {
  static char name[] = "folian";
  static char platformOption[] = "-platform";
  static char offscreen[] = "offscreen";
  static char* withoutDisplay[] = {name, platformOption, offscreen, nullptr};
  static char* plain[] = {name, nullptr};
  // Decided on the first call; with all three variables unset or empty, argc is 3 and Qt sees
  // "-platform offscreen".
  static const bool headless = NoDisplayNorPlatformChosen();
  // Static because QGuiApplication keeps referring to argc and argv after its constructor returns.
  static int argc = headless ? 3 : 1;
  return {argc, headless ? withoutDisplay : plain};
}

void SetGuiApplicationFactory(std::function<void()> factory) { Factory() = std::move(factory); }

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (Factory()) {
    Factory()();
    // A factory that creates no application falls through to the default below.
    if (QCoreApplication::instance()) return;
  }
  // Lives for the whole run: fonts and images may be used until exit.
  const QtCommandLine commandLine = ApplicationCommandLine();
  static QGuiApplication* application = new QGuiApplication(commandLine.argc, commandLine.argv);
  (void)application;
}

}  // namespace folian::platform
