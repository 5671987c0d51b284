#include "platform/rtl/float_math.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/rtl/exceptions.h"

namespace {

[[noreturn]] void InvalidOp() { throw EInvalidOp("Invalid floating point operation"); }

// True when x (already integral) fits Int64: -2^63 <= x < 2^63.
bool FitsInt64(Extended x) { return x >= -0x1p63L && x < 0x1p63L; }

}  // namespace

Extended Sqrt(Extended x) {
  if (std::isnan(x) || x < 0) InvalidOp();
  return std::sqrt(x);
}

Int64 Trunc(Extended x) {
  if (std::isnan(x)) InvalidOp();
  Extended t = std::trunc(x);
  if (!FitsInt64(t)) InvalidOp();
  return static_cast<Int64>(t);
}

Int64 Round(Extended x) {
  // Exactly the values that round into Int64 (NaN fails both tests); the
  // default mode rounds halves to even, in a single conversion.
  if (!(x >= -0x1p63L && x < 0x1p63L - 0.5L)) InvalidOp();
  return std::llrint(x);
}

Extended Int(Extended x) {
  if (std::isnan(x)) InvalidOp();
  return std::trunc(x);
}

Extended Frac(Extended x) {
  if (std::isnan(x) || std::isinf(x)) InvalidOp();
  return x - std::trunc(x);
}

Integer MulDiv(Integer number, Integer numerator, Integer denominator) {
  if (denominator == 0) return -1;
  if (numerator == denominator) return number;  // the common unscaled case, without dividing
  Int64 product = static_cast<Int64>(number) * numerator;
  Int64 quotient = product / denominator;
  Int64 remainder = product % denominator;
  // Halves away from zero: |2 * remainder| >= |denominator|.
  if (2 * std::llabs(remainder) >= std::llabs(static_cast<Int64>(denominator)))
    quotient += (product < 0) == (denominator < 0) ? 1 : -1;
  if (quotient < INT_MIN || quotient > INT_MAX) return -1;
  return static_cast<Integer>(quotient);
}
