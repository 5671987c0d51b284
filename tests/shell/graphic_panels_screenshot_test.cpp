// Pictures of the main window with the editor panel of each graphic
// control in its tool strip, taken only when FOLIAN_SCREENSHOT_DIR names a
// folder (meant for a real X server):
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24"
//     build/test/tests/folian_tests_shell --gtest_filter='*GraphicPanelsScreenshot*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "designer/base/design_form.h"
#include "engine/model/band.h"
#include "engine/model/band_switches.h"
#include "engine/model/report.h"
#include "engine/printables/db_image.h"
#include "engine/printables/image.h"
#include "engine/printables/shape.h"
#include "engine/printables/table_printables.h"
#include "platform/controls/user_input.h"
#include "tests/shell/main_window_fixture.h"

namespace folian::test {
namespace {

class GraphicPanelsScreenshotTest : public MainWindowTest {
 protected:
  // A T on the detail band.
  template <typename T>
  T* Add() {
    auto* control = Create<T>(window_);
    control->SetParent(band_);
    return control;
  }
  // The control selected alone, its panel shown in the strip.
  void Keep(TControl* control, const std::string& name) {
    window_->Selection().Clear();
    window_->Selection().Add(control);
    Main().ShowSelectionEditor();
    for (int i = 0; i < 20; ++i) Pump();
    SaveWindowPicture(Main(), (folder_ / (name + ".png")).string());
  }

  std::filesystem::path folder_;
  TCustomFolDesignForm* window_ = nullptr;
  TQRCustomBand* band_ = nullptr;
};

TEST_F(GraphicPanelsScreenshotTest, GraphicPanelsScreenshots) {
  const char* folder = std::getenv("FOLIAN_SCREENSHOT_DIR");
  if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the pictures";
  folder_ = folder;
  Main().Show();
  window_ = NewReport();
  window_->Report()->Bands()->SetHasDetail(true);
  band_ = window_->Report()->FindBand(rbDetail);
  auto* header = Add<TQrHeader>();
  header->SetName("Header1");
  Keep(Add<TQRShape>(), "panel_shape");
  Keep(Add<TQRImage>(), "panel_image");
  Keep(Add<TQRDBImage>(), "panel_db_image");
  Keep(header, "panel_table_header");
  auto* line = Add<TQrLine>();
  line->SetHeader(header);
  Keep(line, "panel_table_line");
  auto* footer = Add<TQrFooter>();
  footer->SetHeader(header);
  Keep(footer, "panel_table_footer");
  window_->Selection().Clear();
  Main().HideSelectionEditor();
}

}  // namespace
}  // namespace folian::test
