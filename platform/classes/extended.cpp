/*
 * Converts between long double and ten bytes by splitting the value into sign, exponent and
 * mantissa with frexp, ldexp and shifts. Infinity, NaN, zero and denormals are handled apart from
 * normal numbers.
 */
#include <cmath>
#include <cstdint>

#include "platform/classes/filer.h"

namespace {

constexpr int kBias = 16383;
constexpr int kMaxExponent = 0x7FFF;

}  // namespace

void EncodeExtended(long double value, Byte out[10]) {
  std::uint64_t mantissa = 0;
  int exponent = 0;
  // signbit, unlike a test for < 0, keeps the sign of minus zero.
  bool negative = std::signbit(value);
  long double magnitude = std::fabs(value);
  if (std::isnan(value)) {
    exponent = kMaxExponent;
    mantissa = 0xC000000000000000ull;
  } else if (std::isinf(value)) {
    exponent = kMaxExponent;
    mantissa = 0x8000000000000000ull;
  } else if (magnitude != 0) {
    int e = 0;
    long double fraction = std::frexp(magnitude, &e);  // magnitude = fraction * 2^e, fraction in [0.5, 1)
    // The stored mantissa counts from 1 up to 2, not from 0.5 to 1, hence the - 1. For 1.0,
    // fraction is 0.5 and e is 1, so biased is 16383 and the mantissa 0x8000000000000000.
    int biased = e - 1 + kBias;
    // Too large for the format: stored as infinity.
    if (biased >= kMaxExponent) {
      exponent = kMaxExponent;
      mantissa = 0x8000000000000000ull;
    } else if (biased > 0) {
      exponent = biased;
      mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    } else {
      exponent = 0;  // denormal: magnitude = mantissa * 2^(1 - bias - 63)
      mantissa = static_cast<std::uint64_t>(std::ldexp(magnitude, kBias - 1 + 63));
    }
  }
  for (int i = 0; i < 8; ++i) out[i] = static_cast<Byte>(mantissa >> (8 * i));
  unsigned signExponent = static_cast<unsigned>(exponent) | (negative ? 0x8000u : 0u);
  out[8] = static_cast<Byte>(signExponent);
  out[9] = static_cast<Byte>(signExponent >> 8);
}

long double DecodeExtended(const Byte in[10]) {
  std::uint64_t mantissa = 0;
  for (int i = 0; i < 8; ++i) mantissa |= static_cast<std::uint64_t>(in[i]) << (8 * i);
  unsigned signExponent = static_cast<unsigned>(in[8]) | (static_cast<unsigned>(in[9]) << 8);
  bool negative = (signExponent & 0x8000u) != 0;
  int exponent = static_cast<int>(signExponent & 0x7FFFu);
  long double magnitude;
  // The shift drops the integer bit: 0x8000000000000000 leaves 0 and means infinity, anything left
  // over means NaN. Below, exponent 0 is scaled as 1, matching the denormal branch of the encoder.
  if (exponent == kMaxExponent)
    magnitude = (mantissa << 1) == 0 ? HUGE_VALL : std::nanl("");
  else
    magnitude = std::ldexp(static_cast<long double>(mantissa), (exponent == 0 ? 1 : exponent) - kBias - 63);
  return negative ? -magnitude : magnitude;
}
