#pragma once
// Pictures of windows kept for a look, only when FOLIAN_SCREENSHOT_DIR names
// a folder (meant for a real X server under xvfb-run; the X keyboard
// library trips the sanitizer's strndup check there, so add
// intercept_strndup=0 to ASAN_OPTIONS). Header only: the support library
// stays below the platform's windows.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/user_input.h"

namespace folian::test {

// The folder the pictures go to; empty when none are asked for.
inline std::filesystem::path ScreenshotFolder() {
  const char* folder = std::getenv("FOLIAN_SCREENSHOT_DIR");
  return folder == nullptr ? std::filesystem::path() : std::filesystem::path(folder);
}

// Shows `window`, lets it paint, keeps it as `name`.png in `folder` and
// hides it again when it was hidden.
inline void KeepWindowPicture(TForm& window, const std::filesystem::path& folder, const std::string& name) {
  const bool wasVisible = window.Visible();
  window.Show();
  for (int i = 0; i < 20; ++i) Application->ProcessMessages();
  SaveWindowPicture(window, (folder / (name + ".png")).string());
  if (!wasVisible) window.Hide();
}

}  // namespace folian::test
