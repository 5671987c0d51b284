#pragma once
// Platform-internal: Qt's fonts and images need an application object. The
// graphics layer makes a plain one on first use unless one exists; a layer
// that needs a widget application installs its factory before any drawing.
#include <functional>

namespace folian::platform {

void EnsureGuiApplication();
// `factory` must create the application object (and keep it alive).
void SetGuiApplicationFactory(std::function<void()> factory);

}  // namespace folian::platform
