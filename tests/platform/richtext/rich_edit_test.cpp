// The rich-edit control without a window: selection and default attributes,
// paragraph attributes in points, undo, and the change notifications.
#include <gtest/gtest.h>

#include "platform/graphics/font.h"
#include "tests/platform/richtext/rich_edit_fixture.h"

namespace folian::test {
namespace {

// Exercises a rich edit that has no window: the tests select text, change characters or paragraphs
// through the attribute objects, and read the result back from the document as well as from the
// attributes. The two derived fixtures load a known text and then clear the counters, so positions
// in the tests are fixed numbers. A paragraph break takes one position in the document, although
// the text shows it as "\r\n". The selection has to be set before the attributes, since they act
// on what is selected at that moment.
class RichEditAttributesTest : public RichEditTest {
 protected:
  // The base SetUp comes first because edit_ is used right after it. The counters are cleared last
  // because SetText itself counts as a change.
  void SetUp() override {
    RichEditTest::SetUp();
    edit_->SetText("Hello world");
    changes_ = selectionChanges_ = 0;
  }
  // The length counts from the start, so the start is set first.
  void Select(Integer start, Integer length) {
    edit_->SetSelStart(start);
    edit_->SetSelLength(length);
  }
};

TEST_F(RichEditAttributesTest, SelectionAttributesChangeOnlyTheSelection) {
  Select(0, 5);
  edit_->SelAttributes()->SetStyle({fsItalic});
  // SetStyle takes the whole set, so the present style is read and bold added to it; passing bold
  // alone would drop the italic.
  edit_->SelAttributes()->SetStyle(edit_->SelAttributes()->Style() + TFontStyles{fsBold});
  edit_->SelAttributes()->SetName("Times New Roman");
  edit_->SelAttributes()->SetSize(14);
  edit_->SelAttributes()->SetColor(clRed);

  EXPECT_EQ(edit_->SelAttributes()->Style(), (TFontStyles{fsBold, fsItalic})) << "bold keeps the italic";
  EXPECT_EQ(edit_->SelAttributes()->Name(), "Times New Roman");
  EXPECT_EQ(edit_->SelAttributes()->Size(), 14);
  EXPECT_EQ(edit_->SelAttributes()->Color(), clRed);
  // 0 and 4 are the first and last characters of "Hello", and 5, read below, is the space right
  // behind it, so a range that is off by one shows up.
  for (int position : {0, 4}) {
    const TRichTextCharFormat inside = FormatAt(position);
    EXPECT_TRUE(inside.Bold && inside.Italic) << position;
    EXPECT_EQ(inside.Name, "Times New Roman");
    EXPECT_EQ(inside.Size, 14);
    // The document keeps colours with red in the low byte, so red is 0x0000FF here and blue is
    // 0xFF0000 in the font test.
    EXPECT_EQ(inside.Color, 0x0000FF);
  }
  const TRichTextCharFormat outside = FormatAt(5);
  EXPECT_FALSE(outside.Bold || outside.Italic);
  EXPECT_EQ(outside, edit_->Document().DefaultCharFormat());
  EXPECT_EQ(edit_->Text(), "Hello world") << "formatting leaves the text alone";
}

TEST_F(RichEditAttributesTest, WithNothingSelectedTheFormatIsForWhatIsTypedNext) {
  Select(5, 0);
  edit_->SelAttributes()->SetStyle({fsUnderline});
  EXPECT_EQ(edit_->SelAttributes()->Style(), TFontStyles{fsUnderline});
  EXPECT_FALSE(FormatAt(4).Underline);
  EXPECT_FALSE(FormatAt(5).Underline) << "no character changes";

  // The comma takes position 5 and pushes the space to 6, so the underline must show at 5 and not
  // at 6.
  edit_->SetSelText(",");
  EXPECT_EQ(edit_->Text(), "Hello, world");
  EXPECT_TRUE(FormatAt(5).Underline);
  EXPECT_FALSE(FormatAt(6).Underline);
  EXPECT_EQ(edit_->SelStart(), 6) << "the caret follows the new text";
}

TEST_F(RichEditAttributesTest, AttributesAssignFromAndToAFont) {
  TFont font;
  font.SetName("Courier New");
  font.SetSize(12);
  font.SetStyle({fsBold, fsStrikeOut});
  font.SetColor(clBlue);
  // This selects "world", positions 6 to 10; the checks below read its first and last characters.
  Select(6, 5);
  edit_->SelAttributes()->Assign(&font);
  EXPECT_EQ(FormatAt(6).Name, "Courier New");
  EXPECT_TRUE(FormatAt(10).StrikeOut);
  EXPECT_EQ(FormatAt(10).Color, 0xFF0000);

  TFont back;
  back.Assign(edit_->SelAttributes());
  EXPECT_EQ(back.Name(), "Courier New");
  EXPECT_EQ(back.Size(), 12);
  EXPECT_EQ(back.Style(), (TFontStyles{fsBold, fsStrikeOut}));
  EXPECT_EQ(back.Color(), clBlue);

  // Selection attributes copied into the default ones.
  edit_->DefAttributes()->Assign(edit_->SelAttributes());
  EXPECT_EQ(edit_->DefAttributes()->Name(), "Courier New");
  EXPECT_EQ(edit_->DefAttributes()->Style(), (TFontStyles{fsBold, fsStrikeOut}));
}

TEST_F(RichEditAttributesTest, TheControlsFontIsTheDefaultFormat) {
  Select(0, 5);
  edit_->SelAttributes()->SetStyle({fsBold});
  // The bold has to be in place before the font changes. Position 0 then shows the merge: the name
  // comes from the font, the bold from the selection.
  edit_->Font()->SetName("Courier New");
  edit_->Font()->SetSize(16);
  edit_->Font()->SetColor(clGreen);

  EXPECT_EQ(edit_->DefAttributes()->Name(), "Courier New");
  EXPECT_EQ(edit_->DefAttributes()->Size(), 16);
  EXPECT_EQ(edit_->DefAttributes()->Color(), clGreen);
  // Text without a format of its own follows; its own bold stays.
  EXPECT_EQ(FormatAt(8).Name, "Courier New");
  EXPECT_EQ(FormatAt(8).Size, 16);
  EXPECT_FALSE(FormatAt(8).Bold);
  EXPECT_TRUE(FormatAt(0).Bold);
  EXPECT_EQ(FormatAt(0).Name, "Courier New");

  // Plain text set later is in the default format, the window-text colour
  // is the automatic colour.
  edit_->Font()->SetColor(clWindowText);
  edit_->SetText("new");
  EXPECT_EQ(FormatAt(0).Name, "Courier New");
  // The document has its own value for the automatic colour, and the attributes turn it back into
  // clWindowText.
  EXPECT_EQ(FormatAt(0).Color, kRichTextAutoColor);
  EXPECT_EQ(edit_->DefAttributes()->Color(), clWindowText);
}

// ---------------------------------------------------------------------------
// Paragraphs

class RichEditParagraphTest : public RichEditTest {
 protected:
  void SetUp() override {
    RichEditTest::SetUp();
    edit_->SetText("first\r\nsecond\r\nthird");
    changes_ = selectionChanges_ = 0;
  }
  // "first" is five characters and a break, so the second paragraph starts at 6; "second" is six
  // and a break, so the third starts at 6 + 7 = 13.
  static constexpr int kSecond = 6;
  static constexpr int kThird = 13;
};

TEST_F(RichEditParagraphTest, IndentsAreInPointsWithTheLeftIndentRelativeToTheFirst) {
  // Position 8 is in the middle of "second"; the format still goes to the whole paragraph.
  edit_->SetSelStart(kSecond + 2);
  TParaAttributes& paragraph = *edit_->Paragraph();
  // A point is 20 twips. First 20 and left 10 are stored as a left edge of (20 + 10) * 20 = 600
  // and a first line of -10 * 20 = -200; right 15 becomes 300.
  paragraph.SetFirstIndent(20);
  paragraph.SetLeftIndent(10);
  paragraph.SetRightIndent(15);
  EXPECT_EQ(paragraph.FirstIndent(), 20);
  EXPECT_EQ(paragraph.LeftIndent(), 10);
  EXPECT_EQ(paragraph.RightIndent(), 15);
  // The document keeps the left edge of every line and the first line
  // relative to it, in twips.
  EXPECT_EQ(ParagraphOf(kSecond).LeftIndent, 600);
  EXPECT_EQ(ParagraphOf(kSecond).FirstIndent, -200);
  EXPECT_EQ(ParagraphOf(kSecond).RightIndent, 300);

  // Moving the first line moves the other lines along.
  paragraph.SetFirstIndent(30);
  // The relative indent stays 10, so the stored left edge becomes (30 + 10) * 20 = 800.
  EXPECT_EQ(paragraph.LeftIndent(), 10);
  EXPECT_EQ(ParagraphOf(kSecond).LeftIndent, 800);

  EXPECT_EQ(ParagraphOf(0), TRichTextParaFormat{});
  EXPECT_EQ(ParagraphOf(kThird), TRichTextParaFormat{});
}

TEST_F(RichEditParagraphTest, AChangeReachesEveryParagraphTheSelectionTouchesAsOneStep) {
  // Each paragraph keeps its own offset of the other lines.
  edit_->SetSelStart(0);
  edit_->Paragraph()->SetLeftIndent(5);
  edit_->SetSelStart(kSecond);
  edit_->Paragraph()->SetLeftIndent(12);
  // The preparation is dropped from the history, so that the two undos below lead exactly back to
  // this state.
  edit_->ClearUndo();

  // The selection runs from 3 to 9: across the break at 5 and into "second", but short of the
  // third paragraph at 13.
  edit_->SetSelStart(3);
  edit_->SetSelLength(kSecond);  // into the second paragraph
  edit_->Paragraph()->SetFirstIndent(40);
  edit_->Paragraph()->SetAlignment(taCenter);
  EXPECT_EQ(edit_->Paragraph()->Alignment(), taCenter);
  EXPECT_EQ(ParagraphOf(0).Alignment, raCenter);
  EXPECT_EQ(ParagraphOf(kSecond).Alignment, raCenter);
  EXPECT_EQ(ParagraphOf(kThird).Alignment, raLeft);
  // The new first indent is shared, the offsets are not: 900 twips in the first paragraph and 1040
  // in the second.
  EXPECT_EQ(ParagraphOf(0).LeftIndent, (40 + 5) * 20);
  EXPECT_EQ(ParagraphOf(kSecond).LeftIndent, (40 + 12) * 20);

  edit_->Undo();
  EXPECT_EQ(ParagraphOf(0).Alignment, raLeft) << "the alignment of both paragraphs is one step";
  EXPECT_EQ(ParagraphOf(kSecond).Alignment, raLeft);
  EXPECT_EQ(ParagraphOf(kSecond).LeftIndent, (40 + 12) * 20);
  // The first undo took back the alignment and left the indents. This one takes the first indent
  // from both paragraphs together, which leaves 100 and 240 twips.
  edit_->Undo();
  EXPECT_EQ(ParagraphOf(0).LeftIndent, 5 * 20);
  EXPECT_EQ(ParagraphOf(kSecond).LeftIndent, 12 * 20);
  EXPECT_FALSE(edit_->CanUndo());
}

TEST_F(RichEditParagraphTest, BulletsHangTheirText) {
  edit_->SetSelStart(kSecond);
  edit_->Paragraph()->SetFirstIndent(8);
  // Turning the bullet on raises the left indent from 0 to 10 points, which keeps the text clear
  // of the bullet.
  edit_->Paragraph()->SetNumbering(nsBullet);
  EXPECT_EQ(edit_->Paragraph()->Numbering(), nsBullet);
  EXPECT_EQ(ParagraphOf(kSecond).Numbering, nsBullet);
  EXPECT_EQ(edit_->Paragraph()->LeftIndent(), 10);
  EXPECT_EQ(edit_->Paragraph()->FirstIndent(), 8) << "the bullet stays where the first line was";

  // The 10 points are a minimum: when the bullet is set again, the 25 is larger and stays.
  edit_->Paragraph()->SetLeftIndent(25);
  edit_->Paragraph()->SetNumbering(nsBullet);
  EXPECT_EQ(edit_->Paragraph()->LeftIndent(), 25) << "a wider hang is kept";

  // Turning the bullet off sets the left indent to 0, even though the 25 was set by hand.
  edit_->Paragraph()->SetNumbering(nsNone);
  EXPECT_EQ(ParagraphOf(kSecond).Numbering, nsNone);
  EXPECT_EQ(edit_->Paragraph()->LeftIndent(), 0);
  EXPECT_EQ(edit_->Paragraph()->FirstIndent(), 8);
  EXPECT_EQ(ParagraphOf(0).Numbering, nsNone);
}

TEST_F(RichEditParagraphTest, TheControlsAlignmentAlignsAllTextAndPlainTextLoadedLater) {
  // The flag is cleared first, so that if it is set below, the alignment must have set it.
  edit_->SetModified(false);
  edit_->SetAlignment(taRightJustify);
  for (int position : {0, kSecond, kThird}) EXPECT_EQ(ParagraphOf(position).Alignment, raRight) << position;
  EXPECT_FALSE(edit_->Modified()) << "a property of the control, not an edit";
  EXPECT_FALSE(edit_->CanUndo());

  edit_->Lines()->SetText("a\r\nb");
  EXPECT_EQ(ParagraphOf(0).Alignment, raRight);
  // "a" is at 0 and the break at 1, so 2 is the start of the second paragraph.
  EXPECT_EQ(ParagraphOf(2).Alignment, raRight);
  edit_->Clear();
  // An empty document still has one paragraph, at position 0, and it carries the alignment.
  EXPECT_EQ(ParagraphOf(0).Alignment, raRight) << "what is typed into an empty editor";
}

// ---------------------------------------------------------------------------
// Undo and notifications

TEST_F(RichEditTest, UndoStepsBackThroughTextAndFormatChanges) {
  EXPECT_FALSE(edit_->CanUndo()) << "a new editor has nothing to undo";
  edit_->SetText("abc");
  EXPECT_FALSE(edit_->CanUndo()) << "setting the whole text starts afresh";
  EXPECT_FALSE(edit_->Modified());
  edit_->Font()->SetSize(12);
  EXPECT_FALSE(edit_->CanUndo()) << "nor after the control's font changed";
  EXPECT_FALSE(edit_->Modified());

  // This makes two undoable steps, the inserted text and the bold. Selecting everything between
  // them adds none, so two undos reach "abc" again.
  edit_->SetSelStart(3);
  edit_->SetSelText("def");
  edit_->SelectAll();
  edit_->SelAttributes()->SetStyle({fsBold});
  EXPECT_TRUE(edit_->Modified());
  EXPECT_EQ(edit_->Perform(EM_CANUNDO), 1);

  EXPECT_EQ(edit_->Perform(EM_UNDO), 1);
  EXPECT_EQ(edit_->Text(), "abcdef");
  EXPECT_FALSE(FormatAt(0).Bold);
  edit_->Undo();
  EXPECT_EQ(edit_->Text(), "abc");
  EXPECT_FALSE(edit_->CanUndo());
  EXPECT_EQ(edit_->Perform(EM_CANUNDO), 0);
  EXPECT_FALSE(edit_->Modified()) << "back where it was saved";
  // EM_UNDO answers 0 when nothing is left to undo, so a caller can repeat it until then.
  EXPECT_EQ(edit_->Perform(EM_UNDO), 0);
  // SelectAll covered six characters and the undo left three, so the old selection would reach
  // past the end.
  EXPECT_LE(edit_->SelStart() + edit_->SelLength(), 3) << "the selection stays inside the text";
  EXPECT_FALSE(edit_->HandleAllocated()) << "all of it without a window";
}

TEST_F(RichEditTest, EachChangeNotifiesOnceAndOnlyWhenSomethingChanged) {
  edit_->SetText("one\r\ntwo");
  EXPECT_EQ(changes_, 1) << "a whole new text is one change";
  changes_ = selectionChanges_ = 0;

  edit_->SetSelStart(4);
  EXPECT_EQ(changes_, 0);
  EXPECT_EQ(selectionChanges_, 1);
  edit_->SetSelStart(4);
  EXPECT_EQ(selectionChanges_, 1) << "the same selection again";

  // Selecting "two" is the second selection change. The italic and the alignment are one text
  // change each and leave the selection as it is.
  edit_->SetSelLength(3);
  edit_->SelAttributes()->SetStyle({fsItalic});
  edit_->Paragraph()->SetAlignment(taCenter);
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(selectionChanges_, 2);

  // "2" replaces positions 4 to 6, so the selection shrinks to a caret at 5, which counts as a
  // selection change too.
  edit_->SetSelText("2");
  EXPECT_EQ(changes_, 3);
  EXPECT_EQ(selectionChanges_, 3) << "the caret moved to after the new text";
  EXPECT_EQ(edit_->Text(), "one\r\n2");
  EXPECT_EQ(edit_->SelText(), "");
  edit_->SetSelStart(0);
  // The five positions are "one", the break and "2"; SelText spells the break as "\r\n" and so
  // returns six characters.
  edit_->SetSelLength(5);
  EXPECT_EQ(edit_->SelText(), "one\r\n2") << "a paragraph break counts as one character";
}

}  // namespace
}  // namespace folian::test
