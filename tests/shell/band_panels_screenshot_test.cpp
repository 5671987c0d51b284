// Pictures of the main window with each band and report panel in its tool
// strip, kept for a look. Runs only when FOLIAN_SCREENSHOT_DIR names a
// folder; meant for a real X server:
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24"
//     build/test/tests/folian_tests_shell --gtest_filter='*BandPanelsScreenshot*'
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "designer/base/design_form.h"
#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/group.h"
#include "engine/model/report.h"
#include "engine/model/sub_detail.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/shell/panel_pictures.h"

namespace folian::test {
namespace {

TEST_F(MainWindowTest, BandPanelsScreenshot) {
  const std::filesystem::path folder = ScreenshotFolder();
  if (folder.empty()) GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the pictures";
  TCustomFolDesignForm* window = NewReport();
  ASSERT_NE(window, nullptr);
  TQRReport* report = window->Report();
  auto place = [window, report](TControl* band, const std::string& name) {
    band->SetName(name);
    band->SetParent(report);
    return band;
  };
  TControl* detail = place(Create<TQRBand>(window), "Detail1");
  static_cast<TQRBand*>(detail)->SetBandType(rbDetail);
  auto* child = static_cast<TQRChildBand*>(place(Create<TQRChildBand>(window), "Child1"));
  child->SetParentBand(static_cast<TQRBand*>(detail));
  TControl* subDetail = place(Create<TQRSubDetail>(window), "SubDetail1");
  TControl* group = place(Create<TQRGroup>(window), "Group1");
  const PanelShot shots[] = {
      {detail, "band_panel"}, {child, "child_band_panel"}, {subDetail, "sub_detail_panel"},
      {group, "group_panel"}, {report, "report_panel"},
  };
  KeepPanelPictures(Main(), *window, shots, folder);
}

}  // namespace
}  // namespace folian::test
