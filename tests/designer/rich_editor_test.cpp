// The rich-text editor: a new editor's caption and status line, the caret
// position, the format buttons on a selection, the ruler markers and their
// drag, the font-size limits, and the file commands with their questions.
#include "designer/panels/rich_editor.h"

#include <gtest/gtest.h>

#include <string>

#include "designer/widgets/fol_button.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/label.h"
#include "platform/controls/menus.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/panels.h"
#include "platform/controls/shortcuts.h"
#include "platform/controls/spin_edit.h"
#include "platform/controls/status_bar.h"
#include "platform/richtext/rich_edit.h"
#include "platform/rtl/exceptions.h"
#include "tests/designer/panels_fixture.h"

namespace folian::test {
namespace {

// Runs a real editor window for each test and reads the results back from its rich edit, status
// bar, ruler labels and buttons. Modal dialogs are answered by steps: Script takes them in the
// order the dialogs will open, and it has to be called before the command that opens them. SaveAs,
// Answer and Cancel build such steps. The caption contains the application's title, which is
// global state, so SetUp replaces it before the window is made and TearDown puts it back after the
// window is gone.
class RichEditorTest : public PanelsTest {
 protected:
  void SetUp() override {
    PanelsTest::SetUp();
    title_ = Application->Title();
    Application->SetTitle("Folian");
    window_ = MakeEditor();
  }
  void TearDown() override {
    window_.reset();
    Application->SetTitle(title_);
    PanelsTest::TearDown();
  }
  static TObjectPtr<TfrmRTFEdit> MakeEditor() { return TObjectPtr<TfrmRTFEdit>(Create<TfrmRTFEdit>(Application)); }

  TRichEdit& Editor() { return *window_->Editor(); }
  // Panel 0 holds the caret's line and column, panel 1 the word "Modified" or nothing.
  std::string Status(int panel) {
    return On<TStatusBar>(*window_, "StatusBar").Panels()->Items(panel)->Text();
  }
  TFolButton& Button(const char* name) { return On<TFolButton>(*window_, name); }
  // The user presses a switch: it goes down (or up), then its click runs.
  void Press(const char* name) {
    TFolButton& button = Button(name);
    // Down changes before Click, so the click handler finds the switch in its new state.
    button.SetDown(!button.Down());
    button.Click();
  }
  // The save dialog answered with a file name.
  static DialogStep SaveAs(const std::string& fileName) {
    // The name is captured by value because the step runs later, when the caller's argument may be
    // gone.
    return In<TSaveDialog>([fileName](TSaveDialog& dialog) {
      dialog.SetFileName(fileName);
      return mrOk;
    });
  }
  // A question answered; `asked` receives its text.
  static DialogStep Answer(TModalResult result, std::string* asked) {
    // `asked` is kept as a pointer, so the string has to live until the dialog has been answered.
    return In<TMessageDialog>([result, asked](TMessageDialog& dialog) {
      *asked = dialog.Message();
      return result;
    });
  }
  static DialogStep Cancel() {
    // Takes any dialog, so the same step cancels a file dialog or a question.
    return [](TObject&) { return mrCancel; };
  }

