#pragma once
// The class library's rounding and arithmetic routines with defined results
// for every input: where the library's floating unit would fault, these
// raise EInvalidOp "Invalid floating point operation".
#include <cmath>

#include "platform/rtl/types.h"

namespace rtl_detail {
[[noreturn]] void RaiseInvalidOp();
}  // namespace rtl_detail

// NaN or a negative value raises; +INF gives +INF.
Extended Sqrt(Extended x);
// Toward zero. NaN, infinities and values outside Int64 raise.
Int64 Trunc(Extended x);
// Halves to even. NaN, infinities and values outside Int64 raise. Inline:
// a report converts every position it prints.
inline Int64 Round(Extended x) {
  // Exactly the values that round into Int64 (NaN fails every test), the
  // common ones by one comparison with a short constant; the default mode
  // rounds halves to even, in a single conversion.
  if (!(std::fabs(x) < 0x1p62L)) [[unlikely]]
    if (!(x >= -0x1p63L && x < 0x1p63L - 0.5L)) rtl_detail::RaiseInvalidOp();
  return std::llrint(x);
}
// Integer part toward zero as a floating value; NaN raises, infinities stay.
Extended Int(Extended x);
// x - Int(x); NaN and infinities raise.
Extended Frac(Extended x);
// number * numerator / denominator with a 64-bit product, rounded halves
// away from zero; -1 when the denominator is 0 or the result overflows.
Integer MulDiv(Integer number, Integer numerator, Integer denominator);
