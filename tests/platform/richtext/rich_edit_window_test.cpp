// The rich edit with and without its window: the window edits the same
// document, the messages with their Win32 numbers, the clipboard, the range
// output, and a rich edit inside a designed control.
#include <gtest/gtest.h>

#include <QTextEdit>

#include <vector>

#include "platform/controls/clipboard.h"
#include "platform/controls/designer.h"
#include "platform/controls/panels.h"
#include "platform/controls/qt_widget_host.h"
#include "platform/controls/user_input.h"
#include "platform/graphics/bitmap.h"
#include "platform/richtext/rich_edit_widget.h"
#include "platform/richtext/rich_text_qt_format.h"
#include "tests/platform/richtext/rich_edit_fixture.h"
#include "tests/platform/richtext/rich_text_test_support.h"

namespace folian::test {
namespace {

// Exercises the rich edit control without a window, with one on a form, and inside a control that
// is being designed. Tests that need the window call ShowOnForm and then reach the Qt editor
// through EditorOf, which casts the widget behind the control's host. Input goes in as mouse and
// text events or as Perform calls with Win32 message numbers, and results are read back from the
// control, its document or the editor. The change counters are zeroed after setup, so they count
// just what the test does next. Tests of windowless behaviour end by checking that no handle was
// allocated.
folian::richtext::TRichEditWidget& EditorOf(TWinControl& control) {
  auto* editor = dynamic_cast<folian::richtext::TRichEditWidget*>(control.WidgetHost()->Widget());
  EXPECT_NE(editor, nullptr);
  return *editor;
}

// The point is in the control's own coordinates. The press carries ssLeft because the button is
// down at that moment; the release passes no shift state because it no longer is.
void Click(TWinControl& control, TPoint point) {
  DeliverMouse(control, TMouseAction::Press, point, mbLeft, {ssLeft});
  DeliverMouse(control, TMouseAction::Release, point, mbLeft);
}

TEST_F(RichEditTest, TheWindowEditsTheSameDocument) {
  edit_->SetText("abc");
  edit_->SetSelStart(1);
  ShowOnForm();
  auto& editor = EditorOf(*edit_);
  // Compares addresses, not contents: the editor must work on the control's own document, so there
  // is no second copy to keep in step.
  EXPECT_EQ(editor.document(), &TRichTextDocumentAccess::Document(edit_->Document()));
  EXPECT_EQ(editor.textCursor().position(), 1) << "the window starts at the control's selection";
  // Setting the text and showing the form may already have raised events, so both counters start
  // again from zero here.
  changes_ = selectionChanges_ = 0;

  editor.setFocus();
  DeliverText(*edit_, "XY");
  EXPECT_EQ(edit_->Text(), "aXYbc");
  // One change for each typed character, X and Y, not one for the whole delivery.
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(edit_->SelStart(), 3) << "the control follows the window's caret";
  EXPECT_GE(selectionChanges_, 1);
  EXPECT_TRUE(edit_->Modified());

  // What the code formats at the caret is what the user types next.
  edit_->SelAttributes()->SetStyle({fsBold});
  DeliverText(*edit_, "Z");
  EXPECT_EQ(edit_->Text(), "aXYZbc");
  EXPECT_TRUE(FormatAt(3).Bold);
  EXPECT_FALSE(FormatAt(2).Bold);

  // The user's typing is undone by the control's undo.
  ASSERT_TRUE(edit_->CanUndo());
  // EM_UNDO returns 0 once nothing is left to undo. Looping until then avoids assuming how many
  // steps the typing and formatting were grouped into, and emptying the list must also clear
  // Modified.
  while (edit_->Perform(EM_UNDO) != 0) {
  }
  EXPECT_EQ(edit_->Text(), "abc");
  EXPECT_FALSE(edit_->Modified());

  // Read-only keeps the user out, not the code.
  edit_->SetReadOnly(true);
  DeliverText(*edit_, "Q");
  EXPECT_EQ(edit_->Text(), "abc");
  // The undo has put the caret back at 1, so the code's insertion lands between a and b although
  // the control is read-only.
  edit_->SetSelText("!");
  EXPECT_EQ(edit_->Text(), "a!bc");

  // The selection survives the window going and coming back.
  edit_->SetSelStart(2);
  edit_->SetSelLength(2);
  // Positions 2 and 3 of "a!bc" are selected. With the window gone the control has to answer from
  // its own state, and the next window has to take the selection over from it.
  edit_->DestroyHandle();
  EXPECT_EQ(edit_->SelStart(), 2);
  EXPECT_EQ(edit_->SelLength(), 2);
  edit_->HandleNeeded();
  // The editor is looked up again because the earlier reference belonged to the window that was
  // destroyed.
  EXPECT_EQ(EditorOf(*edit_).textCursor().selectedText(), QString("bc"));
}

TEST_F(RichEditTest, AClickInTheWindowMovesTheCaret) {
  edit_->SetText("some words to click on, some words to click on");
  ShowOnForm();
  changes_ = selectionChanges_ = 0;
  // The point lies in the first line, well to the right of its start. The exact character depends
  // on the font's widths, so the test asks only for a position beyond 5.
  Click(*edit_, {150, 5});
  EXPECT_GT(edit_->SelStart(), 5);
  EXPECT_GE(selectionChanges_, 1);
  // Moving the caret is a selection change and must not be reported as a change of the text.
  EXPECT_EQ(changes_, 0);
}

TEST_F(RichEditTest, WindowOptionsFollowTheControl) {
  // These options are set before a window exists, so the new editor must pick them up when it is
  // created. The later switch to ssBoth tests the other path, a change passed on to a live editor.
  edit_->SetScrollBars(ssVertical);
  edit_->SetWordWrap(false);
  edit_->SetColor(clYellow);
  ShowOnForm();
  auto& editor = EditorOf(*edit_);
  EXPECT_EQ(editor.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
  // Without word wrap long lines can run past the edge, yet ssVertical alone must not bring up a
  // horizontal bar.
  EXPECT_EQ(editor.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(editor.lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_EQ(editor.palette().color(QPalette::Base), QColor(255, 255, 0));
  edit_->SetScrollBars(ssBoth);
  EXPECT_EQ(editor.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
}

TEST_F(RichEditTest, TheFormattingRectangleIsSetByMessage) {
  TRect rect;
  edit_->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect, edit_->ClientRect()) << "the client area unless set";

  // Insets of 6 pixels on the left and right, none at the top and bottom. The rectangle is kept in
  // client coordinates, not as margins.
  const TRect wanted{6, 0, edit_->ClientWidth() - 6, edit_->ClientHeight()};
  edit_->Perform(EM_SETRECT, 0, reinterpret_cast<LPARAM>(&wanted));
  edit_->Perform(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_EQ(rect, wanted) << "kept without a window";

  ShowOnForm();  // a new size: the rectangle stays where it was set
  // The left margin stays 6, but the right one is worked out from the new client width. For
  // example, a right edge set at 194 gives a margin of 106 once the client area is 300 wide.
  EXPECT_EQ(EditorOf(*edit_).EditMargins(), QMargins(6, 0, edit_->ClientWidth() - wanted.Right,
                                                         edit_->ClientHeight() - wanted.Bottom));
  // A null rectangle drops the one that was set, so the edit rectangle follows the client area
  // again and the margins go back to zero.
  edit_->Perform(EM_SETRECT, 0, 0);
  EXPECT_EQ(edit_->EditRect(), edit_->ClientRect());
  EXPECT_EQ(EditorOf(*edit_).EditMargins(), QMargins());
}

TEST_F(RichEditTest, LineQueriesCountHardBreaksWithoutAWindow) {
  // A line break counts as one position although the text spells it with two characters. So "one"
  // takes 0 to 2, its break 3, "two" 4 to 6, its break 7, and "three" starts at 8.
  edit_->SetText("one\r\ntwo\r\nthree");
  EXPECT_EQ(edit_->Perform(EM_EXLINEFROMCHAR, 0, 0), 0);
  EXPECT_EQ(edit_->Perform(EM_EXLINEFROMCHAR, 0, 5), 1);
  EXPECT_EQ(edit_->Perform(EM_EXLINEFROMCHAR, 0, 8), 2);
  EXPECT_EQ(edit_->Perform(EM_EXLINEFROMCHAR, 0, 99), 2) << "past the end: the last line";
  EXPECT_EQ(edit_->Perform(EM_LINEINDEX, 2), 8);
  EXPECT_EQ(edit_->Perform(EM_LINEINDEX, 3), -1);
  edit_->SetSelStart(6);
  EXPECT_EQ(edit_->Perform(EM_LINEINDEX, static_cast<WPARAM>(-1)), 4) << "the caret's line";
  EXPECT_EQ(edit_->Perform(EM_EXLINEFROMCHAR, 0, -1), 1);
  EXPECT_FALSE(edit_->HandleAllocated());
}

TEST_F(RichEditTest, LineQueriesFollowTheWrappedLinesOfTheWindow) {
  std::string text;
  for (int i = 0; i < 30; ++i) text += "word" + std::to_string(i) + " ";
  edit_->SetText(text + "\r\nlast");
  const int length = edit_->Document().TextLength();
  ShowOnForm();
  const Integer lastLine = edit_->LineFromChar(length);
  EXPECT_GT(lastLine, 2) << "the long paragraph wraps in the window";
  // Every position lies on its line, between its start and the next line's.
  for (int position = 0; position <= length; ++position) {
    const Integer line = edit_->LineFromChar(position);
    const Integer start = edit_->LineIndex(line);
    const Integer next = edit_->LineIndex(line + 1);
    EXPECT_LE(start, position);
    // LineIndex gives -1 after the last line, which then has no upper bound to check.
    if (next >= 0) {
      EXPECT_LT(position, next) << position;
    }
  }
  // The last line holds just "last", four characters at the end of the text.
  EXPECT_EQ(edit_->LineIndex(lastLine), length - 4);

  edit_->DestroyHandle();
  EXPECT_EQ(edit_->LineFromChar(length), 1) << "without a window only the hard break counts";
}

TEST_F(RichEditTest, TheRangeOutputMessageContinuesWhereItStopped) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "Line " + std::to_string(i) + " of the text\r\n";
  edit_->SetText(text);
  TBitmap bitmap;
  bitmap.SetSize(400, 400);
  TFormatRange range;
  range.hdc = range.hdcTarget = bitmap.Canvas()->Handle();
  const Integer dpi = range.hdc->GetDeviceCaps(LOGPIXELSX);
  // The rectangle is given in 1/1440 inch, so 300 by 200 pixels are converted with the device's
  // resolution. At 96 dots per inch that is 4500 by 3000.
  range.rc = {0, 0, 300 * 1440 / dpi, 200 * 1440 / dpi};
  range.rcPage = range.rc;
  // The range runs from the first character to the end of the text, which -1 stands for.
  range.chrg = {0, -1};

  std::vector<Integer> stops;
  // The bound of 100 parts ends the loop even if the output never reaches the end of the text.
  while (range.chrg.cpMin < edit_->Document().TextLength() && stops.size() < 100) {
    // A WParam of 0 measures and 1 draws. Both return the position where the next part starts,
    // which becomes the new cpMin.
    const auto measured = static_cast<Integer>(edit_->Perform(EM_FORMATRANGE, 0, reinterpret_cast<LPARAM>(&range)));
    const auto drawn = static_cast<Integer>(edit_->Perform(EM_FORMATRANGE, 1, reinterpret_cast<LPARAM>(&range)));
    EXPECT_EQ(measured, drawn) << "measuring and drawing agree";
    ASSERT_GT(drawn, range.chrg.cpMin) << "every part makes progress";
    stops.push_back(drawn);
    range.chrg.cpMin = drawn;
  }
  EXPECT_GT(stops.size(), 1u) << "the text needs more than one rectangle";
  EXPECT_EQ(stops.back(), edit_->Document().TextLength());
  EXPECT_EQ(edit_->Perform(EM_FORMATRANGE, 0, 0), 0) << "no range releases the formatting";
  EXPECT_FALSE(edit_->HandleAllocated());
}

TEST_F(RichEditTest, PaintingWithoutAWindowShowsTheText) {
  edit_->SetColor(clWhite);
  // The empty control is painted first at the same size and colour, so a pixel that differs
  // between the two bitmaps comes from the text.
  TBitmap blank;
  blank.SetSize(edit_->Width(), edit_->Height());
  edit_->PaintTo(blank.Canvas()->Handle(), 0, 0);
  edit_->SetText("Painted");
  TBitmap painted;
  painted.SetSize(edit_->Width(), edit_->Height());
  edit_->PaintTo(painted.Canvas()->Handle(), 0, 0);
  int differing = 0;
  for (Integer y = 0; y < 20; ++y)
    for (Integer x = 0; x < 60; ++x)
      if (painted.Canvas()->Pixel(x, y) != blank.Canvas()->Pixel(x, y)) ++differing;
  EXPECT_GT(differing, 0);
  EXPECT_EQ(blank.Canvas()->Pixel(5, 5), clWhite);
  EXPECT_FALSE(edit_->HandleAllocated());
}

// ---------------------------------------------------------------------------
// Clipboard

TEST_F(RichEditTest, TheClipboardCarriesFormattedText) {
  edit_->SetText("plain BOLD\r\nnext");
  edit_->SetSelStart(6);
  edit_->SetSelLength(4);
  edit_->SelAttributes()->SetStyle({fsBold});
  // The start stays at 6, so the selection now holds BOLD, the break as one position, and "nex": 4
  // + 1 + 3 = 8. It mixes bold and plain text across two paragraphs.
  edit_->SetSelLength(8);
  edit_->CopyToClipboard();
  EXPECT_EQ(Clipboard()->AsText(), "BOLD\r\nnex");

  auto target = CreateUnique<TRichEdit>(nullptr);
  target->SetText("[]");
  target->SetSelStart(1);
  target->PasteFromClipboard();
  EXPECT_EQ(target->Text(), "[BOLD\r\nnex]");
  EXPECT_TRUE(target->Document().CharFormat(1, 1).Bold);
  // In the target the bracket is at 0, BOLD at 1 to 4, the break at 5 and "nex" at 6 to 8, so
  // position 8 is the plain x and the caret ends at 9.
  EXPECT_FALSE(target->Document().CharFormat(8, 1).Bold);
  EXPECT_EQ(target->SelStart(), 9) << "the caret after the pasted text";
  target->Undo();
  EXPECT_EQ(target->Text(), "[]") << "a paste is one step";

  // Plain text from elsewhere takes the format at the caret.
  Clipboard()->SetAsText("x\r\ny");
  target->SetSelStart(1);
  target->SelAttributes()->SetStyle({fsItalic});
  target->PasteFromClipboard();
  EXPECT_EQ(target->Text(), "[x\r\ny]");
  EXPECT_TRUE(target->Document().CharFormat(1, 1).Italic);

  // Cut takes the selection; read-only stops cut and paste.
  edit_->SetSelStart(0);
  edit_->SetSelLength(6);
  edit_->CutToClipboard();
  EXPECT_EQ(edit_->Text(), "BOLD\r\nnext");
  EXPECT_EQ(Clipboard()->AsText(), "plain ");
  edit_->SetReadOnly(true);
  // The cut left the caret at 0, so this selects BOLD. Neither the cut nor the paste of "plain "
  // may then alter the text.
  edit_->SetSelLength(4);
  edit_->CutToClipboard();
  edit_->PasteFromClipboard();
  EXPECT_EQ(edit_->Text(), "BOLD\r\nnext");
}

// ---------------------------------------------------------------------------
// Inside a designed control

struct DesignMessage {
  TControl* sender;
  Cardinal msg;
  Integer x, y;
};

// Records each message it is offered with the point unpacked from LParam. Returning true claims
// the message for the designer, so the control it was meant for does not act on it.
class TRecordingDesigner : public TDesigner {
 public:
  std::vector<DesignMessage> messages;
  bool IsDesignMsg(TControl* sender, TMessage& message) override {
    messages.push_back({sender, message.Msg, MessageX(message.LParam), MessageY(message.LParam)});
    return true;
  }
  void Modified() override {}
  void Notification(TComponent*, TOperation) override {}
  void PaintGrid() override {}
  void ValidateRename(TComponent*, const std::string&, const std::string&) override {}
};

TEST_F(RichEditTest, InsideADesignedControlTheDesignerGetsTheMouse) {
  TRecordingDesigner designer;
  form_ = CreateUnique<TForm>(nullptr);
  form_->SetBorderStyle(bsNone);
  form_->SetBounds(0, 0, 400, 300);
  form_->SetDesigner(&designer);
  auto* printable = Create<TPanel>(form_.get());
  printable->SetParent(form_.get());
  printable->SetBounds(20, 20, 300, 100);
  auto* inner = Create<TRichEdit>(printable);
  inner->SetParent(printable);
  inner->SetBounds(1, 1, 298, 98);
  inner->SetText("some words to click on, some words to click on");
  // Only the panel is put in design mode by hand; the rich edit counts as part of its inside.
  printable->SetDesigning(true);

  // Sent before the form is shown, so the redirection is tested without windows first. The edit
  // sits at (1, 1) in the panel, so (3, 4) must arrive as (4, 5).
  inner->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(3, 4));
  ASSERT_EQ(designer.messages.size(), 1u);
  EXPECT_EQ(designer.messages[0].sender, printable) << "the designed control, not its inside";
  EXPECT_EQ(designer.messages[0].x, 4);
  EXPECT_EQ(designer.messages[0].y, 5);

  form_->Show();
  Pump();
  // The messages so far are dropped so that index 0 below is the press of this click.
  designer.messages.clear();
  Click(*inner, {150, 5});
  EXPECT_EQ(inner->SelStart(), 0) << "the editor took nothing";
  ASSERT_GE(designer.messages.size(), 2u);
  EXPECT_EQ(designer.messages[0].msg, static_cast<Cardinal>(WM_LBUTTONDOWN));
  EXPECT_EQ(designer.messages[0].sender, printable);
  EXPECT_EQ(designer.messages[0].x, 151);
  // The form belongs to the fixture and outlives this local designer, so it must not keep the
  // pointer.
  form_->SetDesigner(nullptr);
}

}  // namespace
}  // namespace folian::test
