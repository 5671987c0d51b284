// Pictures of the main window with the editor panel of each graphic
// control in its tool strip, taken only when FOLIAN_SCREENSHOT_DIR names a
// folder (meant for a real X server):
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24"
//     build/test/tests/folian_tests_shell --gtest_filter='*GraphicPanelsScreenshots*'
#include <gtest/gtest.h>

#include <filesystem>

#include "designer/base/design_form.h"
#include "engine/model/band.h"
#include "engine/model/band_switches.h"
#include "engine/model/report.h"
#include "engine/printables/db_image.h"
#include "engine/printables/image.h"
#include "engine/printables/shape.h"
#include "engine/printables/table_printables.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/shell/panel_pictures.h"

namespace folian::test {
namespace {

TEST_F(MainWindowTest, GraphicPanelsScreenshots) {
  const std::filesystem::path folder = ScreenshotFolder();
  if (folder.empty()) GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the pictures";
  TCustomFolDesignForm* window = NewReport();
  window->Report()->Bands()->SetHasDetail(true);
  TQRCustomBand* band = window->Report()->FindBand(rbDetail);
  auto add = [window, band]<typename T>(T* control) {
    control->SetParent(band);
    return control;
  };
  auto* header = add(Create<TQrHeader>(window));
  header->SetName("Header1");
  auto* line = add(Create<TQrLine>(window));
  line->SetHeader(header);
  auto* footer = add(Create<TQrFooter>(window));
  footer->SetHeader(header);
  const PanelShot shots[] = {
      {add(Create<TQRShape>(window)), "panel_shape"},     {add(Create<TQRImage>(window)), "panel_image"},
      {add(Create<TQRDBImage>(window)), "panel_db_image"}, {header, "panel_table_header"},
      {line, "panel_table_line"},                          {footer, "panel_table_footer"},
  };
  KeepPanelPictures(Main(), *window, shots, folder);
}

}  // namespace
}  // namespace folian::test
