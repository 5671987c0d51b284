// A picture of the main window with the demo report open, taken only when
// FOLIAN_SCREENSHOT_DIR names a folder (meant for a real X server):
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a
//     build/test/tests/folian_tests_shell --gtest_filter='*Screenshot*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "designer/base/design_form.h"
#include "platform/graphics/bitmap.h"
#include "tests/shell/main_window_fixture.h"

namespace folian::test {
namespace {

void Picture(TWinControl& window, const std::filesystem::path& file) {
  TBitmap bitmap;
  bitmap.SetSize(window.Width(), window.Height());
  window.PaintTo(bitmap.Canvas()->Handle(), 0, 0);
  bitmap.SaveToFile(file.string());
  std::cout << "screenshot: " << file << "\n";
}

TEST_F(MainWindowTest, MainWindowScreenshot) {
  const char* folder = std::getenv("FOLIAN_SCREENSHOT_DIR");
  if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the screenshot";
  Main().Show();
  Main().FolOpenFile(std::string(std::getenv("FOLIAN_SOURCE_DIR")) + "/examples/customers.ftx");
  for (int i = 0; i < 20; ++i) Pump();
  Picture(Main(), std::filesystem::path(folder) / "main_window.bmp");
  ASSERT_NE(Main().ActiveForm(), nullptr);
  Picture(*Main().ActiveForm(), std::filesystem::path(folder) / "design_window.bmp");
}

}  // namespace
}  // namespace folian::test
