// Pictures of the main window with each text panel in its tool strip, kept
// for a look. Runs only when FOLIAN_SCREENSHOT_DIR names a folder; meant for
// a real X server:
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x900x24"
//     build/test/tests/folian_tests_shell --gtest_filter='*TextPanelScreenshots*'
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "designer/base/design_form.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "engine/printables/db_text.h"
#include "engine/printables/expr_text.h"
#include "engine/printables/label.h"
#include "engine/printables/sys_data.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/shell/panel_pictures.h"

namespace folian::test {
namespace {

TEST_F(MainWindowTest, TextPanelScreenshots) {
  const std::filesystem::path folder = ScreenshotFolder();
  if (folder.empty()) GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the pictures";
  TCustomFolDesignForm* window = NewReport();
  auto* band = Create<TQRBand>(window);
  band->SetParent(window->Report());
  auto* label = Create<TQRLabel>(window);
  label->SetCaption("Customer list");
  auto* dbText = Create<TQRDBText>(window);
  dbText->SetMask("#,##0");
  auto* sysData = Create<TQRSysData>(window);
  sysData->SetData(qrsPageNumber);
  sysData->SetPrefix("Page ");
  auto* expr = Create<TQRExpr>(window);
  expr->SetExpression("SUM(Table1.Amount)");
  expr->SetAlignment(taRightJustify);
  for (TControl* control : std::initializer_list<TControl*>{label, dbText, sysData, expr}) control->SetParent(band);
  const PanelShot shots[] = {
      {label, "label_panel"}, {dbText, "db_text_panel"}, {sysData, "sys_data_panel"}, {expr, "expr_panel"}};
  KeepPanelPictures(Main(), *window, shots, folder);
}

}  // namespace
}  // namespace folian::test
