// The layout behind the range output: what fits a rectangle, where it goes,
// and where the next rectangle continues.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "platform/richtext/rich_document.h"
#include "platform/richtext/rich_text_layout.h"
#include "tests/platform/richtext/rich_text_test_support.h"

namespace {

// Gives documents to TRichTextLayout and checks the lines and runs it returns, without painting. A
// request holds a rectangle in twips, 1440 to the inch, a resolution and a first character; the
// result is in pixels of that resolution and ends with NextChar. Passing each NextChar on as the
// next first character carries a text from one rectangle to the following. The fixture holds the
// document, builds the requests and checks the rules common to the calls, while the tests check
// the numbers of their own texts.
constexpr Integer kInch = 1440;

// Rounds to the nearest pixel: 720 twips are 48 pixels at 96 dpi and 300 at 600 dpi, and 100
// twips, 6.67 pixels, become 7.
Integer Pixels(Integer twips, Integer dpi = 96) { return static_cast<Integer>(std::llround(twips * dpi / 1440.0)); }

// The right edge of a run is its left edge plus the widths of its characters; a run does not store
// it.
Integer RunEnd(const TRichTextPlacedRun& run) {
  return run.X + std::accumulate(run.Advances.begin(), run.Advances.end(), Integer{0});
}

// Paragraphs of mixed formats, alignments, bullets, tabs, forced breaks,
// a word longer than any line, characters outside the basic plane and
// empty paragraphs.
std::string LongDocument() {
  std::string rtf = R"({\rtf1\ansi{\fonttbl{\f0 Arial;}{\f1 Times New Roman;}{\f2 Courier New;}})"
                    R"({\colortbl;\red200\green0\blue0;\red255\green255\blue0;})";
  const char* aligns[] = {"", "\\qc", "\\qr", "\\qj"};
  // The features repeat with different periods (4 for the alignment, 5 for bullets, 7 for indents,
  // 3 for fonts), so they meet in changing combinations.
  for (int i = 0; i < 24; ++i) {
    rtf += "\\pard";
    rtf += aligns[i % 4];
    if (i % 5 == 1) rtf += "{\\pntext\\'95\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'95}}\\li720\\fi-360";
    if (i % 7 == 3) rtf += "\\li1440\\ri720\\fi360";
    rtf += " \\f" + std::to_string(i % 3) + "\\fs" + std::to_string(16 + (i % 4) * 6) + " Paragraph " +
           std::to_string(i) + ": the quick brown fox \\b jumps\\b0  over the \\cf1 lazy\\cf0  dog\\tab again " +
           "\\i and \\highlight2 again\\highlight0\\i0 , with a few more words to wrap\\line after a break";
    // 300 letters offer no place to break, so the layout has to split the word itself.
    if (i == 9) rtf += " " + std::string(300, 'W');
    if (i == 14) rtf += " \\u-10179?\\u-8704?\\u-10179?\\u-8704? faces";
    rtf += "\\par";
    if (i % 6 == 5) rtf += "\\pard\\par";
  }
  return rtf + "}";
}

class RichTextLayoutTest : public ::testing::Test {
 protected:
  // Fonts can be measured once the Qt application exists, so it is made before any layout.
  void SetUp() override { EnsureGuiApplication(); }

  // LastChar is left at its default, which lets the range run to the end of the text; a test that
  // wants less sets it afterwards.
  TRichTextRangeRequest Request(const TRect& rect, Integer first, Integer dpi = 96) const {
    TRichTextRangeRequest request;
    request.DpiX = request.DpiY = dpi;
    request.Rect = rect;
    request.Page = {0, 0, 12240, 15840};
    request.FirstChar = first;
    return request;
  }

