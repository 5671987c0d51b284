/*
 * Does integer arithmetic in unsigned form, where overflow is defined to wrap, and converts
 * doubles by way of a 64-bit integer.
 */
#include "engine/expressions/ev_numeric.h"

#include <cmath>

namespace {

Integer FromUnsigned(Cardinal value) { return static_cast<Integer>(value); }

// 2^63: the first double outside the signed 64-bit range.
constexpr double kTwoPow63 = 9223372036854775808.0;

// The condition is written as a negated range test so that NaN, for which both comparisons are
// false, is refused too. 4294967297.0 is 2^32 + 1, so its low 32 bits give 1.
std::optional<Integer> LowBitsOfWhole(double whole) {
  if (!(whole >= -kTwoPow63 && whole < kTwoPow63)) return std::nullopt;
  const auto wide = static_cast<Int64>(whole);
  return FromUnsigned(static_cast<Cardinal>(static_cast<std::uint64_t>(wide)));
}

}  // namespace

Integer WrappingAdd(Integer a, Integer b) { return FromUnsigned(static_cast<Cardinal>(a) + static_cast<Cardinal>(b)); }

Integer WrappingSubtract(Integer a, Integer b) {
  return FromUnsigned(static_cast<Cardinal>(a) - static_cast<Cardinal>(b));
}

Integer WrappingMultiply(Integer a, Integer b) {
  return FromUnsigned(static_cast<Cardinal>(a) * static_cast<Cardinal>(b));
}

// The lowest value, -2147483648, has no positive counterpart and comes back unchanged.
Integer WrappingNegate(Integer a) { return FromUnsigned(0u - static_cast<Cardinal>(a)); }

std::optional<Integer> TruncToInteger(double value) { return LowBitsOfWhole(std::trunc(value)); }

// Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
std::optional<Integer> RoundToInteger(double value) { return LowBitsOfWhole(std::nearbyint(value)); }
