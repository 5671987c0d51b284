/*
 * Pins how integers and floating-point numbers are turned into text and back. Tables of inputs and
 * results run through the converters; bad text raises EConvertError, or gives the caller's default
 * in the Def variants. Separators and currency forms come from global settings, which
 * TFormatSettingsScope restores at the end of a test, unless a TFormatSettings object is passed in
 * their place.
 */
#include "platform/rtl/convert.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "platform/rtl/exceptions.h"

namespace {

TEST(Convert, IntToStrAndHex) {
  EXPECT_EQ(IntToStr(-5), "-5");
  EXPECT_EQ(IntToStr(std::numeric_limits<Int64>::min()), "-9223372036854775808");
  EXPECT_EQ(IntToHex(255, 4), "00FF");
  EXPECT_EQ(IntToHex(255, 1), "FF");
  // The second argument is a minimum width. A negative value prints as two's complement in the
  // width of its own type, so -1 gives eight digits as an Integer and sixteen as an Int64.
  EXPECT_EQ(IntToHex(-1, 1), "FFFFFFFF");
  EXPECT_EQ(IntToHex(Int64{-1}, 1), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(IntToHex(static_cast<Integer>(0x8000000F), 8), "8000000F");
  EXPECT_EQ(IntToHex(0, 0), "0");
}

TEST(Convert, StrToIntAcceptsDecimalAndBothHexForms) {
  // Hex text may use all 32 bits and is then read as signed, so $FFFFFFFF is -1, while decimal
  // text stops at 2147483647. The lowest value is spelled -2147483647 - 1 because 2147483648 does
  // not fit an int.
  struct Case {
    const char* text;
    Integer value;
  } cases[] = {{"123", 123},        {"-45", -45},          {"+7", 7},
               {"  12", 12},        {"$FF", 255},          {"$ff", 255},
               {"0x1A", 26},        {"0XFF", 255},         {"-$10", -16},
               {"$FFFFFFFF", -1},   {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
               {"007", 7}};
  for (const Case& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(Convert, StrToIntRejectsEverythingElse) {
  // Leading blanks pass in the table above, but a trailing one ("12 ") is refused. The range rows
  // sit one step outside: 2147483648, -2147483649 and the 33-bit $100000000.
  for (const char* text : {"", " ", "12 ", "1.5", "abc", "2147483648", "-2147483649", "$", "0x", "$100000000",
                           "--1", "1e3", "+", "12a"}) {
    EXPECT_THROW(StrToInt(text), EConvertError) << text;
    EXPECT_EQ(StrToIntDef(text, 77), 77) << text;
  }
  try {
    StrToInt("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
}

TEST(Convert, StrToInt64UsesTheFullRange) {
  EXPECT_EQ(StrToInt64("9223372036854775807"), std::numeric_limits<Int64>::max());
  EXPECT_EQ(StrToInt64("-9223372036854775808"), std::numeric_limits<Int64>::min());
  EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
  EXPECT_EQ(StrToInt64("3000000000"), 3000000000);
  EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
  EXPECT_THROW(StrToInt64("$10000000000000000"), EConvertError);
  EXPECT_EQ(StrToInt64Def("x", -2), -2);
}

TEST(Convert, StrToFloat) {
  // Blanks are allowed on both sides here, unlike in StrToInt. Digits may be missing before or
  // after the point (".5", "5.") but not on both sides, so "." is among the refused texts below.
  // The comparison is exact, so 0.01L must be rounded to the nearest Extended.
  struct Case {
    const char* text;
    Extended value;
  } cases[] = {{"1.5", 1.5L}, {" -2.25 ", -2.25L}, {"1e3", 1000}, {"1E-2", 0.01L}, {".5", 0.5L},
               {"5.", 5},     {"+3", 3},          {"0", 0},      {"12345678901234567890", 12345678901234567890.0L}};
  for (const Case& c : cases) EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
  for (const char* text : {"", " ", "1,5", "abc", "1e", "e5", "1.2.3", "--1", "1 2", "INF", "NAN", "0x10", "1e99999",
                           "$5", "."}) {
    EXPECT_THROW(StrToFloat(text), EConvertError) << text;
  }
  try {
    StrToFloat("1,5");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'1,5' is not a valid floating point value");
  }
}

TEST(Convert, StrToFloatFollowsTheDecimalSeparator) {
  TFormatSettingsScope scope;
  DecimalSeparator = ',';
  EXPECT_EQ(StrToFloat("1,5"), 1.5L);
  EXPECT_THROW(StrToFloat("1.5"), EConvertError);
  EXPECT_EQ(StrToFloatDef("1.5", -1), -1);
  // A default-constructed object still has the point, even while the global separator is a comma.
  TFormatSettings invariant;
  EXPECT_EQ(StrToFloat("1.5", invariant), 1.5L);
}

TEST(Convert, FloatToStrUsesFifteenDigitsAndTheShortestForm) {
  // Fifteen digits hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and prints as
  // 0.3. The plain form holds up to fifteen integer digits, so 123456789012345 stays plain and
  // 1e15 becomes 1E15. At the small end 0.0001 is still plain and 0.00001 becomes 1E-5.
  struct Case {
    Extended value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {1.5, "1.5"},
      {-1.5, "-1.5"},
      {100, "100"},
      {0.1, "0.1"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {1e15, "1E15"},
      {1234567890123456.0, "1.23456789012346E15"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {1.5e-7, "1.5E-7"},
      {-2.5e-10, "-2.5E-10"},
      {DBL_MAX, "1.79769313486232E308"},
      {-0.0, "0"},
      {std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
      {std::numeric_limits<Extended>::infinity(), "INF"},
      {-std::numeric_limits<Extended>::infinity(), "-INF"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

TEST(Convert, FloatToStrF) {
  // Precision limits the significant digits before digits sets the decimals: 1.23456789 with 3 and
  // 5 is cut to 1.23 and padded to 1.23000. For ffExponent precision counts the mantissa digits
  // and digits is the least exponent width, so 1234.5678 with 5 and 2 gives 1.2346E+03. In ffFixed
  // 1e20 has more integer digits than the precision of 15 and switches to the exponent form.
  struct Case {
    Extended value;
    TFloatFormat format;
    int precision, digits;
    const char* text;
  } cases[] = {
      {1234.5678, ffFixed, 15, 2, "1234.57"},
      {1234.5, ffFixed, 15, 0, "1235"},  // halves away from zero
      {0.125, ffFixed, 15, 2, "0.13"},
      {-2.5, ffFixed, 15, 0, "-3"},
      {-0.001, ffFixed, 15, 2, "0.00"},  // no minus on a zero result
      {1.23456789, ffFixed, 3, 5, "1.23000"},
      {1e20, ffFixed, 15, 2, "1E20"},
      {0.5, ffFixed, 15, 0, "1"},
      {1234567.891, ffNumber, 15, 2, "1,234,567.89"},
      {-1234.5, ffNumber, 15, 1, "-1,234.5"},
      {999.999, ffNumber, 15, 2, "1,000.00"},
      {1234.5678, ffExponent, 5, 2, "1.2346E+03"},
      {0.000123, ffExponent, 3, 0, "1.23E-4"},
      {-5, ffExponent, 2, 3, "-5.0E+000"},
      {0, ffExponent, 4, 2, "0.000E+00"},
      {123.456, ffGeneral, 4, 0, "123.5"},
      {123456, ffGeneral, 4, 0, "1.235E5"},
      {1234.5, ffCurrency, 15, 2, "$1,234.50"},
      {-1234.5, ffCurrency, 15, 2, "($1,234.50)"},
      {7, ffCurrency, 15, 0, "$7"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.format, c.precision, c.digits), c.text) << c.text;
}

TEST(Convert, FloatFormsFollowTheSettings) {
  TFormatSettingsScope scope;
  DecimalSeparator = ',';
  ThousandSeparator = '.';
  CurrencyString = "\u20AC";
  // Positive format 3 puts the currency string after the amount with a blank between; negative
  // format 8 does the same behind a leading minus.
  CurrencyFormat = 3;
  NegCurrFormat = 8;
  EXPECT_EQ(FloatToStr(1.5), "1,5");
  EXPECT_EQ(FloatToStrF(1234567.891, ffNumber, 15, 2), "1.234.567,89");
  EXPECT_EQ(FloatToStrF(1234.5, ffCurrency, 15, 2), "1.234,50 \u20AC");
  EXPECT_EQ(FloatToStrF(-1234.5, ffCurrency, 15, 2), "-1.234,50 \u20AC");
  EXPECT_EQ(FloatToStrF(1.5e-7, ffGeneral, 15, 0), "1,5E-7");
  EXPECT_EQ(FloatToStr(1.5, TFormatSettings{}), "1.5");
}

TEST(Convert, EveryNegativeCurrencyFormat) {
  // The array index is the NegCurrFormat value, so the order of these strings is itself what is
  // tested: 0 gives ($1.5) and 8 gives -1.5 $.
  const char* expected[16] = {"($1.5)", "-$1.5", "$-1.5", "$1.5-", "(1.5$)", "-1.5$", "1.5-$", "1.5$-",
                              "-1.5 $", "-$ 1.5", "1.5 $-", "$ 1.5-", "$ -1.5", "1.5- $", "($ 1.5)", "(1.5 $)"};
  TFormatSettingsScope scope;
  for (int format = 0; format < 16; ++format) {
    NegCurrFormat = format;
    EXPECT_EQ(FloatToStrF(-1.5, ffCurrency, 15, 1), expected[format]) << format;
  }
}

}  // namespace
