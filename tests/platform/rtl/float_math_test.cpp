/*
 * Pins the rounding and range rules for turning Extended into Int64, and those of MulDiv. The
 * floating-point functions raise EInvalidOp for a result they cannot give, while MulDiv returns
 * -1. The edge values need an Extended with at least a 64-bit mantissa; in a plain double 2^63 -
 * 0.5 would become 2^63.
 */
#include "platform/rtl/float_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "platform/rtl/exceptions.h"

namespace {

constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();

TEST(FloatMath, RoundIsHalvesToEven) {
  // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2, and negative values mirror
  // this.
  struct Case {
    Extended x;
    Int64 rounded;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {1.4999, 1}, {-0.6, -1}};
  for (const Case& c : cases) EXPECT_EQ(Round(c.x), c.rounded) << static_cast<double>(c.x);
}

TEST(FloatMath, TruncIntFrac) {
  EXPECT_EQ(Trunc(-1.7), -1);
  EXPECT_EQ(Trunc(1.7), 1);
  EXPECT_EQ(Int(-1.7L), -1.0L);
  EXPECT_EQ(Frac(-1.75L), -0.75L);
  EXPECT_EQ(Frac(2.25L), 0.25L);
  EXPECT_EQ(Int(kInf), kInf);
  EXPECT_EQ(Sqrt(4), 2);
  EXPECT_EQ(Sqrt(kInf), kInf);
  // The range is lopsided: -2^63 fits an Int64, while +2^63 is refused in the next test.
  EXPECT_EQ(Round(-0x1p63L), std::numeric_limits<Int64>::min());
  EXPECT_EQ(Round(-0x1p63L + 0.5L), std::numeric_limits<Int64>::min());  // the half rounds to the even end
  // The largest values that still round into Int64.
  EXPECT_EQ(Round(0x1p63L - 1), std::numeric_limits<Int64>::max());
  EXPECT_EQ(Round(0x1p62L + 0.5L), (Int64{1} << 62));
}

TEST(FloatMath, UndefinedOperationsRaiseInvalidOp) {
  // ADD_FAILURE records the missing exception and carries on, so the remaining operations are
  // still tried.
  auto expectInvalid = [](auto operation) {
    try {
      operation();
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidOp& e) {
      EXPECT_EQ(e.Message(), "Invalid floating point operation");
    }
  };
  // The last two values are the first whole numbers outside the range at either end.
  for (Extended bad : {kNaN, kInf, -kInf, 1e19L, -1e19L, 0x1p63L, -0x1p63L - 1}) {
    expectInvalid([&] { Trunc(bad); });
    expectInvalid([&] { Round(bad); });
  }
  // 2^63 - 0.5 truncates into the range but rounds to the even 2^63.
  EXPECT_EQ(Trunc(0x1p63L - 0.5L), std::numeric_limits<Int64>::max());
  expectInvalid([] { Round(0x1p63L - 0.5L); });
  expectInvalid([] { Sqrt(-1); });
  expectInvalid([] { Sqrt(kNaN); });
  expectInvalid([] { Int(kNaN); });
  expectInvalid([] { Frac(kNaN); });
  expectInvalid([] { Frac(kInf); });
}

TEST(FloatMath, MulDiv) {
  // Halves go away from zero here, unlike in Round: 7 * 1 / 2 is 3.5 and gives 4, and -7 gives -4.
  // A zero denominator or an overflow gives -1, which can also be a genuine result, so -1 alone
  // does not prove a failure.
  struct Case {
    Integer number, numerator, denominator, result;
  } cases[] = {
      {10, 3, 4, 8},    {-10, 3, 4, -8}, {10, -3, 4, -8}, {-10, -3, -4, -8}, {-10, -3, 4, 8},
      {7, 1, 2, 4},     {5, 1, 3, 2},    {4, 1, 3, 1},    {-7, 1, 2, -4},    {5, 1, 0, -1},
      {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product needs 64 bits
      {INT_MAX, 2, 1, -1},                   // the result overflows
      {INT_MIN, 1, 1, INT_MIN},
      {-7, 3, 3, -7},       {123, 100, 100, 123}, {INT_MIN, -1, -1, INT_MIN},  // scaled by one
  };
  for (const Case& c : cases)
    EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result)
        << c.number << "*" << c.numerator << "/" << c.denominator;
}

}  // namespace
