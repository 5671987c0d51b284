// Pictures of the memo and rich-text panels in the main window's tool strip
// and of the rich-text editor, kept for a look. Runs only when
// FOLIAN_SCREENSHOT_DIR names a folder; meant for a real X server:
//   ASAN_OPTIONS=intercept_strndup=0 FOLIAN_SCREENSHOT_DIR=/tmp/shots QT_QPA_PLATFORM=xcb
//     xvfb-run -a -s "-screen 0 1280x900x24"
//     build/test/tests/folian_tests_shell --gtest_filter='*MemoPanelsScreenshots*'
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

#include "designer/base/design_form.h"
#include "designer/panels/rich_editor.h"
#include "engine/model/band.h"
#include "engine/model/band_switches.h"
#include "engine/model/report.h"
#include "engine/printables/memo.h"
#include "engine/printables/rich_text.h"
#include "platform/richtext/rich_edit.h"
#include "tests/shell/main_window_fixture.h"
#include "tests/shell/panel_pictures.h"
#include "tests/support/screenshots.h"

namespace folian::test {
namespace {

TEST_F(MainWindowTest, MemoPanelsScreenshotsAndTheRichTextEditor) {
  const std::filesystem::path folder = ScreenshotFolder();
  if (folder.empty()) GTEST_SKIP() << "set FOLIAN_SCREENSHOT_DIR to take the pictures";
  TCustomFolDesignForm* window = NewReport();
  window->Report()->Bands()->SetHasDetail(true);
  TQRCustomBand* band = window->Report()->FindBand(rbDetail);
  auto* memo = Create<TQRMemo>(window);
  memo->Font()->SetStyle({fsBold});
  auto* richText = Create<TQRRichText>(window);
  auto* dbRichText = Create<TQRDBRichText>(window);
  for (TControl* control : std::initializer_list<TControl*>{memo, richText, dbRichText}) control->SetParent(band);
  const PanelShot shots[] = {
      {memo, "memo_panel"}, {richText, "rich_text_panel"}, {dbRichText, "db_rich_text_panel"}};
  KeepPanelPictures(Main(), *window, shots, folder);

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
  KeepWindowPicture(*editor, folder, "rich_text_editor");
}

}  // namespace
}  // namespace folian::test
