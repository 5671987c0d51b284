#pragma once
// Platform-internal: Qt's fonts and images need an application object. The
// graphics layer makes a plain one on first use unless one exists; a layer
// that needs a widget application installs its factory before any drawing.
#include <functional>

namespace folian::platform {

void EnsureGuiApplication();
// `factory` must create the application object (and keep it alive).
void SetGuiApplicationFactory(std::function<void()> factory);

// The command line every application object is made with: the program's
// name, and Qt's offscreen platform when no display is set (neither DISPLAY
// nor WAYLAND_DISPLAY) and QT_QPA_PLATFORM chooses no platform, so that a
// program that shows no window starts without a display. Qt keeps both for
// the whole run and takes its own options out of them.
struct QtCommandLine {
  int& argc;
  char** argv;
};
QtCommandLine ApplicationCommandLine();

}  // namespace folian::platform
