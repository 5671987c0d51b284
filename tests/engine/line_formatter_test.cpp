/*
 * Breaks paragraphs into lines under a table of texts, limits and flags, and compares the complete
 * list of lines each time. The table measures text with a fake rule of 10 units per character, so
 * expected breaks can be worked out by counting. Separate tests check the splitting into words
 * that end in their break character, and repeat the limit check with measurements from a real
 * device context and font.
 */
#include "engine/printables/line_formatter.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/graphics/device_context.h"
#include "platform/graphics/font.h"
#include "platform/graphics/screen_metrics.h"
#include "tests/support/param_names.h"

namespace {

// Ten units per character (not per byte), so the rules show without fonts.
Integer TenPerCharacter(std::string_view text) {
  Integer characters = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 and they are
  // not counted. "\xC3\xA4" is two bytes but one character, 10 units wide.
  for (char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters * 10;
}

std::vector<std::string> Format(std::string_view text, Integer limit, bool wordWrap = true, bool autoSize = false) {
  std::vector<std::string> lines;
  // The rules take autoSize, wordWrap, limit in that order, unlike this helper's own parameters;
  // swapping the two flags would still compile.
  FormatParagraph(text, TLineFormatRules{autoSize, wordWrap, limit}, TenPerCharacter, lines);
  return lines;
}

using Lines = std::vector<std::string>;

struct FormatCase {
  const char* name;
  const char* text;
  Integer limit;
  bool wordWrap;
  bool autoSize;
  Lines expected;
};

class LineFormatterCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(LineFormatterCases, GivesTheExpectedLines) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Format(c.text, c.limit, c.wordWrap, c.autoSize), c.expected) << c.name;
}

// Whole words may fill the limit exactly: "aaa bbb " is 8 characters, 80 units, and stays on one
// line at limit 80. A long word cut at the start of a line must stay strictly narrower: at 40,
// "abcdefghij" leaves "abc" (30), not "abcd" (40). Cut after other text, it may again reach the
// limit, as "abcde" does at 50.
INSTANTIATE_TEST_SUITE_P(
    Table, LineFormatterCases,
    ::testing::Values(
        FormatCase{"TwoWordsFitThenWrap", "aaa bbb ccc", 80, true, false, {"aaa bbb ", "ccc"}},
        FormatCase{"WithoutWordWrapOnlyTheFirstLine", "aaa bbb ccc", 80, false, false, {"aaa bbb "}},
        FormatCase{"EverythingFits", "aaa bbb", 200, true, false, {"aaa bbb"}},
        FormatCase{"TrailingSpaceIsKept", "aaa ", 200, true, false, {"aaa "}},
        FormatCase{"CarriageReturnLineFeedEndsWithAnEmptyLine", "ab\r\n", 200, true, false, {"ab", ""}},
        FormatCase{"LineFeedAloneIsDropped", "a\nb", 200, true, false, {"ab"}},
        FormatCase{"EachCarriageReturnEndsALine", "a\rb\r\rc", 200, true, false, {"a", "b", "", "c"}},
        FormatCase{"EmptyParagraphIsOneEmptyLine", "", 200, true, false, {""}},
        FormatCase{"HyphenBreaksAfterItself", "well-known", 60, true, false, {"well-", "known"}},
        FormatCase{"SpacesBreakToo", "a  b", 20, true, false, {"a ", " b"}},
        FormatCase{"LongWordAtLineStartKeepsWhatIsStrictlyNarrower", "abcdefghij xy", 45, true, false,
                   {"abcd", "xy"}},
        FormatCase{"StrictlyNarrowerAtTheExactWidth", "abcdefghij", 40, true, false, {"abc", ""}},
        FormatCase{"LongWordAfterTextIsCutToFitOnItsOwnLine", "ab abcdefghij cd", 50, true, false,
                   {"ab ", "abcde", "cd"}},
        FormatCase{"WithoutWordWrapALongFirstWordIsCut", "abcdefghij kl", 45, false, false, {"abcd"}},
        FormatCase{"ZeroWidthTurnsEveryWordIntoAnEmptyLine", "aa bb", 0, true, false, {"", "", ""}},
        FormatCase{"AutoSizeKeepsWholeParagraphs", "one\rtwo words", 10, true, true, {"one", "two words"}},
        FormatCase{"AutoSizeKeepsOtherControlCharactersInTheLine", "a\tb\x01", 10, true, true, {"a\tb\x01"}},
        FormatCase{"AutoSizeDropsLineFeeds", "a\nb", 10, true, true, {"ab"}},
        FormatCase{"CharactersAreNeverSplit", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", 25, true, false,
                   {"\xC3\xA4\xC3\xA4", ""}}),
    folian::test::RowNamedBy<&FormatCase::name>());

// An empty text has no words, yet the table expects one empty line for an empty paragraph.
TEST(LineFormatterWords, WordsKeepTheirBreakCharacter) {
  EXPECT_EQ(SplitIntoWords("well-known text"), (Lines{"well-", "known ", "text"}));
  EXPECT_EQ(SplitIntoWords("a\rb"), (Lines{"a\r", "b"}));
  EXPECT_TRUE(SplitIntoWords("").empty());
}

// The same rules with the Arial-metric font the project pins.
TEST(LineFormatterFont, BreaksAtTheMeasuredWidthOfLiberationSans) {
  SetScreenPixelsPerInch(96);
  std::unique_ptr<TDeviceContext> dc = CreateScreenCompatibleDC();
  TFont font;
  font.SetName("Arial");
  font.SetSize(10);
  dc->SelectFont(font.Handle());
  auto measure = [&dc](std::string_view text) { return dc->GetTextExtent(text).cx; };
  // The limits below are this width and one less, so a different measurement must stop the test
  // here.
  ASSERT_EQ(measure("Hello World"), 66);
  auto format = [&](Integer limit) {
    Lines lines;
    FormatParagraph("Hello World", TLineFormatRules{false, true, limit}, measure, lines);
    return lines;
  };
  // A text exactly as wide as the limit still fits; one unit less moves the second word down.
  EXPECT_EQ(format(66), (Lines{"Hello World"}));
  EXPECT_EQ(format(65), (Lines{"Hello ", "World"}));
  SetScreenPixelsPerInch(0);
}

}  // namespace
