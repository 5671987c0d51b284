// Every operator over every pair of operand kinds, the sign change, and the
// defined results of integer overflow.
#include "engine/expressions/ev_operators.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "engine/expressions/ev_numeric.h"
#include "tests/engine/ev_test_support.h"

namespace folian::test {
namespace {

// Left and right operands of each kind.
TQREvResult Left(TQREvResultKind kind) {
  switch (kind) {
    case rkInteger: return EvInteger(6);
    case rkDouble: return EvDouble(2.5);
    case rkString: return EvString("b");
    case rkBoolean: return EvBoolean(true);
    default: return EvError();
  }
}

TQREvResult Right(TQREvResultKind kind) {
  switch (kind) {
    case rkInteger: return EvInteger(4);
    case rkDouble: return EvDouble(0.5);
    case rkString: return EvString("a");
    case rkBoolean: return EvBoolean(false);
    default: return EvError();
  }
}

std::string Apply(TQREvOperator op, TQREvResult left, const TQREvResult& right) {
  // ApplyOperator leaves its result in the left operand, so left is taken by value: the caller's
  // operand stays as it was and the changed copy is described.
  ApplyOperator(op, left, right);
  return Describe(left);
}

// The position here is the index into PairCase::expected, so reordering this list means reordering
// each row of kComparablePairs as well.
constexpr std::array<TQREvOperator, 12> kOperators = {
    opLess, opLessOrEqual, opGreater, opGreaterOrEqual, opEqual, opUnequal, opPlus, opMinus, opOr, opMul, opDiv, opAnd};

struct PairCase {
  TQREvResultKind left;
  TQREvResultKind right;
  // Expected results in the order of kOperators.
  std::array<const char*, 12> expected;
};

const char* const E = "error";
const char* const T = "boolean True";
const char* const F = "boolean False";

// The rows use the operands of Left and Right: for two integers, 6 and 4, "or" gives 0110 | 0100 =
// 6, "and" gives 4, and division gives the double 1.5. One double operand makes the arithmetic
// double (6 + 0.5 = 6.5) and turns "or" and "and" into errors. Strings take comparisons and plus;
// booleans take the two equality tests, "or" and "and".
const PairCase kComparablePairs[] = {
    {rkInteger,
     rkInteger,
     {F, F, T, T, F, T, "integer 10", "integer 2", "integer 6", "integer 24", "double 1.5", "integer 4"}},
    {rkInteger, rkDouble, {F, F, T, T, F, T, "double 6.5", "double 5.5", E, "double 3", "double 12", E}},
    {rkDouble, rkInteger, {T, T, F, F, F, T, "double 6.5", "double -1.5", E, "double 10", "double 0.625", E}},
    {rkDouble, rkDouble, {F, F, T, T, F, T, "double 3", "double 2", E, "double 1.25", "double 5", E}},
    {rkString, rkString, {F, F, T, T, F, T, "string 'ba'", E, E, E, E, E}},
    {rkBoolean, rkBoolean, {E, E, E, E, F, T, E, E, T, E, E, F}},
};

TEST(OperatorKinds, ComparableKinds) {
  for (const PairCase& pair : kComparablePairs) {
    for (std::size_t i = 0; i < kOperators.size(); ++i) {
      EXPECT_EQ(Apply(kOperators[i], Left(pair.left), Right(pair.right)), pair.expected[i])
          << "kinds " << int(pair.left) << "," << int(pair.right) << " operator " << i;
    }
  }
}

TEST(OperatorKinds, EveryOtherMixIsAnError) {
  // Restates which pairs kComparablePairs covers: equal kinds or two numeric ones. An error
  // operand is excluded even against another error, so error with error must give error for each
  // operator.
  const auto comparable = [](TQREvResultKind a, TQREvResultKind b) {
    const bool numeric = (a == rkInteger || a == rkDouble) && (b == rkInteger || b == rkDouble);
    return a != rkError && b != rkError && (a == b || numeric);
  };
  // Counting from rkInteger to rkError reaches each kind only while these stay the first and last
  // enumerators.
  for (int a = rkInteger; a <= rkError; ++a) {
    for (int b = rkInteger; b <= rkError; ++b) {
      const auto left = static_cast<TQREvResultKind>(a);
      const auto right = static_cast<TQREvResultKind>(b);
      if (comparable(left, right)) continue;
      for (TQREvOperator op : kOperators) {
        EXPECT_EQ(Apply(op, Left(left), Right(right)), "error") << a << "," << b << " operator " << op;
      }
    }
  }
}

TEST(OperatorKinds, EqualValuesAndOrdering) {
  EXPECT_EQ(Apply(opEqual, EvString("a"), EvString("a")), T);
  EXPECT_EQ(Apply(opEqual, EvString("a"), EvString("A")), F);  // case-sensitive
  EXPECT_EQ(Apply(opLess, EvString("a"), EvString("B")), F);   // by character codes
  EXPECT_EQ(Apply(opLess, EvString("ab"), EvString("abc")), T);
  // 0xC3 is 195 unsigned, above 'z' at 122; as a signed char it would be -61 and the order would
  // flip.
  EXPECT_EQ(Apply(opGreater, EvString("\xC3\xA9"), EvString("z")), T);  // bytes compare unsigned
  EXPECT_EQ(Apply(opEqual, EvBoolean(true), EvBoolean(true)), T);
  EXPECT_EQ(Apply(opEqual, EvInteger(1), EvDouble(1.0)), T);
  EXPECT_EQ(Apply(opLessOrEqual, EvInteger(-3), EvInteger(-3)), T);
  EXPECT_EQ(Apply(opLess, EvInteger(-3), EvInteger(2)), T);  // signed
}

TEST(OperatorKinds, ZeroDivisorsAreErrors) {
  EXPECT_EQ(Apply(opDiv, EvInteger(1), EvInteger(0)), E);
  EXPECT_EQ(Apply(opDiv, EvDouble(1), EvDouble(0.0)), E);
  // Negative zero compares equal to 0.0, so it counts as a zero divisor too instead of giving
  // minus infinity.
  EXPECT_EQ(Apply(opDiv, EvDouble(1), EvDouble(-0.0)), E);
  EXPECT_EQ(Apply(opDiv, EvInteger(1), EvDouble(0.0)), E);
  EXPECT_EQ(Apply(opDiv, EvInteger(7), EvInteger(2)), "double 3.5");
}

TEST(OperatorKinds, IntegerArithmeticWrapsAsTwosComplement) {
  EXPECT_EQ(Apply(opPlus, EvInteger(2147483647), EvInteger(1)), "integer -2147483648");
  EXPECT_EQ(Apply(opMinus, EvInteger(-2147483647 - 1), EvInteger(1)), "integer 2147483647");
  EXPECT_EQ(Apply(opMul, EvInteger(65536), EvInteger(65536)), "integer 0");
  EXPECT_EQ(Apply(opMul, EvInteger(2147483647), EvInteger(2)), "integer -2");
  // Written as a subtraction because 2147483648 does not fit an int. Its negation, 2^31, wraps
  // back to the same value.
  TQREvResult smallest = EvInteger(-2147483647 - 1);
  Negate(smallest);
  EXPECT_EQ(Describe(smallest), "integer -2147483648");
}

TEST(OperatorKinds, ConcatenationIsCutWithoutSplittingACharacter) {
  // 200 + 100 bytes exceed the 255-byte limit, so 45 are dropped.
  const std::string left(200, 'x');
  TQREvResult joined = EvString(left);
  ApplyOperator(opPlus, joined, EvString(std::string(100, 'y')));
  EXPECT_EQ(joined.StringValue.size(), 255u);

  // 254 bytes plus a two-byte character make 256. Cutting at 255 would leave half the character,
  // so it is dropped whole and 254 bytes remain.
  TQREvResult accented = EvString(std::string(254, 'x'));
  ApplyOperator(opPlus, accented, EvString("\xC3\xA9"));
  EXPECT_EQ(accented.StringValue, std::string(254, 'x'));
}

TEST(OperatorKinds, Negation) {
  const struct {
    TQREvResult value;
    const char* expected;
  } cases[] = {{EvInteger(5), "integer -5"},
               {EvDouble(-1.5), "double 1.5"},
               {EvBoolean(true), F},
               {EvString("a"), E},
               {EvError(), E}};
  for (const auto& c : cases) {
    TQREvResult value = c.value;
    Negate(value);
    EXPECT_EQ(Describe(value), c.expected);
  }
}

TEST(NumericConversions, KeepTheLow32BitsWithinTheInt64Range) {
  EXPECT_EQ(TruncToInteger(-2.7), -2);
  EXPECT_EQ(TruncToInteger(1e10), 1410065408);  // 10^10 mod 2^32
  EXPECT_EQ(TruncToInteger(-1e10), -1410065408);
  // -2^63 is the lowest int64 value and is accepted, with zero low bits; 2^63 is the first value
  // past the top and gives no result.
  EXPECT_EQ(TruncToInteger(-9223372036854775808.0), 0);
  EXPECT_EQ(TruncToInteger(9223372036854775808.0), std::nullopt);
  EXPECT_EQ(TruncToInteger(1e300), std::nullopt);
  EXPECT_EQ(TruncToInteger(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  EXPECT_EQ(TruncToInteger(std::numeric_limits<double>::infinity()), std::nullopt);
  // Ties go to the even neighbour, so 2.5 and 3.5 round to 2 and 4.
  EXPECT_EQ(RoundToInteger(2.5), 2);
  EXPECT_EQ(RoundToInteger(3.5), 4);
  EXPECT_EQ(RoundToInteger(-2.5), -2);
}

class OperatorExpressionTest : public EvaluatorTest {};

TEST_F(OperatorExpressionTest, OperandsFromExpressions) {
  EXPECT_EQ(Eval("'b' > 'a'"), T);
  EXPECT_EQ(Eval("TRUE = FALSE"), F);
  EXPECT_EQ(Eval("TRUE < FALSE"), E);
  EXPECT_EQ(Eval("TRUE or FALSE"), T);
  EXPECT_EQ(Eval("1.5 or 1"), E);
  EXPECT_EQ(Eval("1 = 1.0"), T);
  EXPECT_EQ(Eval("'a' = 1"), E);
  EXPECT_EQ(Eval("1 <> 2"), T);
  EXPECT_EQ(Eval("2 >= 3"), F);
  EXPECT_EQ(Eval("2 <= 2"), T);
  // Both sides are errors, and comparing them yields an error, not True.
  EXPECT_EQ(Eval("(1/0) = (1/0)"), E);
}

}  // namespace
}  // namespace folian::test
