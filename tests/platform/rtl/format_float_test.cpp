/*
 * Runs FormatFloat over tables of mask, value and expected text, grouped by mask feature. The sign
 * of the rounded value picks a section of the mask, whose placeholders, literals and exponent part
 * then shape the digits. Values that a mask cannot show take the general form instead, and the
 * output separators come from the global settings or from a settings object passed in.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/rtl/convert.h"

namespace {

struct MaskCase {
  const char* mask;
  Extended value;
  const char* text;
};

// EXPECT lets the remaining rows run after a mismatch, and the message names the mask and value
// because a row has no line of its own in the report.
void ExpectMasks(std::initializer_list<MaskCase> cases) {
  for (const MaskCase& c : cases)
    EXPECT_EQ(FormatFloat(c.mask, c.value), c.text) << "mask " << c.mask << " value " << static_cast<double>(c.value);
}

TEST(FormatFloat, DigitPlaceholders) {
  // A '0' forces a digit, while '#' drops a zero that carries nothing: 0.5 under "#.##" is .5 and
  // 0 under "#" is empty. Extra integer digits are kept, so 123456 under "0" stays whole. Literals
  // between placeholders hold their place counted from the right: 123 under "00-00" gives 01-23.
  ExpectMasks({
      {"0.00", 1234.567, "1234.57"},
      {"0.##", 0.5, "0.5"},
      {"#.##", 0.5, ".5"},
      {"0.##", 1, "1"},
      {"0.0#", 1.25, "1.25"},
      {"0.0#", 1.2, "1.2"},
      {"#", 0, ""},
      {"0", 0, "0"},
      {"000.000", 12.3, "012.300"},
      {"0", 123456, "123456"},
      {".00", 12.345, "12.35"},
      {"00-00", 123, "01-23"},
      {"00-00-00-00", 12345678, "12-34-56-78"},
      {"0.0.0", 1.25, "1.25"},  // only the first point counts
  });
}

TEST(FormatFloat, RoundsHalvesAwayFromZeroAtFifteenDigits) {
  // The value is first taken to fifteen digits and then to the mask's decimals, with halves going
  // away from zero. 1.005 is stored slightly too low, but becomes 1.005 again at fifteen digits
  // and gives 1.01.
  ExpectMasks({
      {"0", 0.5, "1"},
      {"0", 1.5, "2"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0.00", 0.125, "0.13"},
      // Binary 2.675 is 2.67499999999999982...; at 15 digits it is 2.675.
      {"0.00", 2.675, "2.68"},
      {"0.00", 1.005, "1.01"},
      {"0.00", 0.994999, "0.99"},
      {"0.00", 9.999, "10.00"},
  });
}

TEST(FormatFloat, ThousandSeparators) {
  // A comma among the placeholders turns on grouping by threes for the whole number, so "0,0"
  // groups 1234567 just as "#,##0" does.
  ExpectMasks({
      {"#,##0.00", 1234.567, "1,234.57"},
      {"#,##0", 1234567, "1,234,567"},
      {"#,##0", 123, "123"},
      {"#,##0", 0, "0"},
      {"0,0", 1234567, "1,234,567"},
      {"$#,##0.00", 1234.5, "$1,234.50"},
      {"#,##0.00", -1234567.891, "-1,234,567.89"},
  });
}

TEST(FormatFloat, Sections) {
  // Sections stand for positive, negative and zero. A negative section brings its own sign marks,
  // so -12.3 under "0.0;(0.0)" gets brackets and no minus. The choice follows rounding: 0.001 at
  // two decimals is zero and picks 'nil'.
  ExpectMasks({
      {"0.0", -12.3, "-12.3"},
      {"0.0;(0.0)", -12.3, "(12.3)"},
      {"0.0;(0.0)", 12.3, "12.3"},
      {"0.0;(0.0)", 0, "0.0"},
      {"0.0;(0.0);'zero'", 0, "zero"},
      {"0.0;;'zero'", -12.3, "-12.3"},  // empty negative section: the first, with a minus
      {"0.0;(0.0);", 0, "0.0"},         // empty zero section: the first
      {"0.00", -0.001, "0.00"},         // rounds to zero: no minus
      {"0.00;(0.00)", -0.001, "0.00"},
      {"0.00;(0.00);'nil'", -0.001, "nil"},
      {"0.00;(0.00);'nil'", 0.001, "nil"},
      {"0' ;x';'neg'", 0, "0 ;x"},  // a quoted ';' does not split
      {"0;-0;0;extra", -3, "-3"},
  });
}

TEST(FormatFloat, Scientific) {
  // The integer placeholders set how many digits precede the point, so 1234.5 under "00.0E+0" is
  // 12.3E+2. E+ writes the exponent's sign for both directions, E- just for negative exponents:
  // 12345 under "0.0E-00" gives 1.2E04.
  ExpectMasks({
      {"0.00E+00", 1234.5, "1.23E+03"},
      {"0.00E+00", 0.000123, "1.23E-04"},
      {"0.0E-0", 0.000123, "1.2E-4"},
      {"0.0E-00", 12345, "1.2E04"},
      {"00.0E+0", 1234.5, "12.3E+2"},
      {"0.00E+00", 0, "0.00E+00"},
      {"0.###e+0", 1500, "1.5e+3"},
      {"0.00E+00", -1234.5, "-1.23E+03"},
      {"0E+0 'x'", 5, "5E+0 x"},
  });
}

TEST(FormatFloat, LiteralsAreDataNotFormats) {
  // Percent sequences in a mask must come out as written and not act as printf directives. An
  // unclosed quote runs to the end of the mask, so the 0 in that row is text and the value 5 is
  // not shown.
  ExpectMasks({
      {"0 'units'", 1234, "1234 units"},
      {"\"Total: \"0", 5, "Total: 5"},
      {"'%d%s%n'0", 5, "%d%s%n5"},
      {"%s0", 5, "%s5"},
      {"'unterminated 0", 5, "unterminated 0"},
      {"E0", 5, "E5"},  // E without a sign is text
      {"'-'", 0, "-"},
  });
}

TEST(FormatFloat, FallsBackToGeneralWhereTheMaskCannotShowTheValue) {
  ExpectMasks({
      {"", 1.5, "1.5"},
      {"0.00", 1e25, "1E25"},
  });
  // Not-a-number and the infinities have no digits to place, so the mask is ignored.
  EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<Extended>::quiet_NaN()), "NAN");
  EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<Extended>::infinity()), "-INF");
}

TEST(FormatFloat, UsesTheSeparatorsOfTheSettings) {
  TFormatSettingsScope scope;
  DecimalSeparator = ',';
  ThousandSeparator = '.';
  // In the mask ',' still means grouping and '.' the decimal point whatever the settings say; just
  // the output characters change.
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
  EXPECT_EQ(FormatFloat("0.00E+00", 1234.5), "1,23E+03");
  TFormatSettings invariant;
  EXPECT_EQ(FormatFloat("#,##0.00", 1234.5, invariant), "1,234.50");
}

}  // namespace
