/*
 * Pins the string helpers to literal results, mostly at their edges. Positions count from 1, a
 * failed search gives 0, and positions or counts out of range are clipped or ignored without an
 * exception. The plain case functions treat only ASCII letters, while their Ansi counterparts also
 * handle accented ones.
 */
#include "platform/rtl/string_utils.h"

#include <gtest/gtest.h>

namespace {

TEST(StringUtils, CopyClipsOutOfRangeArguments) {
  EXPECT_EQ(Copy("Hello", 2, 3), "ell");
  // Index 0 is raised to 1 and the count stays whole, so two characters come back, not one.
  EXPECT_EQ(Copy("Hello", 0, 2), "He");
  EXPECT_EQ(Copy("Hello", 4, 100), "lo");
  EXPECT_EQ(Copy("Hello", 6, 1), "");
  EXPECT_EQ(Copy("Hello", 2, -1), "");
  // Index plus count exceeds the int range here, so the end cannot be found by a plain int
  // addition.
  EXPECT_EQ(Copy("Hello", 1, 0x7FFFFFFF), "Hello");
}

TEST(StringUtils, PosIsOneBased) {
  EXPECT_EQ(Pos("l", "Hello"), 3);
  EXPECT_EQ(Pos("lo", "Hello"), 4);
  EXPECT_EQ(Pos("z", "Hello"), 0);
  EXPECT_EQ(Pos("", "Hello"), 0);
  // The result counts from the start of the string, not from the offset where the search began.
  EXPECT_EQ(PosEx("l", "Hello", 4), 4);
  EXPECT_EQ(PosEx("l", "Hello", 6), 0);
  EXPECT_EQ(PosEx("l", "Hello", 0), 0);
}

TEST(StringUtils, DeleteAndInsert) {
  // Unlike Copy, Delete does nothing at index 0. A count that runs past the end removes the rest:
  // index 4 leaves "Hel".
  struct Case {
    int index, count;
    const char* expected;
  } deletes[] = {{2, 2, "Hlo"}, {0, 2, "Hello"}, {4, 100, "Hel"}, {6, 1, "Hello"}, {1, 0, "Hello"}, {1, -3, "Hello"}};
  for (const Case& c : deletes) {
    std::string s = "Hello";
    Delete(s, c.index, c.count);
    EXPECT_EQ(s, c.expected) << c.index << "," << c.count;
  }
  // Insert clips at both ends: 0 goes to the front and 100 to the back, so the text is never lost.
  struct InsertCase {
    int index;
    const char* expected;
  } inserts[] = {{3, "HeXYllo"}, {1, "XYHello"}, {0, "XYHello"}, {6, "HelloXY"}, {100, "HelloXY"}};
  for (const InsertCase& c : inserts) {
    std::string s = "Hello";
    Insert("XY", s, c.index);
    EXPECT_EQ(s, c.expected) << c.index;
  }
}

TEST(StringUtils, TrimRemovesSpacesAndControls) {
  EXPECT_EQ(Trim("  \t a b \r\n"), "a b");
  EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
  EXPECT_EQ(TrimRight("  a b  "), "  a b");
  EXPECT_EQ(Trim(" \x01 "), "");
  EXPECT_EQ(Trim("\u00E9"), "\u00E9");  // non-ASCII bytes are not blanks
}

TEST(StringUtils, CaseMapping) {
  EXPECT_EQ(UpperCase("abc \u00E9z"), "ABC \u00E9Z");
  EXPECT_EQ(LowerCase("ABC \u00C9Z"), "abc \u00C9z");
  EXPECT_EQ(AnsiUpperCase("abc \u00E9z"), "ABC \u00C9Z");
  EXPECT_EQ(AnsiLowerCase("\u00C4\u00D6\u00DC X"), "\u00E4\u00F6\u00FC x");
}

TEST(StringUtils, Comparisons) {
  EXPECT_LT(CompareText("abc", "ABD"), 0);
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
  EXPECT_GT(CompareText("b", "A"), 0);
  EXPECT_LT(CompareText("ab", "ABC"), 0);
  EXPECT_TRUE(SameText("Report", "REPORT"));
  EXPECT_FALSE(SameText("\u00E9", "\u00C9"));  // ASCII-only
  // By code, 'a' (97) follows 'B' (66); the next line ignores case and puts 'a' first.
  EXPECT_GT(CompareStr("a", "B"), 0);
  EXPECT_LT(AnsiCompareText("a", "B"), 0);
  EXPECT_EQ(AnsiCompareText("\u00E9t\u00E9", "\u00C9T\u00C9"), 0);
  EXPECT_TRUE(AnsiSameText("Stra\u00DFe", "STRA\u00DFE"));
  EXPECT_NE(AnsiCompareText("a", "ab"), 0);
}

TEST(StringUtils, IsValidIdent) {
  for (const char* good : {"a", "_", "Band1", "_x_2"}) EXPECT_TRUE(IsValidIdent(good)) << good;
  for (const char* bad : {"", "1a", "a b", "a.b", "a-b", "\u00E9"}) EXPECT_FALSE(IsValidIdent(bad)) << bad;
}

TEST(StringUtils, ReplaceAndQuote) {
  EXPECT_EQ(StringReplace("aXbXc", "x", "-", rfReplaceAll | rfIgnoreCase), "a-b-c");
  EXPECT_EQ(StringReplace("aXbXc", "X", "-", 0), "a-bXc");
  EXPECT_EQ(StringReplace("aXbXc", "x", "-", rfReplaceAll), "aXbXc");
  // The search goes on behind the inserted text. Searching it again would find a new "a" each time
  // and never finish.
  EXPECT_EQ(StringReplace("aaa", "a", "aa", rfReplaceAll), "aaaaaa");
  // An empty pattern matches nothing and leaves the text alone.
  EXPECT_EQ(StringReplace("abc", "", "-", rfReplaceAll), "abc");
  EXPECT_EQ(QuotedStr("it's"), "'it''s'");
  EXPECT_EQ(AnsiQuotedStr("say \"hi\"", '"'), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(StringOfChar('-', 3), "---");
  EXPECT_EQ(StringOfChar('-', -3), "");
}

}  // namespace