  // Checks one call's result: its lines follow each other without a gap
  // from `first`, each run shows exactly its characters of the document,
  // and every line but the first lies inside the rectangle.
  void CheckCall(const TRichTextRangeLayout& result, Integer first, const TRect& rect, Integer dpi = 96) {
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_FALSE(result.Lines.empty());
    EXPECT_EQ(result.Lines.front().FirstChar, first);
    for (std::size_t i = 0; i + 1 < result.Lines.size(); ++i)
      EXPECT_EQ(result.Lines[i].EndChar, result.Lines[i + 1].FirstChar);
    EXPECT_EQ(result.Lines.back().EndChar, result.NextChar);
    // The first line is left out because it is placed even when it is taller than the rectangle;
    // otherwise a low rectangle would take nothing and the text would never end.
    for (std::size_t i = 1; i < result.Lines.size(); ++i)
      EXPECT_LE(result.Lines[i].Top + result.Lines[i].Height, Pixels(rect.Bottom, dpi));
    for (const auto& run : result.Runs) {
      // There is one advance per UTF-16 unit while the text is UTF-8, so the units are counted
      // rather than the bytes.
      ASSERT_EQ(Utf8ToUnits(run.Text), run.Advances.size());
      if (run.FirstChar < 0) continue;  // a bullet
      EXPECT_EQ(run.Text, doc.TextRange(run.FirstChar, run.Length));
      EXPECT_GE(run.FirstChar, first);
      EXPECT_LE(run.FirstChar + run.Length, result.NextChar);
    }
  }

  static std::size_t Utf8ToUnits(const std::string& text) {
    std::size_t units = 0;
    // Continuation bytes count 0, a lead byte from 0xF0 on counts 2, any other 1: the three bytes
    // of a bullet give 1 and a four-byte character gives 2. The char must be unsigned, or bytes
    // above 0x7F would be negative and fail the comparison with 0xF0.
    for (unsigned char c : text) units += (c & 0xC0) != 0x80 ? (c >= 0xF0 ? 2 : 1) : 0;
    return units;
  }

  TRichTextDocument doc;
};

TEST_F(RichTextLayoutTest, ALongTextContinuesOverThreeRectanglesWithNothingLostOrRepeated) {
  doc.LoadFromBytes(LongDocument());
  TRichTextLayout layout(doc);
  const TRect rects[] = {
      {kInch, kInch, 5 * kInch, 3 * kInch},            // 4 x 2 inches
      {kInch / 2, 4 * kInch, 3 * kInch, 7 * kInch},    // narrower, elsewhere
      {kInch, kInch, 7 * kInch, 40 * kInch},           // the rest
  };
  // Counts for each position how many runs drew it, over all three rectangles. Bullets have no
  // position in the text and are skipped, since their -1 would index before the start.
  std::vector<int> covered(doc.TextLength(), 0);
  Integer next = 0;
  for (const auto& rect : rects) {
    TRichTextRangeLayout result = layout.Layout(Request(rect, next));
    CheckCall(result, next, rect);
    EXPECT_GT(result.NextChar, next);
    for (const auto& run : result.Runs)
      for (Integer i = run.FirstChar; run.FirstChar >= 0 && i < run.FirstChar + run.Length; ++i) ++covered[i];
    next = result.NextChar;
  }
  EXPECT_EQ(next, doc.TextLength());
  // Every character was drawn exactly once, except the blanks and breaks
  // that draw nothing.
  for (Integer i = 0; i < doc.TextLength(); ++i) {
    std::string ch = doc.TextRange(i, 1);
    bool blank = ch == " " || ch == "\t" || ch == "\n";
    if (!blank) {
      EXPECT_EQ(covered[i], 1) << "position " << i << " " << ch;
    }
    // Blanks and breaks may be drawn or left out, but they too must not come twice.
    EXPECT_LE(covered[i], 1) << "position " << i;
  }
}

TEST_F(RichTextLayoutTest, ALineTallerThanTheRectangleStillMakesProgress) {
  // \fs counts half points, so 144 is 72 points, or 96 pixels at 96 dpi, far more than the seven
  // pixels of the rectangle.
  doc.LoadFromBytes(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs144 Huge words that need several lines\par small\par})");
  TRichTextLayout layout(doc);
  const TRect tiny{0, 0, 3 * kInch, 100};  // about seven pixels high
  Integer next = 0;
  int calls = 0;
  while (next < doc.TextLength() && calls < 100) {
    TRichTextRangeLayout result = layout.Layout(Request(tiny, next));
    CheckCall(result, next, tiny);
    // No second line can fit, so each call returns exactly the one line that is placed regardless.
    ASSERT_EQ(result.Lines.size(), 1u);
    EXPECT_GT(result.Lines.front().Height, Pixels(100));
    ASSERT_GT(result.NextChar, next);
    next = result.NextChar;
    ++calls;
  }
  EXPECT_EQ(next, doc.TextLength());
  EXPECT_GT(calls, 2);
}

