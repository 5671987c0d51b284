/*
 * Checks how labels and memos turn their text into lines, size themselves, are streamed with a
 * form, and print. Expected widths and heights are measured with the report's own font functions
 * instead of being written as numbers, so the tests do not depend on one font's metrics. The
 * formatting tests change a property and then read the formatted lines, the width or the height,
 * with a call to FormatLines where the change alone is not expected to be enough. The printing
 * tests go through Prepare, Print and Unprepare inside a manual run and look at the exported lines
 * or at the ink on a rendered page.
 */
#include "engine/printables/label.h"

#include <gtest/gtest.h>

#include "engine/model/printable_size.h"
#include "engine/printables/memo.h"
#include "platform/controls/form.h"
#include "platform/rtl/float_math.h"
#include "platform/rtl/string_list.h"
#include "tests/engine/printables_support.h"

namespace folian::test {
namespace {

// Copies the strings, so the result keeps its value when the label is formatted again, and gtest
// can compare and print it.
std::vector<std::string> LinesOf(TStrings* strings) {
  std::vector<std::string> lines;
  for (int i = 0; i < strings->Count(); ++i) lines.push_back(strings->Get(i));
  return lines;
}

class LabelTest : public PrintablesTest {
 protected:
  Integer TextWidth(TQRCustomLabel& label, const std::string& text) {
    return Report().TextWidth(label.Font(), text);
  }
  // A line takes one pixel more than the height of "W"; the tests on height rely on that extra
  // pixel.
  Integer LineHeight(TQRCustomLabel& label) { return Report().TextHeight(label.Font(), "W") + 1; }
  // A label with AutoSize off at (left, 0) of that width.
  TQRLabel& FixedLabel(Integer left, Integer width, Integer height = 20) {
    TQRLabel& label = Add<TQRLabel>("Label1");
    // AutoSize goes off before the bounds are set, so that the given width is the one the test
    // starts from.
    label.SetAutoSize(false);
    label.SetBounds(left, 0, width, height);
    return label;
  }
};

struct AutoSizeCase {
  TAlignment alignment;
  // Expected Left, given the old left 100, the old width 200 and the new width.
  Integer (*left)(Integer newWidth);
};

// One run per alignment; each parameter brings its own rule for the expected left edge.
class LabelAutoSizeTest : public LabelTest, public ::testing::WithParamInterface<AutoSizeCase> {};

TEST_P(LabelAutoSizeTest, WidthFollowsTheWidestLineAndTheFrameAndAlignmentHoldsItsSide) {
  TQRLabel& label = FixedLabel(100, 200);
  label.SetAlignment(GetParam().alignment);
  label.Frame()->SetDraw(TQRFrame::kLeft, true);
  label.Frame()->SetDraw(TQRFrame::kRight, true);
  label.Frame()->SetWidth(2);
  // Switched on before the caption is set, so that the caption is what resizes the label from its
  // known bounds.
  label.SetAutoSize(true);
  label.SetCaption("one\rtwo words");
  EXPECT_EQ(LinesOf(label.FormattedLines()), (std::vector<std::string>{"one", "two words"}));
  // The wider line decides, and the left and right frame lines add 2 pixels each.
  const Integer newWidth = std::max(TextWidth(label, "one"), TextWidth(label, "two words")) + 4;
  EXPECT_EQ(label.Width(), newWidth);
  // With a new width of 80, left alignment stays at 100, right alignment moves to 300 - 80 = 220
  // to hold the right edge, and centring gives 100 + 120 / 2 = 160.
  EXPECT_EQ(label.Left(), GetParam().left(newWidth));
}

INSTANTIATE_TEST_SUITE_P(
    Alignments, LabelAutoSizeTest,
    ::testing::Values(AutoSizeCase{taLeftJustify, [](Integer) { return Integer{100}; }},
                      AutoSizeCase{taRightJustify, [](Integer w) { return 100 + 200 - w; }},
                      AutoSizeCase{taCenter, [](Integer w) { return 100 + (200 - w) / 2; }}),
    [](const auto& info) { return TEnumTraits<TAlignment>::Info().NameOf(info.param.alignment); });

// Formatting the same text again is skipped, but only while nothing it
// follows has changed: neither the AutoSize flag, which is written straight
// into its field, nor the frame, nor the font.
TEST_F(LabelTest, FormattingAgainFollowsEveryChangeBesideTheText) {
  // 40 pixels are too narrow for the whole caption, which therefore wraps.
  TQRLabel& label = FixedLabel(0, 40);
  label.SetCaption("aaa bbb ccc");
  const std::vector<std::string> wrapped = LinesOf(label.FormattedLines());
  // Without a wrapped start, the single line found after AutoSize would prove nothing.
  ASSERT_GT(wrapped.size(), 1u);

  label.SetAutoSize(true);
  label.FormatLines();
  EXPECT_EQ(LinesOf(label.FormattedLines()), (std::vector<std::string>{"aaa bbb ccc"}));
  const Integer plain = label.Width();
  EXPECT_EQ(plain, TextWidth(label, "aaa bbb ccc"));
  // Nothing has changed since the last formatting, so a second one must not widen the label again.
  label.FormatLines();
  EXPECT_EQ(label.Width(), plain);

  label.Frame()->SetDraw(TQRFrame::kLeft, true);
  label.Frame()->SetWidth(3);
  label.FormatLines();
  // Only the left line is drawn, so its width of 3 is added once, not twice.
  EXPECT_EQ(label.Width(), plain + 3);

  // No call to FormatLines follows: a change of font formats the label by itself.
  label.Font()->SetSize(label.Font()->Size() * 2);
  EXPECT_GT(label.Width(), plain + 3);

  // A caption of the same length is still another text.
  label.SetCaption("iiiii");
  // Five narrow letters, then five wide ones. A check that compared only the length of the text
  // would keep the old width.
  const Integer narrow = label.Width();
  label.SetCaption("WWWWW");
  EXPECT_GT(label.Width(), narrow);
  EXPECT_EQ(LinesOf(label.FormattedLines()), (std::vector<std::string>{"WWWWW"}));
}

TEST_F(LabelTest, LinesBreakAtTheControlWidthAtItsZoom) {
  TQRLabel& label = Add<TQRLabel>("Label1");
  label.SetAutoSize(false);
  // Just wide enough for two words and the blank after them. The blank at a break stays at the end
  // of its line, as the expected "aaa bbb " shows.
  label.SetWidth(TextWidth(label, "aaa bbb "));
  label.SetCaption("aaa bbb ccc");
  EXPECT_EQ(LinesOf(label.FormattedLines()), (std::vector<std::string>{"aaa bbb ", "ccc"}));
  label.SetWordWrap(false);
  label.FormatLines();
  // Without word wrap the text that does not fit is left out; it does not move to a second line.
  EXPECT_EQ(LinesOf(label.FormattedLines()), (std::vector<std::string>{"aaa bbb "}));

  // At zoom 200 the same pixel width holds half as much text.
  label.SetWordWrap(true);
  Report().SetZoom(200);
  // Twice the measured width in pixels, because text at zoom 200 is twice as wide. If "aaa "
  // measures 30, the control gets 60 and still holds only one word per line.
  label.SetWidth(MulDiv(TextWidth(label, "aaa "), 200, 100));
  label.FormatLines();
  EXPECT_EQ(LinesOf(label.FormattedLines()), (std::vector<std::string>{"aaa ", "bbb ", "ccc"}));
}

TEST_F(LabelTest, AutoSizeWidthFollowsTheZoom) {
  TQRLabel& label = Add<TQRLabel>("Label1");
  label.SetCaption("Hello World");
  EXPECT_EQ(label.Width(), TextWidth(label, "Hello World"));
  Report().SetZoom(200);
  // The new zoom takes effect on the width when the lines are formatted again.
  label.FormatLines();
  EXPECT_EQ(label.Width(), MulDiv(TextWidth(label, "Hello World"), 200, 100));
}

TEST_F(LabelTest, AnEmptyLabelBeingDesignedIsOneLineHigh) {
  TQRLabel& designed = FixedLabel(0, 100, 40);
  // This flag is what separates the two labels: both are empty, 40 high and set to AutoSize, but
  // only the one being designed shrinks to one line.
  designed.SetDesigning(true);
  designed.SetAutoSize(true);
  designed.SetCaption("");
  EXPECT_EQ(designed.Height(), LineHeight(designed));

  TQRLabel& running = Add<TQRLabel>("Label2");
  running.SetAutoSize(false);
  running.SetBounds(0, 0, 100, 40);
  // Turned on after the bounds are set, so the label starts from a height of 40 as the first one
  // did.
  running.SetAutoSize(true);
  running.SetCaption("");
  EXPECT_EQ(running.Height(), 40);
}

TEST_F(LabelTest, ACaptionRaisesTheHeightToOneLine) {
  TQRLabel& label = FixedLabel(0, 100, 3);
  label.SetCaption("x");
  // The height goes up from 3 although FixedLabel has turned AutoSize off.
  EXPECT_EQ(label.Height(), LineHeight(label));
}

TEST_F(LabelTest, ANewLabelShowsItsNameUntilItGetsACaption) {
  TQRLabel& label = Add<TQRLabel>("Label1");
  EXPECT_EQ(label.Caption(), "Label1");
  // The caption is still the automatic one, so it follows the new name. Once a caption has been
  // set, a later change of name leaves it alone.
  label.SetName("Total");
  EXPECT_EQ(label.Caption(), "Total");
  label.SetCaption("Sum");
  label.SetName("Other");
  EXPECT_EQ(label.Caption(), "Sum");
}

TEST_F(LabelTest, MemoLinesAreParagraphs) {
  TQRMemo& memo = Add<TQRMemo>("Memo1");
  EXPECT_EQ(memo.Caption(), "Memo1");
  TStringList lines;
  lines.Add("a\rb");
  lines.Add("c");
  memo.SetLines(&lines);
  // Setting lines removes the caption that came from the name.
  EXPECT_EQ(memo.Caption(), "");
  memo.FormatLines();
  // With AutoSize on, each entry stays one line and keeps its \r. After AutoSize goes off, the
  // same entry is split there, which makes three lines out of two entries.
  EXPECT_EQ(LinesOf(memo.FormattedLines()), (std::vector<std::string>{"a\rb", "c"}));
  memo.SetAutoSize(false);
  memo.SetWidth(200);
  memo.FormatLines();
  EXPECT_EQ(LinesOf(memo.FormattedLines()), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(LabelTest, ChangingTheFontFormatsAgain) {
  TQRLabel& label = Add<TQRLabel>("Label1");
  label.SetCaption("Hello");
  const Integer narrow = label.Width();
  label.Font()->SetSize(20);
  // True without a call to FormatLines, so the font change has already done the work.
  EXPECT_TRUE(label.LinesFormatted());
  EXPECT_GT(label.Width(), narrow);
}

// --- streams -----------------------------------------------------------------

TEST_F(LabelTest, FontSizeIsAlwaysWrittenAndWinsWhenRead) {
  TQRLabel& label = Add<TQRLabel>("Label1");
  label.SetCaption("x");
  const std::string text = WriteForm(&Form());
  // The size is written although the test never set it, while Visible is not written at all.
  EXPECT_NE(text.find("FontSize = 10"), std::string::npos) << text;
  EXPECT_EQ(text.find("Visible"), std::string::npos) << text;

  // Font.Height = -11 stands for about 8 points at 96 dots per inch, so the two font entries
  // disagree on purpose and the later FontSize has to win. Visible and TabStop are in the text to
  // show that they can still be read.
  TObjectPtr<TForm> form = ReadForm(
      "object ReportForm: TForm\r\n"
      "  object QRReport: TQRReport\r\n"
      "    object DetailBand1: TQRBand\r\n"
      "      BandType = rbDetail\r\n"
      "      object Label1: TQRLabel\r\n"
      "        ParentFont = False\r\n"
      "        Font.Height = -11\r\n"
      "        Font.Name = 'Arial'\r\n"
      "        Caption = 'Old'\r\n"
      "        FontSize = 14\r\n"
      "        Visible = False\r\n"
      "      end\r\n"
      "      object Memo1: TQRMemo\r\n"
      "        TabStop = True\r\n"
      "      end\r\n"
      "    end\r\n"
      "  end\r\n"
      "end\r\n");
  auto* loaded = dynamic_cast<TQRLabel*>(form->FindComponent("Label1"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Font()->Size(), 14);
  // Visible = False in the text arrives as Enabled = False on the label.
  EXPECT_FALSE(loaded->Enabled());
  EXPECT_EQ(loaded->Caption(), "Old");
  const std::string again = WriteForm(form.get());
  // Both old entries are accepted on reading but disappear when the form is written again.
  EXPECT_EQ(again.find("TabStop"), std::string::npos) << again;
  EXPECT_EQ(again.find("Visible"), std::string::npos) << again;
}

TEST_F(LabelTest, LabelPropertiesSurviveSaveAndLoad) {
  TQRLabel& label = FixedLabel(10, 120);
  label.SetCaption("Keep");
  label.SetAlignment(taCenter);
  label.SetAutoStretch(true);
  label.SetWordWrap(false);
  label.SetTransparent(true);
  TQRMemo& memo = Add<TQRMemo>("Memo1");
  TStringList lines;
  lines.Add("first");
  lines.Add("second");
  memo.SetLines(&lines);
  // The text goes straight from writer to reader. The new form owns the loaded controls, so it has
  // to outlive the pointers taken from it.
  TObjectPtr<TForm> form = ReadForm(WriteForm(&Form()));
  auto* loaded = dynamic_cast<TQRLabel*>(form->FindComponent("Label1"));
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->Caption(), "Keep");
  EXPECT_EQ(loaded->Alignment(), taCenter);
  EXPECT_FALSE(loaded->AutoSize());
  EXPECT_TRUE(loaded->AutoStretch());
  EXPECT_FALSE(loaded->WordWrap());
  EXPECT_TRUE(loaded->Transparent());
  auto* loadedMemo = dynamic_cast<TQRMemo*>(form->FindComponent("Memo1"));
  ASSERT_NE(loadedMemo, nullptr);
  EXPECT_EQ(LinesOf(loadedMemo->Lines()), (std::vector<std::string>{"first", "second"}));
}

// --- printing ---------------------------------------------------------------

class LabelPrintTest : public LabelTest {
 protected:
  // Prints the label once with the band at (ofsX, ofsY) in a run.
  std::vector<ExportedLine> PrintOnce(TQRCustomLabel& label, Integer ofsX = 0, Integer ofsY = 0) {
    // The run is local, so each call begins a new one and returns only the lines of this single
    // print.
    ManualRun run(Report());
    label.Prepare();
    label.Print(ofsX, ofsY);
    label.Unprepare();
    return run.Export().lines;
  }
};

TEST_F(LabelPrintTest, ExportedPositionsFollowTheAlignment) {
  TQRLabel& label = FixedLabel(50, 200);
  label.SetCaption("Text");
  struct Case {
    TAlignment alignment;
    bool italic;
  };
  // The italic case is there for right alignment only, where a slanted text is set back by the
  // width of one blank.
  for (Case c : {Case{taLeftJustify, false}, Case{taRightJustify, false}, Case{taRightJustify, true},
                 Case{taCenter, false}}) {
    label.SetAlignment(c.alignment);
    label.Font()->SetStyle(c.italic ? TFontStyles{fsItalic} : TFontStyles{});
    std::vector<ExportedLine> lines;
    Extended left = 0, width = 0, space = 0;
    {
      ManualRun run(Report());
      // Read within the run, where the label's size is in the same unit as the exported positions.
      left = label.Size()->Left();
      width = label.Size()->Width();
      space = Report().TextWidth(label.Font(), " ");
      label.Prepare();
      label.Print(100, 300);
      label.Unprepare();
      lines = run.Export().lines;
    }
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, "Text");
    EXPECT_EQ(lines[0].Alignment, c.alignment);
    EXPECT_DOUBLE_EQ(static_cast<double>(lines[0].Y), 300.0);
    // X is the point the text is aligned to: its left edge, right edge or middle. With the band at
    // 100, a label at 20 and 500 wide gives 120, 620 or 370.
    Extended x = 100 + left;
    if (c.alignment == taRightJustify) x += width - (c.italic ? space : 0);
    if (c.alignment == taCenter) x += width * 0.5L;
    EXPECT_NEAR(static_cast<double>(lines[0].X), static_cast<double>(x), 1e-9) << c.alignment << c.italic;
  }
}

TEST_F(LabelPrintTest, FrameMovesTheTextInsideWhenAutoSizeIsOff) {
  TQRLabel& label = FixedLabel(0, 200, 40);
  label.SetCaption("Text");
  label.Frame()->SetDraw(TQRFrame::kTop, true);
  label.Frame()->SetDraw(TQRFrame::kLeft, true);
  label.Frame()->SetWidth(2);
  // The band is at (0, 0) and so is the label, which leaves the frame's inset as the whole
  // exported position.
  std::vector<ExportedLine> lines = PrintOnce(label);
  ASSERT_EQ(lines.size(), 1u);
  // 2 points are Round(2 / 72 * 254) = 7 tenths of a millimetre.
  EXPECT_DOUBLE_EQ(static_cast<double>(lines[0].X), 7.0);
  EXPECT_DOUBLE_EQ(static_cast<double>(lines[0].Y), 7.0);
}

TEST_F(LabelPrintTest, WithoutAutoStretchOnlyTheLinesThatFitPrint) {
  TQRMemo& memo = Add<TQRMemo>("Memo1");
  memo.SetAutoSize(false);
  TStringList lines;
  for (const char* line : {"one", "two", "three"}) lines.Add(line);
  memo.SetLines(&lines);
  // Room for exactly one line, so the second of the three is the first that may not print.
  memo.SetBounds(0, 0, 200, LineHeight(memo));
  EXPECT_EQ(ExportRecorder().Texts().size(), 0u);
  std::vector<ExportedLine> printed = PrintOnce(memo);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].Text, "one");
  EXPECT_EQ(memo.Caption(), "Memo1");
}

TEST_F(LabelPrintTest, OnPrintReplacesTheTextForOnePrint) {
  TQRLabel& label = FixedLabel(0, 300);
  label.SetCaption("Design");
  int calls = 0;
  // The handler gets the text by reference and changes it for this print. The count in the text
  // shows that it is called again for the second print.
  label.OnPrint = [&calls](TObject*, std::string& value) {
    ++calls;
    value = "Printed " + std::to_string(calls);
  };
  ManualRun run(Report());
  label.Prepare();
  label.Print(0, 0);
  // Checked between the two prints as well, so the caption must be back right after each and not
  // only after Unprepare.
  EXPECT_EQ(label.Caption(), "Design");
  label.Print(0, 100);
  label.Unprepare();
  EXPECT_EQ(run.Export().Texts(), (std::vector<std::string>{"Printed 1", "Printed 2"}));
  EXPECT_EQ(label.Caption(), "Design");
}

TEST_F(LabelPrintTest, ADisabledLabelPrintsNothing) {
  TQRLabel& label = FixedLabel(0, 300);
  label.SetCaption("Hidden");
  label.SetEnabled(false);
  // Print is still called; the label itself has to hold back its text.
  EXPECT_TRUE(PrintOnce(label).empty());
}

TEST_F(LabelPrintTest, TheTextLandsOnThePage) {
  TQRLabel& label = FixedLabel(0, 300, 30);
  label.SetCaption("Ink");
  label.Font()->SetSize(20);
  // Outside the block, because the page is rendered after the run has ended.
  TObjectPtr<TMetafile> page;
  {
    ManualRun run(Report(), false);
    label.Prepare();
    label.Print(254, 254);  // one inch from the corner: pixel 96 on a 96-dpi page
    label.Unprepare();
    run.Finish();
    page = run.Page(1);
  }
  ASSERT_TRUE(page);
  std::unique_ptr<TBitmap> bitmap = Render(*page, page->Width(), page->Height());
  auto [first, last] = InkExtent(*bitmap, TRect{0, 96, 400, 130});
  // The first letter may start a few pixels to the right of the label's edge because of the space
  // built into the glyph, hence a range and not exactly 96.
  EXPECT_GE(first, 96);
  EXPECT_LT(first, 100);
  EXPECT_GT(last, first + 20);
  // InkExtent gives -1 when it finds no ink, so the strip above the label must be empty.
  EXPECT_EQ(InkExtent(*bitmap, TRect{0, 0, 400, 95}).first, -1);
}

// --- design view ------------------------------------------------------------

TEST_F(LabelTest, DesignViewDrawsTheLinesByAlignment) {
  TQRLabel& label = FixedLabel(0, 200, 24);
  label.SetCaption("Text");
  std::unique_ptr<TBitmap> left = PaintControl(label);
  label.SetAlignment(taRightJustify);
  std::unique_ptr<TBitmap> right = PaintControl(label);
  // Inside the corner marks.
  const TRect inner{6, 3, 194, 21};
  // Both extents are measured in the same rectangle, so they can be compared directly.
  auto [leftFirst, leftLast] = InkExtent(*left, inner);
  auto [rightFirst, rightLast] = InkExtent(*right, inner);
  EXPECT_LT(leftFirst, 10);
  EXPECT_GT(rightLast, 185);
  // Equal widths show that the same text was only moved, not cut off or drawn differently.
  EXPECT_EQ(leftLast - leftFirst, rightLast - rightFirst);
}

}  // namespace
}  // namespace folian::test
