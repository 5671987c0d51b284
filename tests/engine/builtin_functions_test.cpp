// Each built-in function and FOLSET with its argument checks and results.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "tests/engine/ev_test_support.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

// One row of the tables below. The expected text holds the result's type as well as its value, so
// "integer 4" and "double 4" are different outcomes, and "error" stands for an evaluation that
// yields no value.
struct Case {
  const char* expression;
  const char* expected;
};

class FunctionTest : public EvaluatorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FunctionTest, Evaluates) {
  EXPECT_EQ(Eval(GetParam().expression), GetParam().expected) << GetParam().expression;
}

// IF wants exactly three arguments and a real boolean first; the integer 1 does not count as true.
// The two branches may differ in type, and the result takes the type of the chosen one. TRUE
// accepts empty brackets but no argument.
INSTANTIATE_TEST_SUITE_P(
    Logic, FunctionTest,
    ::testing::Values(Case{"IF((1 = 1), 'a', 2)", "string 'a'"}, Case{"IF(1 = 2, 'a', 2)", "integer 2"},
                      Case{"IF(TRUE, 1 = 1, 'x')", "boolean True"}, Case{"IF(1, 'a', 'b')", "error"},
                      Case{"IF(TRUE, 1)", "error"}, Case{"IF(TRUE, 1, 2, 3)", "error"},
                      Case{"IF(TRUE, 1/0, 2)", "error"}, Case{"TRUE", "boolean True"}, Case{"FALSE", "boolean False"},
                      Case{"TRUE()", "boolean True"}, Case{"TRUE(1)", "error"}, Case{"FALSE(0)", "error"}),
    RowNamedBy<&Case::expression>());

// TYPEOF reports a failed argument as the string 'ERROR' instead of failing itself; only a wrong
// number of arguments makes the call an error.
INSTANTIATE_TEST_SUITE_P(Information, FunctionTest,
                         ::testing::Values(Case{"TYPEOF(1)", "string 'INTEGER'"}, Case{"TYPEOF(1.5)", "string 'FLOAT'"},
                                           Case{"TYPEOF('a')", "string 'STRING'"},
                                           Case{"TYPEOF(TRUE)", "string 'BOOLEAN'"},
                                           Case{"TYPEOF('a' + 1)", "string 'ERROR'"}, Case{"TYPEOF()", "error"},
                                           Case{"TYPEOF(1, 2)", "error"}),
                         RowNamedBy<&Case::expression>());

// Positions and counts in COPY are characters, not bytes: two characters from position 2 of a word
// with a two-byte second letter give three bytes. Positions start at 1, and 0 acts like 1. A count
// of 2147483647 from position 2 must not overflow and just yields the rest. One expected literal
// is split before "cole" because a C++ hex escape would swallow the c as another digit.
INSTANTIATE_TEST_SUITE_P(
    Text, FunctionTest,
    ::testing::Values(Case{"STR(3)", "string '3'"}, Case{"STR(-7)", "string '-7'"}, Case{"STR(TRUE)", "string 'True'"},
                      Case{"STR(1 = 2)", "string 'False'"}, Case{"STR(1.5)", "string '1.5'"},
                      Case{"STR(1/3)", "string '0.333333333333333'"}, Case{"STR(1E20)", "string '1E20'"},
                      Case{"STR('x')", "error"}, Case{"STR()", "error"}, Case{"STR(1, 2)", "error"},
                      Case{"UPPER('abc')", "string 'ABC'"}, Case{"UPPER('\xC3\xA4x')", "string '\xC3\x84X'"},
                      Case{"UPPER(1)", "error"}, Case{"LOWER('ABC')", "string 'abc'"},
                      Case{"LOWER('\xC3\x84X')", "string '\xC3\xA4x'"}, Case{"LOWER(TRUE)", "error"},
                      Case{"PRETTY('hELLO wORLD')", "string 'Hello world'"}, Case{"PRETTY('')", "string ''"},
                      Case{"PRETTY('\xC3\xA9' + 'COLE')",
                           "string '\xC3\x89"
                           "cole'"},
                      Case{"PRETTY(1)", "error"}, Case{"PRETTY('a', 'b')", "error"},
                      Case{"COPY('abcdef', 0, 2)", "string 'ab'"}, Case{"COPY('abcdef', 2, 3)", "string 'bcd'"},
                      Case{"COPY('abc', 5, 1)", "string ''"}, Case{"COPY('abc', 2,-1)", "string ''"},
                      Case{"COPY('abc', 2, 2147483647)", "string 'bc'"},
                      Case{"COPY('h\xC3\xA9llo', 2, 2)", "string '\xC3\xA9l'"},
                      Case{"COPY('a,b', 1, 3)", "string 'a,b'"}, Case{"COPY('abc', 1.0, 2)", "error"},
                      Case{"COPY('abc', 1, 2.0)", "error"}, Case{"COPY(123, 1, 2)", "error"},
                      Case{"COPY('abc', 1)", "error"}),
    RowNamedBy<&Case::expression>());

