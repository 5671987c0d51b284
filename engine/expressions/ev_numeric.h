#pragma once
// 32-bit integer arithmetic and double-to-integer conversions with defined
// results: sums and products wrap as two's complement, and conversions of
// values outside the 64-bit range (or not finite) are refused.
#include <optional>

#include "platform/rtl/types.h"

Integer WrappingAdd(Integer a, Integer b);
Integer WrappingSubtract(Integer a, Integer b);
Integer WrappingMultiply(Integer a, Integer b);
Integer WrappingNegate(Integer a);

// The class library truncates or rounds to a 64-bit integer and keeps its
// low 32 bits when that is stored in an Integer; beyond 64 bits, for NaN and
// for infinities there is no result.
std::optional<Integer> TruncToInteger(double value);
// Rounds halves to even.
std::optional<Integer> RoundToInteger(double value);
