/*
 * Checks the conversions between Windows-1252 bytes, UTF-8 and UTF-16. Text that does not fit the
 * code page gives an empty optional, while malformed Unicode on the way to or from UTF-16 is
 * replaced by U+FFFD.
 */
#include "platform/rtl/codepage.h"

#include <gtest/gtest.h>

namespace {

TEST(Codepage, EveryHighByteRoundTrips) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int b = 0; b < 256; ++b) {
    std::string byte(1, static_cast<char>(b));
    std::string utf8 = Cp1252ToUtf8(byte);
    EXPECT_TRUE(IsValidUtf8(utf8)) << b;
    std::optional<std::string> back = Utf8ToCp1252(utf8);
    // ASSERT leaves the test here, so an empty optional is not dereferenced below.
    ASSERT_TRUE(back.has_value()) << b;
    EXPECT_EQ(*back, byte) << b;
  }
}

TEST(Codepage, MapsTheDefinedAndUndefinedBytes) {
  struct Case {
    unsigned char byte;
    const char* utf8;
  } cases[] = {
      {0x80, "\u20AC"}, {0x82, "\u201A"}, {0x8A, "\u0160"}, {0x93, "\u201C"}, {0x99, "\u2122"},
      {0x9F, "\u0178"}, {0xA0, "\u00A0"}, {0xE9, "\u00E9"}, {0xFF, "\u00FF"},
      // The five undefined bytes become the C1 controls of the same number.
      {0x81, "\xC2\x81"}, {0x8D, "\xC2\x8D"}, {0x8F, "\xC2\x8F"}, {0x90, "\xC2\x90"}, {0x9D, "\xC2\x9D"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
}

TEST(Codepage, TextOutsideTheCodePageDoesNotFit) {
  // The literal is split before "5" because a hex escape swallows every hex digit after it, and
  // "\x805" would be one escape.
  EXPECT_EQ(Utf8ToCp1252("caf\u00E9 \u20AC5"), std::string("caf\xE9 \x80" "5"));
  EXPECT_FALSE(Utf8ToCp1252("\u6F22").has_value());
  EXPECT_FALSE(Utf8ToCp1252("a\u0100").has_value());  // Latin A with macron
  EXPECT_FALSE(Utf8ToCp1252("\xFF").has_value());       // not UTF-8 at all
  EXPECT_EQ(Utf8ToCp1252(""), std::string());
}

TEST(Codepage, Utf16RoundTripsIncludingSurrogatePairs) {
  std::string text = "a\u00E9\u20AC\U0001F600z";
  std::u16string wide = Utf8ToUtf16(text);
  EXPECT_EQ(wide, u"a\u00E9\u20AC\U0001F600z");
  // Five characters make six units, since U+1F600 lies above U+FFFF and takes a surrogate pair.
  EXPECT_EQ(wide.size(), 6u);
  EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Codepage, MalformedInputBecomesReplacementCharacters) {
  // These rows expect one U+FFFD per rejected byte, not per sequence: E2 82 gives two.
  struct Case {
    std::string utf8;
    std::u16string expected;
  } cases[] = {
      {"\xC0\xAF", u"\uFFFD\uFFFD"},           // overlong
      {"\xE2\x82", u"\uFFFD\uFFFD"},           // cut short
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"a\x80z", u"a\uFFFDz"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.expected);
    EXPECT_FALSE(IsValidUtf8(c.utf8));
    EXPECT_TRUE(IsValidUtf8(SanitizeUtf8(c.utf8)));
  }
  EXPECT_EQ(Utf16ToUtf8(std::u16string(u"x") + char16_t(0xD800) + u"y"), "x\uFFFDy");
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xDC00))), "\uFFFD");
}

}  // namespace
