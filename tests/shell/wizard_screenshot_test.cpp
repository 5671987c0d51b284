// Pictures of the report wizard's pages and of a report it made, taken only
// when FOLIAN_SCREENSHOT_DIR names a folder (meant for a real X server):
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a
//     build/test/tests/folian_tests_shell --gtest_filter='*WizardScreenshot*'
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "designer/base/design_form.h"
#include "platform/controls/user_input.h"
#include "tests/shell/report_wizard_fixture.h"
#include "tests/support/screenshots.h"

namespace folian::test {
namespace {

// The first run stops at each page of a table report for a picture, and the second makes labels
// from a query. The pictures depend on the page the wizard has reached, so the order of the steps
// matters.
TEST_F(ReportWizardTest, WizardScreenshots) {
  const std::filesystem::path dir = ScreenshotFolder();
  if (dir.empty()) GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the screenshots";
  const auto picture = [&](TWinControl& window, const std::string& name) {
    // Handling one message can post others, such as repaints, so several rounds are run before the
    // picture is taken.
    for (int i = 0; i < 10; ++i) Pump();
    SaveWindowPicture(window, (dir / name).string());
  };
  Main().Show();
  Play([&] {
    picture(*wizard, "wizard_0_first.png");
    StartWith(0, 0);
    Choose("tblDataBase", kDemo);
    Choose("TblName", "CUSTOMER");
    picture(*wizard, "wizard_100_table.png");
    Next();
    PrintFields({"Company", "City", "Phone", "Country"});
    // PrintFields() ends one page further on, so the wizard goes back to show the chosen fields
    // and then forward again.
    Prev();
    picture(*wizard, "wizard_101_fields.png");
    Next();
    picture(*wizard, "wizard_102_fonts.png");
    Next();
    picture(*wizard, "wizard_103_title.png");
    Next();
    picture(*wizard, "wizard_104_margins.png");
    Next();
    picture(*wizard, "wizard_105_final.png");
    Next();
  });
  ASSERT_NE(Generated(), nullptr);
  Generated()->SetBounds(0, 130, 900, 560);
  picture(*Generated(), "wizard_report_design.png");
  Play([&] {
    StartWith(1, 1);
    Choose("SqlDataBase", kDemo);
    Type("SQLMemo", "SELECT Company, Addr1, Zip, City FROM CUSTOMER");
    picture(*wizard, "wizard_310_query.png");
    Next();
    PrintAllFields();
    Finish();
  });
  // Generated() is asked again because the second run made a window of its own; the size matches
  // the first picture.
  Generated()->SetBounds(0, 130, 900, 560);
  picture(*Generated(), "wizard_labels_design.png");
}

}  // namespace
}  // namespace folian::test
