// The memo editor: its buttons close it with OK or Cancel and the lines
// stay in its memo for the caller; texts and glyphs from the resources.
#include "designer/panels/memo_editor.h"

#include <gtest/gtest.h>

#include "designer/widgets/fol_button.h"
#include "designer/widgets/fol_panel.h"
#include "platform/controls/edits.h"
#include "tests/designer/panels_fixture.h"

namespace folian::test {
namespace {

class MemoEditorTest : public PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    // The editor is made after the base has set up, and TearDown takes them down in the reverse
    // order.
    editor_.reset(Create<TfrmFolMemo>(Application));
  }
  void TearDown() override {
    // Destroys the editor while what the base fixture set up is still in place.
    editor_.reset();
    PanelsTest::TearDown();
  }
  // The user adds a line and presses the button.
  static DialogStep Pressing(const char* button) {
    // The step runs inside Execute and returns the result the button itself has set, so a button
    // with the wrong result fails the test.
    return In<TfrmFolMemo>([button](TfrmFolMemo& editor) {
      editor.Memo()->Lines()->Add("third");
      On<TFolButton>(editor, button).Click();
      return editor.ModalResult();
    });
  }

  TObjectPtr<TfrmFolMemo> editor_;
};

TEST_F(MemoEditorTest, OkAndCancelCloseTheEditorAndTheLinesStayInTheMemo) {
  editor_->Memo()->Lines()->SetText("first\r\nsecond");
  // The steps are used up in order, one for each Execute below.
  Script({Pressing("sbOk"), Pressing("sbCancel")});
  EXPECT_EQ(editor_->Execute(), mrOk);
  // Text ends each line with a line break, so one follows "third" although SetText was given none
  // at its end.
  EXPECT_EQ(editor_->Memo()->Lines()->Text(), "first\r\nsecond\r\nthird\r\n");
  // The same editor runs a second time, so an OK left over from the first run must not come back
  // as the result.
  EXPECT_EQ(editor_->Execute(), mrCancel);
}

TEST_F(MemoEditorTest, TheMemoFillsTheWindowUnderTheButtonStripAndHasTheFocus) {
  // alClient fills what the strip, aligned to the top, leaves free.
  EXPECT_EQ(editor_->Memo()->Align(), alClient);
  EXPECT_EQ(On<TFolPanel>(*editor_, "ToolStrip").Align(), alTop);
  EXPECT_EQ(editor_->ActiveControl(), editor_->Memo());
  EXPECT_EQ(editor_->Position(), poScreenCenter);
}

TEST_F(MemoEditorTest, TextsAndGlyphsComeFromTheResources) {
  EXPECT_EQ(editor_->Caption(), "Memo editor");
  EXPECT_EQ(On<TFolButton>(*editor_, "sbOpen").Hint(), "Open an existing file");
  EXPECT_EQ(On<TFolButton>(*editor_, "sbOk").Hint(), "Save memo to report");
  EXPECT_EQ(On<TFolButton>(*editor_, "sbCancel").Hint(), "Cancel memo settings");
  for (const char* button : {"sbOpen", "sbOk", "sbCancel"})
    EXPECT_FALSE(On<TFolButton>(*editor_, button).Glyph()->Empty()) << button;
  // Complements the glyph checks above: a glyph that could not be found would have been counted as
  // a beep.
  EXPECT_EQ(beeps_, 0) << "every glyph was found";
}

}  // namespace
}  // namespace folian::test