TEST_F(RichTextLayoutTest, IndentsBulletsAndAlignmentPlaceTheLines) {
  doc.LoadFromBytes(
      R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs20)"
      R"(\pard{\pntext\'95\tab}{\*\pn\pnlvlblt{\pntxtb\'95}}\li1440\fi-720 bulleted text that is long enough to wrap onto a second line of the paragraph\par)"
      R"(\pard\qr\ri720 right aligned\par\pard\qc centred\par)"
      R"(\pard\qj justified text that is long enough to wrap onto a second line and more words\par})");
  TRichTextLayout layout(doc);
  const TRect rect{kInch, 0, 4 * kInch, 10 * kInch};
  const Integer left = Pixels(rect.Left), right = Pixels(rect.Right);
  TRichTextRangeLayout result = layout.Layout(Request(rect, 0));
  CheckCall(result, 0, rect);
  EXPECT_EQ(result.NextChar, doc.TextLength());

  // Runs do not name their line, so they are matched by the baseline, which differs from line to
  // line within a rectangle.
  auto runsOfLine = [&](const TRichTextPlacedLine& line) {
    std::vector<TRichTextPlacedRun> runs;
    for (const auto& run : result.Runs)
      if (run.Baseline == line.Baseline) runs.push_back(run);
    return runs;
  };
  // The bullet stands at the first-line indent, the text hangs at the left indent.
  auto first = runsOfLine(result.Lines[0]);
  ASSERT_GE(first.size(), 2u);
  EXPECT_EQ(first[0].FirstChar, -1);
  EXPECT_EQ(first[0].Text, "\u2022");
  // The rectangle starts at 96 pixels; the bullet is 48 further in, at 144, and the text 96
  // further in, at 192.
  EXPECT_EQ(first[0].X, left + Pixels(1440 - 720));
  EXPECT_EQ(first[1].X, left + Pixels(1440));
  EXPECT_EQ(runsOfLine(result.Lines[1]).front().X, left + Pixels(1440));

  auto lineStarting = [&](const std::string& text) {
    for (const auto& line : result.Lines)
      if (doc.TextRange(line.FirstChar, static_cast<int>(text.size())) == text) return runsOfLine(line);
    // The failure is recorded and an empty list returned, which is why callers check for empty
    // before they use front or back.
    ADD_FAILURE() << "no line starts with " << text;
    return std::vector<TRichTextPlacedRun>{};
  };
  auto rightRuns = lineStarting("right aligned");
  ASSERT_FALSE(rightRuns.empty());
  // The rectangle ends at 384 pixels and the right indent takes 48, so the text ends at 336.
  EXPECT_EQ(RunEnd(rightRuns.back()), right - Pixels(720));
  auto centreRuns = lineStarting("centred");
  ASSERT_FALSE(centreRuns.empty());
  // The free space on both sides must be equal; an odd number of spare pixels cannot be halved,
  // hence the tolerance of 1.
  EXPECT_NEAR(centreRuns.front().X - left, right - RunEnd(centreRuns.back()), 1);
  auto justified = lineStarting("justified");
  ASSERT_FALSE(justified.empty());
  EXPECT_EQ(justified.front().X, left);
  EXPECT_EQ(RunEnd(justified.back()), right);
  // The last line of a justified paragraph stays ragged.
  auto last = runsOfLine(result.Lines.back());
  EXPECT_LT(RunEnd(last.back()), right);
}