  TObjectPtr<TfrmRTFEdit> window_;
  std::string title_;
};

TEST_F(RichEditorTest, ANewEditorIsUntitledWithTheCaretAtTheStart) {
  EXPECT_EQ(window_->DocumentName(), "Untitled");
  EXPECT_EQ(window_->Caption(), "Untitled - Folian");
  EXPECT_EQ(Status(0), "Line:   1   Col:   1");
  EXPECT_EQ(Status(1), "");
  EXPECT_EQ(window_->ActiveControl(), &Editor());
  EXPECT_EQ(On<TPanel>(*window_, "Ruler").GetText().size(), 200u);
  EXPECT_FALSE(Button("CopyButton").Enabled()) << "nothing is selected";
  EXPECT_FALSE(On<TMenuItem>(*window_, "EditCutItem").Enabled());
  EXPECT_EQ(On<TMenuItem>(*window_, "FileOpenItem").ShortCut(), ShortCut('O', {ssCtrl}));
  for (const char* button : {"SpeedButton1", "UndoButton", "BoldButton", "CenterAlign", "BulletsButton"})
    EXPECT_FALSE(Button(button).Glyph()->Empty()) << button;
  EXPECT_EQ(beeps_, 0) << "every glyph was found";
}

TEST_F(RichEditorTest, TheStatusLineFollowsTheCaretAndTheModifiedState) {
  Editor().SetText("first line\r\nsecond");
  Editor().SetSelStart(14);
  EXPECT_EQ(Status(0), "Line:   2   Col:   4");
  Editor().SetSelLength(2);
  EXPECT_TRUE(Button("CopyButton").Enabled());
  EXPECT_TRUE(On<TMenuItem>(*window_, "EditCopyItem").Enabled());
  EXPECT_TRUE(Button("CutButton").Enabled());
  // Replaces the selected "on", so the text becomes "secXd" until the undo.
  Editor().SetSelText("X");
  EXPECT_EQ(Status(1), "Modified");
  EXPECT_TRUE(Button("UndoButton").Enabled());
  window_->Show();  // undo goes to the editor's window
  On<TMenuItem>(*window_, "EditUndoItem").Click();
  EXPECT_EQ(Editor().GetText(), "first line\r\nsecond");
}

TEST_F(RichEditorTest, BoldOnAnItalicSelectionKeepsTheItalic) {
  Editor().SetText("some text");
  Editor().SelectAll();
  Press("ItalicButton");
  // Each button may change only its own style. Writing a whole new style set from the bold switch
  // would lose the italic.
  Press("BoldButton");
  EXPECT_EQ(Editor().SelAttributes()->Style(), (TFontStyles{fsBold, fsItalic}));
  Press("ItalicButton");
  EXPECT_EQ(Editor().SelAttributes()->Style(), TFontStyles{fsBold});
  // Collapses the selection to a caret inside the bold text, which makes the switches follow the
  // format found there.
  Editor().SetSelStart(2);
  EXPECT_TRUE(Button("BoldButton").Down()) << "the switches show the caret's format";
  EXPECT_FALSE(Button("ItalicButton").Down());
}

TEST_F(RichEditorTest, TheParagraphButtonsSetAlignmentAndBullets) {
  Editor().SetText("one\r\ntwo");
  Press("RightAlign");
  EXPECT_EQ(Editor().Paragraph()->Alignment(), taRightJustify);
  Button("CenterAlign").SetDown(true);
  Button("CenterAlign").Click();
  EXPECT_EQ(Editor().Paragraph()->Alignment(), taCenter);
  Press("BulletsButton");
  EXPECT_EQ(Editor().Paragraph()->Numbering(), nsBullet);
  // "one" and its break take positions 0 to 3, so 5 lies inside "two". That paragraph was never
  // formatted, and the switches must drop what the first one showed.
  Editor().SetSelStart(5);
  EXPECT_TRUE(Button("LeftAlign").Down()) << "the second paragraph keeps its own format";
  EXPECT_FALSE(Button("BulletsButton").Down());
}

TEST_F(RichEditorTest, TheFontSizeBoxKeepsSizesThatRichTextCanHold) {
  Editor().SetText("sized");
  Editor().SelectAll();
  auto& size = On<TSpinEdit>(*window_, "FontSize");
  size.SetText("24");
  EXPECT_EQ(Editor().SelAttributes()->Size(), 24);
  // A size out of range is moved to the nearest limit instead of being refused: 0 gives 1, not the
  // earlier 24, and 5000 gives 1638.
  size.SetText("0");
  EXPECT_EQ(Editor().SelAttributes()->Size(), 1);
  size.SetText("5000");
  EXPECT_EQ(Editor().SelAttributes()->Size(), 1638);
}

TEST_F(RichEditorTest, TheMarkersStandAtTheIndentsOfTheCaretsParagraph) {
  Editor().SetText("indented");
  Editor().Paragraph()->SetFirstIndent(30);
  Editor().Paragraph()->SetLeftIndent(15);
  Editor().Paragraph()->SetRightIndent(12);
  // Called by hand so that the markers are placed again from the indents just set.
  window_->SelectionChange();
  const Integer rulerWidth = On<TPanel>(*window_, "Ruler").ClientWidth();
  // Indents are in points and markers in pixels, at four pixels to three points: 30 points are 40
  // pixels, plus the marker's offset of 2.
  EXPECT_EQ(On<TLabel>(*window_, "FirstInd").Left(), 40 + 2);
  // The left indent counts from the first line's indent, so the other lines start at 30 + 15 = 45
  // points, which is 60 pixels.
  EXPECT_EQ(On<TLabel>(*window_, "LeftInd").Left(), 60 + 2);
  EXPECT_EQ(On<TLabel>(*window_, "RightInd").Left(), rulerWidth - 6 - 24);
}

TEST_F(RichEditorTest, DraggingTheFirstIndentKeepsWhereTheOtherLinesStart) {
  Editor().SetText("a paragraph");
  Editor().Paragraph()->SetLeftIndent(15);
  window_->SelectionChange();
  auto& first = On<TLabel>(*window_, "FirstInd");
  const Integer half = first.Width() / 2;
  window_->RulerItemMouseDown(first, half);
  // The pointer was pressed at the marker's middle, so moving it by 30 moves the marker by 30,
  // from 2 to 32.
  window_->RulerItemMouseMove(first, half + 30);
  EXPECT_EQ(first.Left(), 2 + 30);
  window_->FirstIndMouseUp();
  // The way back from pixels to points, in integer division. With a marker 8 wide, half is 4 and
  // (32 + 4 - 6) * 3 / 4 gives 22; the left indent then has to become 15 - 22 = -7 for the sum to
  // stay 15.
  const Integer firstIndent = (2 + 30 + half - 6) * 3 / 4;
  EXPECT_EQ(Editor().Paragraph()->FirstIndent(), firstIndent);
  EXPECT_EQ(Editor().Paragraph()->LeftIndent() + firstIndent, 15) << "the left indent is kept relative to it";
  EXPECT_EQ(On<TLabel>(*window_, "LeftInd").Left(), 22) << "the other lines start where they did";
}

TEST_F(RichEditorTest, DraggingTheRightIndentSetsIt) {
  Editor().SetText("a paragraph");
  window_->SelectionChange();
  auto& right = On<TLabel>(*window_, "RightInd");
  const Integer half = right.Width() / 2;
  const Integer rulerWidth = On<TPanel>(*window_, "Ruler").ClientWidth();
  // No mouse move follows: pressing 40 pixels left of the marker's middle already shifts it.
  window_->RulerItemMouseDown(right, half - 40);
  // Read before the mouse up, since the expected indent is worked out from where the marker stood
  // on release.
  const Integer dropped = right.Left();
  window_->RightIndMouseUp();
  EXPECT_EQ(Editor().Paragraph()->RightIndent(), (rulerWidth - dropped + half - 2) * 3 / 4 - 12);
  // The line above takes its number from the marker itself and would also hold for one that never
  // moved; this one proves the drag.
  EXPECT_GT(Editor().Paragraph()->RightIndent(), 20);
}

TEST_F(RichEditorTest, SavedRichTextOpensWithItsFormat) {
  const std::string file = PathOf("letter.rtf");
  Editor().SetText("Dear reader");
  Editor().SetSelStart(0);
  Editor().SetSelLength(4);
  Press("BoldButton");
  Script({SaveAs(file)});
  EXPECT_TRUE(window_->FileSave()) << "an untitled text asks for a name";
  EXPECT_EQ(window_->Caption(), "letter.rtf - Folian");
  EXPECT_EQ(Status(1), "");
  // The file starts with the rich text signature, so the format was saved and not just the
  // characters.
  EXPECT_EQ(ReadBytes(file).substr(0, 5), "{\\rtf");

  // A second window has only the file to go by, so the bold it shows must have been stored there.
  TObjectPtr<TfrmRTFEdit> second = MakeEditor();
  second->OpenDocument(file);
  EXPECT_EQ(second->DocumentName(), file);
  EXPECT_EQ(second->Editor()->GetText(), "Dear reader");
  EXPECT_FALSE(second->Editor()->Modified());
  second->Editor()->SetSelStart(1);
  EXPECT_TRUE(second->Editor()->SelAttributes()->Style().Contains(fsBold));
  second->Editor()->SetSelStart(6);
  EXPECT_FALSE(second->Editor()->SelAttributes()->Style().Contains(fsBold));
}

TEST_F(RichEditorTest, SavingOverAFileAsksFirstAndNoKeepsTheFile) {
  const std::string file = PathOf("kept.rtf");
  WriteBytes(file, "old");
  Editor().SetText("new");
  std::string asked;
  // Two dialogs in this order: the file name first, then the question, which comes up because the
  // file exists.
  Script({SaveAs(file), Answer(mrNo, &asked)});
  EXPECT_FALSE(window_->FileSaveAs());
  EXPECT_EQ(asked, "OK to overwrite " + file);
  EXPECT_EQ(ReadBytes(file), "old");
  // A refused overwrite must not adopt the chosen name, or the next FileSave would write to that
  // file without asking.
  EXPECT_EQ(window_->DocumentName(), "Untitled");

  Script({SaveAs(file), Answer(mrYes, &asked)});
  EXPECT_TRUE(window_->FileSaveAs());
  EXPECT_NE(ReadBytes(file), "old");
  Editor().SetText("again");
  EXPECT_TRUE(window_->FileSave()) << "a named text is saved without a question";
}

TEST_F(RichEditorTest, OpeningAModifiedTextAsksToSaveItFirst) {
  const std::string file = PathOf("other.rtf");
  WriteBytes(file, "plain other");
  Editor().SetText("draft");
  Editor().SetModified(true);
  std::string asked;

  Script({Answer(mrCancel, &asked)});
  EXPECT_THROW(window_->FileOpen(), EAbort);
  EXPECT_EQ(asked, "Save changes to Untitled?");

  // Yes leads to a save, and an untitled text needs a name for that, so the save dialog comes up
  // and is cancelled. The open has to stop there, or the draft would be lost.
  Script({Answer(mrYes, &asked), Cancel()});
  EXPECT_THROW(window_->FileOpen(), EAbort) << "a save that did not happen stops the open";
  EXPECT_EQ(Editor().GetText(), "draft");

  // No drops the draft and goes straight on to the open dialog. The file has no rich text
  // signature and is read as plain text.
  Script({Answer(mrNo, &asked), In<TOpenDialog>([file](TOpenDialog& dialog) {
            dialog.SetFileName(file);
            return mrOk;
          })});
  window_->FileOpen();
  EXPECT_EQ(Editor().GetText(), "plain other");
  EXPECT_EQ(window_->Caption(), "other.rtf - Folian");
}

}  // namespace
}  // namespace folian::test
