#pragma once
// The class library's rounding and arithmetic routines with defined results
// for every input: where the library's floating unit would fault, these
// raise EInvalidOp "Invalid floating point operation".
#include "platform/rtl/types.h"

// NaN or a negative value raises; +INF gives +INF.
Extended Sqrt(Extended x);
// Toward zero. NaN, infinities and values outside Int64 raise.
Int64 Trunc(Extended x);
// Halves to even. NaN, infinities and values outside Int64 raise.
Int64 Round(Extended x);
// Integer part toward zero as a floating value; NaN raises, infinities stay.
Extended Int(Extended x);
// x - Int(x); NaN and infinities raise.
Extended Frac(Extended x);
// number * numerator / denominator with a 64-bit product, rounded halves
// away from zero; -1 when the denominator is 0 or the result overflows.
Integer MulDiv(Integer number, Integer numerator, Integer denominator);
