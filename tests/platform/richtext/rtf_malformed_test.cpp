// Malformed rich text: the reader must neither crash nor hang, must stay
// within its bounds, and must keep the text it could read.
#include <gtest/gtest.h>

#include "platform/richtext/rtf_reader.h"
#include "platform/richtext/rtf_writer.h"
#include "tests/platform/richtext/rich_text_test_support.h"
#include "tests/support/param_names.h"

namespace {

using namespace std::string_literals;

// Feeds damaged and excessive input to ReadRichText and compares the text that survives. TextOf
// flattens the content to one string with "|" between paragraphs, and Repeat builds the oversized
// inputs. The table cases read with the default limits and also send the result through
// WriteRichText and back. The limit tests pass a TRtfReadLimits with one small bound, so the exact
// point where reading stops can be counted by hand.
std::string TextOf(const TRichTextContent& content) {
  std::string text;
  for (const auto& paragraph : content) {
    if (&paragraph != &content.front()) text += "|";
    for (const auto& run : paragraph.Runs) text += run.Text;
  }
  return text;
}

std::string Repeat(const std::string& piece, int count) {
  std::string out;
  out.reserve(piece.size() * count);
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

struct TMalformedCase {
  const char* Name;
  std::string Rtf;
  std::string Text;  // the text kept, paragraphs joined by "|"
};

const TMalformedCase kMalformed[] = {
    {"UnclosedGroups", R"({\rtf1 abc {\b bold {\i deeper)", "abc bold deeper"},
    {"TextAfterTheDocumentIsIgnored", R"({\rtf1 abc}} more})", "abc"},
    {"StrayClosingBeforeTheDocument", R"(}}{\rtf1 abc})", "abc"},
    {"CutInsideHexEscape", R"({\rtf1 a\'4)", "a"},
    {"BadHexDigits", R"({\rtf1 a\'zzb})", "azzb"},
    {"CutAfterBackslash", "{\\rtf1 a\\", "a"},
    {"CutInsideUnicodeSkip", R"({\rtf1\uc3 a\u65)", "aA"},
    {"BinaryLongerThanTheInput", R"({\rtf1 a\bin999999999 xyz})", "a"},
    {"NegativeBinaryLength", R"({\rtf1 a\bin-5 b})", "ab"},
    {"HugeParameters",
     R"({\rtf1\fs99999999999999 x\li-99999999999 y\uc999999999\u66 abcdefghijk\cf2147483647 z\f-2147483648 w})",
     "xyBijkzw"},
    {"UnknownCodePage", R"({\rtf1\ansi\ansicpg99999 caf\'e9})", "caf\xC3\xA9"},
    {"CodePageZero", R"({\rtf1\ansicpg0 \'e9})", "\xC3\xA9"},
    {"ColourAndFontIndexesOutOfRange", R"({\rtf1{\colortbl;\red1;}\cf99\cb-1\highlight5\f42 text})", "text"},
    {"StarredWordAtTheTopLevel", R"({\rtf1\*\foo text})", "text"},
    {"DestinationWordAtTheTopLevel", R"({\rtf1\fonttbl text})", "text"},
    {"OverlongControlWord", "{\\rtf1\\" + std::string(5000, 'a') + " text}", "text"},
    {"ControlCharactersAndNuls", "{\\rtf1 a\0b\x01\x1f" "c\\u0 \\u13 d}"s, "abcd"},
    {"LoneSurrogates", R"({\rtf1\uc0\u-10179 a\u-8704 b})", "\xEF\xBF\xBD" "a\xEF\xBF\xBD" "b"},
    {"SurrogatePairSplitByFormat", R"({\rtf1\u-10179?\b\u-8704?})", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    {"ParagraphInsideDestinations", R"({\rtf1{\fonttbl{\f0 A\par rial;}}{\pntext 1.\par}x\par})", "1.x"},
    {"GarbageNotRichText", "\xFF\xFE\x00{{{\\\\\\"s, "\\"},
};

class RtfMalformed : public ::testing::TestWithParam<TMalformedCase> {};

TEST_P(RtfMalformed, KeepsTheTextItCouldRead) {
  TRichTextContent content = ReadRichText(GetParam().Rtf, TRichTextCharFormat{});
  EXPECT_EQ(TextOf(content), GetParam().Text) << DumpContent(content);
  // Whatever was salvaged must be a regular document: written out and read again, it has to
  // compare equal.
  EXPECT_TRUE(ReadRichText(WriteRichText(content), TRichTextCharFormat{}) == content);
}

// The Name of each row becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Inputs, RtfMalformed, ::testing::ValuesIn(kMalformed),
                         folian::test::RowNamedBy<&TMalformedCase::Name>());

TEST(RtfLimits, GroupsBeyondTheDepthLimitAreSkippedWhole) {
  // Far beyond the default limit, so "lost" is dropped. The reader must still match the closing
  // braces of the skipped groups, or " after" would be lost with them.
  const int depth = 200000;
  std::string rtf = "{\\rtf1 before" + Repeat("{", depth) + "lost" + Repeat("}", depth) + " after}";
  EXPECT_EQ(TextOf(ReadRichText(rtf, TRichTextCharFormat{})), "before after");

  TRtfReadLimits limits;
  // The outer group is level 1, so b, c and d are at levels 2 to 4 and e at level 5 is skipped.
  // Reading goes on with f.
  limits.MaxDepth = 4;
  EXPECT_EQ(TextOf(ReadRichText(R"({\rtf1 a{b{c{d{e}}}}f})", TRichTextCharFormat{}, limits)), "abcdf");
}

TEST(RtfLimits, ReadingStopsAfterTheGroupLimitKeepingEarlierText) {
  TRtfReadLimits limits;
  limits.MaxGroups = 1000;
  std::string rtf = "{\\rtf1 before" + Repeat("{x}", 5000) + "after}";
  std::string text = TextOf(ReadRichText(rtf, TRichTextCharFormat{}, limits));
  // The outer group counts as the first of the 1000, which leaves 999 groups with an x. Reading
  // ends there, so "after" does not appear.
  EXPECT_EQ(text, "before" + std::string(999, 'x'));
}

TEST(RtfLimits, TextBeyondTheLimitIsCutOff) {
  TRtfReadLimits limits;
  limits.MaxTextUnits = 10;
  std::string text = TextOf(ReadRichText(R"({\rtf1 abcdef\par ghijklmnop})", TRichTextCharFormat{}, limits));
  // Six characters of the first paragraph and four of the second make up the 10. The paragraph
  // break itself is not counted.
  EXPECT_EQ(text, "abcdef|ghij");
}

TEST(RtfLimits, ManyFontsAndCodePagesStayBounded) {
  std::string table;
  for (int i = 0; i < 10000; ++i)
    table += "{\\f" + std::to_string(i) + "\\fcharset" + std::to_string(i % 256) + " F" + std::to_string(i) + ";}";
  std::string body;
  // The body keeps switching code page and font. The font numbers go up to 299 * 37 = 11063, so
  // from i = 271 on they name fonts the table does not have.
  for (int i = 0; i < 300; ++i) body += "\\ansicpg" + std::to_string(1000 + i) + "\\f" + std::to_string(i * 37) + " \\'e9";
  TRichTextContent content = ReadRichText("{\\rtf1{\\fonttbl" + table + "}" + body + "}", TRichTextCharFormat{});
  // There is no \par in the body, so one paragraph is expected. Its characters are not checked, as
  // they depend on which code page each byte is read with.
  ASSERT_EQ(content.size(), 1u);
  EXPECT_FALSE(content[0].Runs.empty());
}

}  // namespace
