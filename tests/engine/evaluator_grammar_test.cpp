// Precedence, associativity, constants and the grammar's quirks, each pinned
// as the parser reads it.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/format_settings.h"
#include "tests/engine/ev_test_support.h"
#include "tests/support/param_names.h"

namespace folian::test {
namespace {

struct Case {
  const char* expression;
  const char* expected;
};

class GrammarTest : public EvaluatorTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GrammarTest, Evaluates) { EXPECT_EQ(Eval(GetParam().expression), GetParam().expected) << GetParam().expression; }

INSTANTIATE_TEST_SUITE_P(Precedence, GrammarTest,
                         ::testing::Values(Case{"2+3*4", "integer 14"}, Case{"2*3+4", "integer 10"},
                                           Case{"(2+3)*4", "integer 20"}, Case{"2*(3+4)", "integer 14"},
                                           Case{"1 + 2 * 3 - 4", "integer 3"}, Case{"1 + 2 = 3", "boolean True"},
                                           Case{"1 < 2 + 3", "boolean True"}, Case{"2 * 3 > 5", "boolean True"},
                                           Case{"(1 = 1) or (1 = 2)", "boolean True"},
                                           Case{"(1 = 1) and (1 = 2)", "boolean False"},
                                           Case{"1 or 2 * 3", "integer 7"}, Case{"6 and 3 + 1", "integer 3"},
                                           Case{"((7))", "integer 7"}),
                         RowNamedBy<&Case::expression>());

// Every additive and multiplicative chain evaluates left to right through
// the exchange rule.
INSTANTIATE_TEST_SUITE_P(Associativity, GrammarTest,
                         ::testing::Values(Case{"10-4-3", "integer 3"}, Case{"10-2+3", "integer 11"},
                                           Case{"10-2+3-4", "integer 7"}, Case{"1-2-3-4-5", "integer -13"},
                                           Case{"100/10/2", "double 5"}, Case{"12/3*2", "double 8"},
                                           Case{"2*3/4", "double 1.5"}, Case{"10-(4-3)", "integer 9"},
                                           Case{"1-IF(TRUE, 1+1, 0)", "integer -1"}, Case{"7/0", "error"},
                                           Case{"7.0/0", "error"}, Case{"7/0.0", "error"}),
                         RowNamedBy<&Case::expression>());

INSTANTIATE_TEST_SUITE_P(Constants, GrammarTest,
                         ::testing::Values(Case{"", "string ' '"}, Case{"   ", "error"}, Case{"'abc'", "string 'abc'"},
                                           Case{"'a,b(c'", "string 'a,b(c'"}, Case{"'a+b'", "string 'a+b'"},
                                           Case{"'it''s'", "string 'it''s'"}, Case{"'ab' + 'cd'", "string 'abcd'"},
                                           Case{"'abc", "error"}, Case{"'", "error"}, Case{"1 + 2.5", "double 3.5"},
                                           Case{"'a' + 1", "error"}, Case{"1E5", "double 100000"},
                                           Case{"1.5e3", "double 1500"}, Case{"007", "integer 7"},
                                           Case{"2147483647", "integer 2147483647"},
                                           Case{"2147483647 + 1", "integer -2147483648"}, Case{"12abc", "error"},
                                           Case{"(1+2", "error"}, Case{"1+2)", "error"}, Case{"()", "error"},
                                           Case{"#", "error"}, Case{"\t1", "error"}),
                         RowNamedBy<&Case::expression>());

INSTANTIATE_TEST_SUITE_P(Signs, GrammarTest,
                         ::testing::Values(Case{"-5", "integer -5"}, Case{"- 5", "integer -5"}, Case{"+5", "integer 5"},
                                           Case{"-2.5", "double -2.5"}, Case{"-2*3", "integer -6"},
                                           Case{"-2+3", "integer 1"}, Case{"-'a'", "error"}, Case{"+'a'", "string 'a'"},
                                           Case{"not (1 = 1)", "boolean False"}, Case{"NOT(1 = 2)", "boolean True"},
                                           Case{"not TRUE", "boolean False"}, Case{"-(1 = 1)", "boolean False"},
                                           Case{"not", "error"}),
                         RowNamedBy<&Case::expression>());

// The quirks of the grammar, kept as the parser has always read them.
INSTANTIATE_TEST_SUITE_P(Quirks, GrammarTest,
                         ::testing::Values(
                             // Comparisons do not chain: the right side "2 = 3" is no valid operand.
                             Case{"1 = 2 = 3", "error"}, Case{"1 < 2 < 3", "error"},
                             // The exchange after "-" also turns a sign of the right side.
                             Case{"10--3", "integer 7"}, Case{"5--3-1", "integer 1"},
                             // A sign in the second character is already an operator: the left
                             // operand is then "-" or a blank, an error.
                             Case{"--5", "error"}, Case{"1 - -5", "error"}, Case{"IF(TRUE, -1, 1)", "error"},
                             Case{"IF(TRUE,-1, 1)", "integer -1"}, Case{"1--5", "integer -4"},
                             // An operator directly after "*" splits the additive level first.
                             Case{"2*-3", "error"}, Case{"2*(-3)", "integer -6"},
                             // "or" and "and" need a blank on each side.
                             Case{"1 or 2", "integer 3"}, Case{"1 OR 2", "integer 3"}, Case{"6 And 3", "integer 2"},
                             Case{"1or 2", "error"}, Case{"1 or(2)", "error"}, Case{"(1)or (2)", "error"},
                             // A factor beginning with "not" is a negation, whatever follows.
                             Case{"nottrue", "boolean False"}, Case{"NOTFALSE", "boolean True"},
                             // "not" changes the sign of a number instead of inverting its bits.
                             Case{"not 5", "integer -5"},
                             // The smallest integer cannot be written: its digits overflow first.
                             Case{"-2147483647-1", "integer -2147483648"},
                             // A blank between a function name and its parenthesis is part of the name.
                             Case{"IF (TRUE, 1, 2)", "error"}, Case{"if(true, 1, 2)", "integer 1"},
                             // An empty argument is an error operand, harmless where it is not used.
                             Case{"IF(FALSE,,2)", "integer 2"}, Case{"IF(TRUE,,2)", "error"},
                             // The last character of an argument text is never a separator.
                             Case{"IF(TRUE, 1,)", "error"}),
                         RowNamedBy<&Case::expression>());

TEST_F(EvaluatorTest, RejectedNumberConstantsRaiseOutOfPrepare) {
  for (const char* expression : {"1E-5", "1.2.3", "2147483648", "-2147483648", "1E", "1 + 99999999999"}) {
    EXPECT_THROW(evaluator.Prepare(expression), EConvertError) << expression;
    EXPECT_FALSE(evaluator.Prepared()) << expression;
    EXPECT_EQ(Describe(evaluator.Value()), "error") << expression;
  }
}

TEST_F(EvaluatorTest, FloatingConstantsBeyondTheDoubleRangeRaiseOutOfPrepare) {
  EXPECT_THROW(evaluator.Prepare("1E400"), EOverflow);
  EXPECT_EQ(Eval("1E308 * 10 > 1E308"), "boolean True");  // arithmetic reaches infinity without raising
}

TEST_F(EvaluatorTest, FloatingConstantsUseTheLocaleDecimalSeparator) {
  TFormatSettingsScope settings;
  DecimalSeparator = ',';
  EXPECT_EQ(Eval("1.25 * 2"), "double 2.5");
  EXPECT_EQ(Eval("1,25"), "error");
}

TEST_F(EvaluatorTest, LongAndDeepExpressionsGiveError) {
  std::string sum = "1";
  while (sum.size() < TQREvaluator::kMaxExpressionLength) sum += "+1";
  ASSERT_EQ(sum.size(), 255u);
  EXPECT_EQ(Eval(sum), "integer 128");
  EXPECT_EQ(Eval(sum + " "), "error");

  // 255 characters of two bytes each are still within the bound.
  std::string accented = "'";
  for (int i = 0; i < 253; ++i) accented += "\xC3\xA9";
  accented += "'";
  evaluator.Prepare(accented);
  const TQREvResult text = evaluator.Value();
  ASSERT_EQ(text.Kind, rkString);
  EXPECT_EQ(text.StringValue.size(), 254u);  // cut to 255 bytes, never inside a character

  const auto nested = [](int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  const int limit = TQREvaluator::kMaxNestingDepth;
  EXPECT_EQ(Eval(nested(limit, "(", ")")), "integer 1");
  EXPECT_EQ(Eval(nested(limit + 1, "(", ")")), "error");
  EXPECT_EQ(Eval(nested(limit, "not", "")), "integer 1");
  EXPECT_EQ(Eval(nested(limit + 1, "not", "")), "error");
  // The whole expression fails, not only the deep operand.
  EXPECT_EQ(Eval("IF(TRUE, 1, " + nested(limit, "(", ")") + ")"), "error");
}

TEST_F(EvaluatorTest, PrepareCalculateAndUnprepare) {
  EXPECT_FALSE(evaluator.Prepared());
  EXPECT_EQ(Describe(evaluator.Value()), "error");
  evaluator.Prepare("1+1");
  EXPECT_TRUE(evaluator.Prepared());
  EXPECT_EQ(Describe(evaluator.Value()), "integer 2");
  EXPECT_EQ(Describe(evaluator.Value()), "integer 2");
  evaluator.Unprepare();
  EXPECT_FALSE(evaluator.Prepared());
  EXPECT_EQ(Describe(evaluator.Calculate("3*3")), "integer 9");
  EXPECT_FALSE(evaluator.Prepared());
}

TEST_F(EvaluatorTest, NamesOutsideTheLibraryNeedDatasets) {
  EXPECT_EQ(Eval("Amount"), "error");
  EXPECT_EQ(Eval("Orders.Amount"), "error");
  EXPECT_EQ(Eval("[Amount]"), "error");
  EXPECT_EQ(Eval("FOO(1)"), "error");
  EXPECT_EQ(Eval("[TRUE]"), "error");  // brackets always mean a field
  EXPECT_EQ(Eval("TRUE"), "boolean True");
}

TEST(EvaluatorWithoutLibrary, CompilesNamesAsFields) {
  TQREvaluator evaluator;
  evaluator.Prepare("TRUE + 1");
  EXPECT_EQ(Describe(evaluator.Value()), "error");
}

}  // namespace
}  // namespace folian::test
