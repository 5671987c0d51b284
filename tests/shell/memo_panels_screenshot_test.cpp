// Pictures of the memo and rich-text panels in the main window's tool strip
// and of the rich-text editor, kept for a look. Runs only when
// FOLIAN_SCREENSHOT_DIR names a folder; meant for a real X server:
//   ASAN_OPTIONS=intercept_strndup=0 FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb
//     xvfb-run -a -s "-screen 0 1280x900x24"
//     build/test/tests/folian_tests_shell --gtest_filter='*MemoPanelsScreenshot*'
#include <gtest/gtest.h>

#include <filesystem>

#include "designer/base/design_form.h"
#include "designer/panels/rich_editor.h"
#include "engine/model/band.h"
#include "engine/model/band_switches.h"
#include "engine/model/report.h"
#include "engine/printables/memo.h"
#include "engine/printables/rich_text.h"
#include "platform/richtext/rich_edit.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/support/screenshots.h"

namespace folian::test {
namespace {

class MemoPanelsScreenshotTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    folder_ = ScreenshotFolder();
    if (folder_.empty()) GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the pictures";
  }
  // A control of class T on the detail band of a new report, selected, with
  // its panel in the tool strip.
  template <typename T>
  T* ShowPanelOf() {
    TCustomFolDesignForm* window = NewReport();
    window->Report()->Bands()->SetHasDetail(true);
    auto* control = Create<T>(window);
    control->SetParent(window->Report()->FindBand(rbDetail));
    window->Selection().Clear();
    window->Selection().Add(control);
    Main().ShowSelectionEditor();
    return control;
  }

  std::filesystem::path folder_;
};

TEST_F(MemoPanelsScreenshotTest, ThePanelsInTheToolStripAndTheRichTextEditor) {
  ShowPanelOf<TQRMemo>()->Font()->SetStyle({fsBold});
  Main().ShowSelectionEditor();  // the panel reads the bold memo again
  KeepWindowPicture(Main(), folder_, "memo_panel");
  ShowPanelOf<TQRRichText>();
  KeepWindowPicture(Main(), folder_, "rich_text_panel");
  ShowPanelOf<TQRDBRichText>();
  KeepWindowPicture(Main(), folder_, "db_rich_text_panel");

  TObjectPtr<TfrmRTFEdit> editor(Create<TfrmRTFEdit>(Application));
  TRichEdit& text = *editor->Editor();
  text.SetText("A letter to the reader\r\nwith a second paragraph that runs on for a while so that it wraps.");
  text.SetSelStart(2);
  text.SetSelLength(6);
  text.SelAttributes()->SetStyle({fsBold, fsItalic});
  text.SetSelStart(30);
  text.Paragraph()->SetFirstIndent(20);
  text.Paragraph()->SetLeftIndent(15);
  text.Paragraph()->SetRightIndent(30);
  editor->SelectionChange();
  KeepWindowPicture(*editor, folder_, "rich_text_editor");
}

}  // namespace
}  // namespace folian::test
