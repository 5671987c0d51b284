// Pictures of the main window with the demo report open and of the shell's
// dialogs, taken only when FOLIAN_SCREENSHOT_DIR names a folder (meant for a
// real X server):
//   FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb xvfb-run -a
//     build/test/tests/folian_tests_shell --gtest_filter='*Screenshot*'
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <string>

#include "designer/base/design_form.h"
#include "engine/model/page.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"
#include "platform/controls/user_input.h"
#include "shell/about_window.h"
#include "shell/align_palette.h"
#include "shell/associate_window.h"
#include "shell/config_window.h"
#include "shell/label_window.h"
#include "shell/report_setup_window.h"
#include "shell/window_list.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/screenshots.h"

namespace folian::test {
namespace {

class ScreenshotTest : public MainWindowTest {
 protected:
  // GTEST_SKIP returns from SetUp and keeps the test body from running, so the tests can use
  // folder_ without checking it. The base is set up first because TearDown runs even for a skipped
  // test.
  void SetUp() override {
    MainWindowTest::SetUp();
    folder_ = ScreenshotFolder();
    if (folder_.empty()) GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the screenshots";
  }
  void Keep(TForm& window, const std::string& name) { KeepWindowPicture(window, folder_, name); }
  template <typename T>
  void KeepNew(const std::string& name) {
    // The pointer frees the window when the function ends, so each dialog is gone before the next
    // one is made.
    TObjectPtr<T> window(Create<T>(Application));
    Keep(*window, name);
  }

  std::filesystem::path folder_;
};

TEST_F(ScreenshotTest, ShellDialogScreenshots) {
  TCustomFolDesignForm* window = NewReport();
  TObjectPtr<TfrmReportSetUp> setup(Create<TfrmReportSetUp>(Application));
  setup->LoadFromReport(window->Report());
  Keep(*setup, "report_setup");
  // The program's own window of the same class, which holds the defaults for new reports, while
  // the one above was filled from the report.
  Keep(*frmReportSetUp, "report_defaults");
  TObjectPtr<TfrmEtiket> sheet(Create<TfrmEtiket>(Application));
  // The columns are set before the sheet receives the report, so that its picture shows a report
  // with several labels across.
  window->Report()->Page()->SetColumns(3);
  ASSERT_EQ(sheet->SetReport(window->Report()), "");
  Keep(*sheet, "label_sheet");
  KeepNew<TfrmSplash>("about");
  KeepNew<TfrmConfig>("configuration");
  KeepNew<TfrmSelectWindow>("window_list");
  KeepNew<TfrmAssociate>("file_types");
  Keep(*FrmAlign, "alignment_palette");
}

TEST_F(ScreenshotTest, MainWindowScreenshot) {
  Main().Show();
  Main().FolOpenFile(std::string(std::getenv("FOLIAN_SOURCE_DIR")) + "/examples/customers.ftx");
  // Handling one message can post others, such as the painting of a window just opened, so many
  // rounds are run before the picture is taken.
  for (int i = 0; i < 20; ++i) Pump();
  SaveWindowPicture(Main(), (folder_ / "main_window.png").string());
  // Stops the test here if the file opened no window, since the next line dereferences the active
  // form.
  ASSERT_NE(Main().ActiveForm(), nullptr);
  SaveWindowPicture(*Main().ActiveForm(), (folder_ / "design_window.png").string());
}

}  // namespace
}  // namespace folian::test
