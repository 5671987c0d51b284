/*
 * Checks operands before the arithmetic and raises EInvalidOp where no defined result exists,
 * except that MulDiv reports failure as -1.
 */
#include "platform/rtl/float_math.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/rtl/exceptions.h"

void rtl_detail::RaiseInvalidOp() { throw EInvalidOp("Invalid floating point operation"); }

namespace {

// True when x (already integral) fits Int64: -2^63 <= x < 2^63.
bool FitsInt64(Extended x) { return x >= -0x1p63L && x < 0x1p63L; }

}  // namespace

Extended Sqrt(Extended x) {
  if (std::isnan(x) || x < 0) rtl_detail::RaiseInvalidOp();
  return std::sqrt(x);
}

Int64 Trunc(Extended x) {
  if (std::isnan(x)) rtl_detail::RaiseInvalidOp();
  Extended t = std::trunc(x);
  // Has to come before the cast, because C++ leaves the conversion of an out-of-range value
  // undefined. Infinities fail here too.
  if (!FitsInt64(t)) rtl_detail::RaiseInvalidOp();
  return static_cast<Int64>(t);
}

Extended Int(Extended x) {
  if (std::isnan(x)) rtl_detail::RaiseInvalidOp();
  return std::trunc(x);
}

Extended Frac(Extended x) {
  // Infinity minus infinity would be NaN, so infinities are refused here although Int lets them
  // through.
  if (std::isnan(x) || std::isinf(x)) rtl_detail::RaiseInvalidOp();
  return x - std::trunc(x);
}

Integer MulDiv(Integer number, Integer numerator, Integer denominator) {
  if (denominator == 0) return -1;
  if (numerator == denominator) return number;  // the common unscaled case, without dividing
  Int64 product = static_cast<Int64>(number) * numerator;
  Int64 quotient = product / denominator;
  // The remainder takes the product's sign: -7 * 3 / 2 gives -10 remainder -1, and 2 >= 2 moves it
  // to -11. The direction comes from the operands' signs because the quotient may be 0.
  Int64 remainder = product % denominator;
  // Halves away from zero: |2 * remainder| >= |denominator|.
  if (2 * std::llabs(remainder) >= std::llabs(static_cast<Int64>(denominator)))
    quotient += (product < 0) == (denominator < 0) ? 1 : -1;
  if (quotient < INT_MIN || quotient > INT_MAX) return -1;
  return static_cast<Integer>(quotient);
}
