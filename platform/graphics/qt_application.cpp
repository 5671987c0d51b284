#include "platform/graphics/qt_application.h"

#include <QGuiApplication>

namespace folian::platform {
namespace {
std::function<void()>& Factory() {
  static std::function<void()> factory;
  return factory;
}
}  // namespace

void SetGuiApplicationFactory(std::function<void()> factory) { Factory() = std::move(factory); }

void EnsureGuiApplication() {
  if (QCoreApplication::instance()) return;
  if (Factory()) {
    Factory()();
    if (QCoreApplication::instance()) return;
  }
  // Lives for the whole run: fonts and images may be used until exit.
  static int argc = 1;
  static char name[] = "folian";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* application = new QGuiApplication(argc, argv);
  (void)application;
}

}  // namespace folian::platform