TEST_F(RichTextLayoutTest, TabsLineBreaksAndTheEndOfTheRange) {
  doc.LoadFromBytes(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs20 a\tab b\line second line\par third\par})");
  TRichTextLayout layout(doc);
  const TRect rect{0, 0, 6 * kInch, 10 * kInch};
  TRichTextRangeLayout result = layout.Layout(Request(rect, 0));
  ASSERT_EQ(result.Lines.size(), 3u);
  ASSERT_GE(result.Runs.size(), 2u);
  // The tab gives no run of its own, so "b" follows "a" directly in the list and the tab shows in
  // its X.
  EXPECT_EQ(result.Runs[1].Text, "b");
  EXPECT_EQ(result.Runs[1].X, Pixels(720));  // the first default tab stop
  EXPECT_EQ(result.Lines[0].EndChar, 4);      // "a", tab, "b", line break

  TRichTextRangeRequest cut = Request(rect, 0);
  // The end is exclusive. The second line starts at 4, so "second" takes 4 to 9 and the range
  // stops before the blank at 10, in the middle of a line.
  cut.LastChar = 10;
  TRichTextRangeLayout partial = layout.Layout(cut);
  EXPECT_EQ(partial.NextChar, 10);
  for (const auto& run : partial.Runs) EXPECT_LE(run.FirstChar + run.Length, 10);

  // Starting at the end is allowed: it gives no lines and returns the same position.
  TRichTextRangeLayout pastEnd = layout.Layout(Request(rect, doc.TextLength()));
  EXPECT_TRUE(pastEnd.Lines.empty());
  EXPECT_EQ(pastEnd.NextChar, doc.TextLength());
}

TEST_F(RichTextLayoutTest, ScalesWithTheTargetResolution) {
  doc.LoadFromBytes(R"({\rtf1{\fonttbl{\f0 Arial;}}\f0\fs24 Twelve points at any resolution\par})");
  TRichTextLayout layout(doc);
  const TRect rect{kInch, kInch, 7 * kInch, 3 * kInch};
  TRichTextRangeLayout screen = layout.Layout(Request(rect, 0, 96));
  TRichTextRangeLayout printer = layout.Layout(Request(rect, 0, 600));
  ASSERT_FALSE(screen.Runs.empty());
  ASSERT_FALSE(printer.Runs.empty());
  // 12 points are a sixth of an inch: 96 / 6 = 16 pixels on the screen and 600 / 6 = 100 on the
  // printer.
  EXPECT_EQ(screen.Runs[0].FontHeight, 16);
  EXPECT_EQ(printer.Runs[0].FontHeight, 100);
  EXPECT_EQ(screen.Runs[0].X, 96);
  EXPECT_EQ(printer.Runs[0].X, 600);
  // The left edge is taken off so that widths are compared. They should differ by 600 / 96 = 6.25,
  // but advances are whole pixels and the rounding weighs more at 96 dpi, hence the tolerance.
  double ratio = double(RunEnd(printer.Runs.back()) - 600) / (RunEnd(screen.Runs.back()) - 96);
  EXPECT_NEAR(ratio, 600.0 / 96, 0.4);
}

TEST_F(RichTextLayoutTest, FollowsChangesOfTheDocumentAndSurvivesRelease) {
  doc.SetPlainText("before");
  TRichTextLayout layout(doc);
  const TRect rect{0, 0, 6 * kInch, kInch};
  EXPECT_EQ(layout.Layout(Request(rect, 0)).Runs.at(0).Text, "before");
  // The same layout object is asked again, so it has to notice that the document has changed since
  // the last call.
  doc.ReplaceText(0, 6, "after the edit");
  EXPECT_EQ(layout.Layout(Request(rect, 0)).Runs.at(0).Text, "after the edit");
  TRichTextCharFormat big;
  big.Size = 30;
  // cmSize restricts the change to the size, so the other fields of big are ignored. The first run
  // now ends where the format does, after "after", and 30 points are 40 pixels high.
  doc.SetCharFormat(0, 5, big, cmSize);
  TRichTextRangeLayout formatted = layout.Layout(Request(rect, 0));
  EXPECT_EQ(formatted.Runs.at(0).Text, "after");
  EXPECT_EQ(formatted.Runs.at(0).FontHeight, 40);
  // After a release the layout must build its data again from the document and come to the same
  // result.
  layout.Release();
  TRichTextRangeLayout again = layout.Layout(Request(rect, 0));
  EXPECT_EQ(again.Runs.size(), formatted.Runs.size());
  EXPECT_EQ(again.NextChar, formatted.NextChar);
}

}  // namespace
