/*
 * Compares the full output of Format with literal text for numbers, strings, pointers, argument
 * selection, settings and rejected input. Arguments travel in a braced list of TVarRec values, so
 * the C++ type of each literal decides which directives accept it. The expected texts rely on '.'
 * and ',' as the global separators, which one test changes for itself. Bad input must raise
 * EConvertError instead of giving partial text.
 */
#include "platform/rtl/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/rtl/exceptions.h"

namespace {

TEST(Format, Integers) {
  EXPECT_EQ(Format("%d", {42}), "42");
  EXPECT_EQ(Format("%5d|", {42}), "   42|");
  EXPECT_EQ(Format("%-5d|", {42}), "42   |");
  // Precision is a minimum number of digits and the sign is not counted, so 42 is filled to 0042
  // and the minus comes on top.
  EXPECT_EQ(Format("%.4d", {-42}), "-0042");
  EXPECT_EQ(Format("%D", {7}), "7");
  // The lowest Int64 has no positive counterpart, so negating it before conversion would overflow.
  EXPECT_EQ(Format("%d", {std::numeric_limits<Int64>::min()}), "-9223372036854775808");
  // The argument is a 32-bit int, so -1 read as unsigned is 2^32 - 1. The Int64 case below gives
  // sixteen hex digits for the same value.
  EXPECT_EQ(Format("%u", {-1}), "4294967295");
  EXPECT_EQ(Format("%x %X", {255, 255}), "FF FF");
  EXPECT_EQ(Format("%.4x", {255}), "00FF");
  EXPECT_EQ(Format("%x", {-1}), "FFFFFFFF");
  EXPECT_EQ(Format("%x", {Int64{-1}}), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(Format("%d", {std::size_t{3}}), "3");
}

TEST(Format, Strings) {
  EXPECT_EQ(Format("%s and %S", {"abc", std::string("def")}), "abc and def");
  EXPECT_EQ(Format("[%5s][%-5s]", {"ab", "ab"}), "[   ab][ab   ]");
  EXPECT_EQ(Format("%.2s", {"abcdef"}), "ab");
  EXPECT_EQ(Format("%s", {'c'}), "c");
  EXPECT_EQ(Format("[%4s]", {"\u00E9"}), "[   \u00E9]");  // width counts characters
  EXPECT_EQ(Format("%.1s", {"\u00E9x"}), "");            // never half a character
  EXPECT_EQ(Format("%s", {"100%"}), "100%");
  EXPECT_EQ(Format("%s", {"%d"}), "%d");  // arguments are never formats
}

TEST(Format, Floats) {
  EXPECT_EQ(Format("%f", {1.5}), "1.50");
  EXPECT_EQ(Format("%.3f", {2.0}), "2.000");
  // Halves round away from zero: 2.5 gives 3, where rounding to even would give 2.
  EXPECT_EQ(Format("%.0f", {2.5}), "3");
  EXPECT_EQ(Format("%8.2f|", {3.14159}), "    3.14|");
  EXPECT_EQ(Format("%e", {1234.5}), "1.23450000000000E+003");
  // Here precision counts all significant digits, so 3 means one before the point and two after
  // it.
  EXPECT_EQ(Format("%.3e", {1234.5}), "1.23E+003");
  EXPECT_EQ(Format("%g", {0.5}), "0.5");
  EXPECT_EQ(Format("%g", {1234567.0}), "1234567");
  EXPECT_EQ(Format("%n", {1234567.891}), "1,234,567.89");
  EXPECT_EQ(Format("%.0n", {1234567.891}), "1,234,568");
  EXPECT_EQ(Format("%m", {-1234.5}), "($1,234.50)");
  EXPECT_EQ(Format("%.1m", {1.25}), "$1.3");
  EXPECT_EQ(Format("%f", {1.5f}), "1.50");
}

TEST(Format, IndexesAndStars) {
  EXPECT_EQ(Format("%1:s %0:s", {"a", "b"}), "b a");
  // An index also moves the position for what follows: after %0:s the plain %s takes argument 1.
  EXPECT_EQ(Format("%0:s %s %0:s", {"a", "b"}), "a b a");
  EXPECT_EQ(Format("%*d|", {5, 42}), "   42|");
  EXPECT_EQ(Format("%-*d|", {4, 7}), "7   |");
  // A negative width from the list means left alignment, so -4 pads 7 on the right to four
  // characters.
  EXPECT_EQ(Format("%*d|", {-4, 7}), "7   |");
  EXPECT_EQ(Format("%.*f", {1, 2.25}), "2.3");
  EXPECT_EQ(Format("%*.*f|", {6, 1, 2.25}), "   2.3|");
  EXPECT_EQ(Format("100%%", {}), "100%");
  EXPECT_EQ(Format("no directives", {}), "no directives");
}

TEST(Format, Pointer) {
  EXPECT_EQ(Format("%p", {reinterpret_cast<const void*>(0x1234)}), "0000000000001234");
  EXPECT_EQ(Format("%p", {nullptr}), "0000000000000000");
}

TEST(Format, SettingsAndArgumentLists) {
  TFormatSettingsScope scope;
  DecimalSeparator = ',';
  ThousandSeparator = '.';
  // The other tests expect the default separators, so the two assignments above must not outlast
  // this test.
  EXPECT_EQ(Format("%.2f %n", {1.5, 1234.5}), "1,50 1.234,50");
  std::vector<TVarRec> args = {TVarRec(1), TVarRec("x")};
  EXPECT_EQ(Format("%d%s", args, TFormatSettings{}), "1x");
}

TEST(Format, BadFormatsRaise) {
  struct Case {
    const char* format;
    std::vector<TVarRec> args;
  };
  std::vector<Case> cases;
  cases.push_back({"%d", {"x"}});
  cases.push_back({"%s", {1}});
  cases.push_back({"%d", {1.5}});
  cases.push_back({"%f", {1}});  // an integer is not a floating argument
  cases.push_back({"%x", {2.0}});
  cases.push_back({"%d", {}});
  cases.push_back({"%d %d", {1}});
  cases.push_back({"abc %", {1}});
  cases.push_back({"%q", {1}});
  cases.push_back({"%5", {1}});
  cases.push_back({"%p", {1}});
  cases.push_back({"%*d", {"x", 1}});
  cases.push_back({"%2:d", {1}});
  cases.push_back({"%99999999d", {1}});
  cases.push_back({"%.99999999f", {1.0}});
  cases.push_back({"%1:", {1}});
  cases.push_back({"%-", {1}});
  // The argument types are right here; the width taken from the list is refused for its size, like
  // the literal ones above.
  cases.push_back({"%*d", {1000000, 1}});
  for (const Case& c : cases) EXPECT_THROW(Format(c.format, c.args), EConvertError) << c.format;
  try {
    Format("Count: %d", {"x"});
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Format 'Count: %d' invalid or incompatible with argument");
  }
}

}  // namespace