// INT cuts toward zero and keeps the low 32 bits: 1E10 less twice 4294967296 is 1410065408, while
// 1E20 exceeds even 64 bits and fails. DIV rounds its operands first, halves to the even number:
// 7.5 becomes 8 and gives 4, 2.5 becomes 2, and 0.4 becomes 0, a division by zero. The lowest
// integer is written as -2147483647-1; divided by -1 it would be 2147483648, one past the range,
// hence an error.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FunctionTest,
    ::testing::Values(Case{"INT(-2.7)", "integer -2"}, Case{"INT(2.7)", "integer 2"}, Case{"INT(5)", "integer 5"},
                      Case{"INT(1E10)", "integer 1410065408"}, Case{"INT(1E20)", "error"}, Case{"INT('1')", "error"},
                      Case{"INT()", "error"}, Case{"FRAC(-2.75)", "double -0.75"}, Case{"FRAC(3)", "double 0"},
                      Case{"FRAC(TRUE)", "error"}, Case{"SQRT(16)", "double 4"}, Case{"SQRT(2.25)", "double 1.5"},
                      Case{"SQRT('4')", "error"}, Case{"SQRT(1, 2)", "error"}, Case{"DIV(7, 2)", "integer 3"},
                      Case{"DIV(7.5, 2)", "integer 4"}, Case{"DIV(2.5, 1)", "integer 2"},
                      Case{"DIV(-7, 2)", "integer -3"}, Case{"DIV(1, 0)", "error"}, Case{"DIV(1, 0.4)", "error"},
                      Case{"DIV(-2147483647-1, -1)", "error"}, Case{"DIV(-2147483647-1, 1)", "integer -2147483648"},
                      Case{"DIV(1E20, 1)", "error"}, Case{"DIV('7', 2)", "error"}, Case{"DIV(7)", "error"}),
    RowNamedBy<&Case::expression>());

INSTANTIATE_TEST_SUITE_P(Formatting, FunctionTest,
                         ::testing::Values(Case{"FORMATNUMERIC('0.00', 3.14159)", "string '3.14'"},
                                           Case{"FORMATNUMERIC('#,##0', 1234)", "string '1,234'"},
                                           Case{"FORMATNUMERIC('000', 7)", "string '007'"},
                                           Case{"FORMATNUMERIC(1, 2)", "error"},
                                           Case{"FORMATNUMERIC('0', 'a')", "error"},
                                           Case{"FORMATNUMERIC('0')", "error"}),
                         RowNamedBy<&Case::expression>());

// The index counts from 0 and must be an integer; 1.0 is refused. Empty items keep their place, so
// in 'a||b' item 1 is empty and item 2 is b. An index outside the list gives an empty string, not
// an error.
INSTANTIATE_TEST_SUITE_P(
    FolSet, FunctionTest,
    ::testing::Values(Case{"FOLSET(1, 'x|y|z')", "string 'y'"}, Case{"FOLSET(2, 'x|y|z')", "string 'z'"},
                      Case{"FOLSET(0, 'x')", "string 'x'"}, Case{"FOLSET(0, 'A|B|C')", "string 'A'"},
                      Case{"FOLSET(3, 'A|B|C')", "string ''"}, Case{"FOLSET(-1, 'A|B|C')", "string ''"},
                      Case{"FOLSET(1, 'a||b')", "string ''"}, Case{"FOLSET(2, 'a||b')", "string 'b'"},
                      Case{"FOLSET(1, 'a|')", "string ''"}, Case{"FOLSET(0, '')", "string ''"},
                      Case{"FOLSET(1.0, 'a|b')", "error"}, Case{"FOLSET('1', 'a|b')", "error"},
                      Case{"FOLSET(1, 2)", "error"}, Case{"FOLSET(1)", "error"}),
    RowNamedBy<&Case::expression>());

// Unlike the argument errors above, which come back as a result, this one leaves Value as an
// exception.
TEST_F(EvaluatorTest, SqrtOfANegativeNumberRaisesOutOfValue) {
  evaluator.Prepare("SQRT(-1)");
  EXPECT_THROW(evaluator.Value(), EInvalidOp);
  // The evaluator stays usable.
  EXPECT_THROW(evaluator.Value(), EInvalidOp);
  EXPECT_EQ(Eval("SQRT(0)"), "double 0");
}

TEST_F(EvaluatorTest, TimeAndDateUseTheLocaleFormats) {
  TFormatSettingsScope settings;
  // The quoted letters prove which setting each function reads. Showing just the hour or the year
  // lets two clock readings taken moments apart give the same text, which seconds would often
  // spoil.
  LongTimeFormat = "'T'hh";
  ShortDateFormat = "'D'yyyy";
  EXPECT_EQ(Eval("TIME"), "string '" + FormatDateTime("'T'hh", Now()) + "'");
  EXPECT_EQ(Eval("DATE"), "string '" + FormatDateTime("'D'yyyy", Now()) + "'");
  EXPECT_EQ(Eval("TIME(1)"), "error");
  EXPECT_EQ(Eval("DATE('x')"), "error");
}

TEST_F(EvaluatorTest, FormatNumericUsesTheLocaleSeparators) {
  TFormatSettingsScope settings;
  DecimalSeparator = ',';
  ThousandSeparator = '.';
  // Comma and point in the pattern are fixed placeholders, and the number in the expression keeps
  // its point too; only the output takes the changed separators.
  EXPECT_EQ(Eval("FORMATNUMERIC('#,##0.00', 1234.5)"), "string '1.234,50'");
}

}  // namespace
}  // namespace folian::test
