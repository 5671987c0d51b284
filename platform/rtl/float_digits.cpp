#include "platform/rtl/float_digits.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rtl_detail {

namespace {

// A double lies within 1.2e-16 of its value (relative) from its shortest
// form, and so do its 18 digits; a boundary of rounding to 15 or fewer
// digits is at least 5e-16 away from any number of that many digits. So
// when the shortest form of a double has at most `precision` (<= 15)
// digits, it is exactly what its 18 digits round to.
constexpr int kShortestFormPrecision = 15;

// The digits and exponent of `magnitude` rounded to `precision` digits,
// from its shortest form, where that is exact; false otherwise.
bool ShortestFormDigits(Extended magnitude, int precision, TFloatDigits& d) {
  if (precision < 1 || precision > kShortestFormPrecision) return false;
  const auto value = static_cast<double>(magnitude);
  // Below DBL_MIN a double has fewer digits than the argument needs.
  if (value != magnitude || value < DBL_MIN) return false;
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  if (error != std::errc()) return false;
  const char* p = buffer;
  std::string digits;
  for (; p != end && *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  if (static_cast<int>(digits.size()) > precision || p == end) return false;
  int exponent = 0;
  std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, end, exponent);
  d.digits = std::move(digits);
  d.exponent = exponent + 1;
  return true;
}

}  // namespace

// For 12.5 the digits are "125" and the exponent is 2, so index 0 reads element 2, '5', and index
// -1 reads element 1, '2'.
char TFloatDigits::DigitAt(int index) const {
  int i = exponent + index;
  return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
}

void RoundDigits(TFloatDigits& d, int count) {
  if (count >= static_cast<int>(d.digits.size())) return;
  if (count < 0) {
    d.digits.clear();
  } else {
    bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
    d.digits.resize(static_cast<std::size_t>(count));
    if (up) {
      int i = count - 1;
      while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
      if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
      } else {
        // The carry ran off the front: "996" cut to 2 digits becomes "100", trimmed below to "1",
        // with the exponent one higher.
        d.digits.insert(d.digits.begin(), '1');
        ++d.exponent;
      }
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) {
    d.negative = false;
    d.exponent = 0;
  }
}

TFloatDigits FloatToDecimal(Extended value, int precision, int decimals) {
  TFloatDigits d;
  if (std::isnan(value)) {
    d.kind = TFloatDigits::kNaN;
    return d;
  }
  d.negative = std::signbit(value);
  if (std::isinf(value)) {
    d.kind = TFloatDigits::kInfinite;
    return d;
  }
  if (value == 0) {
    d.negative = false;
    return d;
  }
  if (!ShortestFormDigits(std::fabs(value), precision, d)) {
    // A fixed internal format, never a caller's text: 18 digits, d.ddd...e±x.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    char* p = buffer;
    for (; *p && *p != 'e'; ++p)
      if (*p >= '0' && *p <= '9') d.digits += *p;
    d.exponent = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    RoundDigits(d, precision);
  }
  if (!d.digits.empty()) RoundDigits(d, d.exponent + decimals);
  return d;
}

std::string SpecialText(const TFloatDigits& d) {
  if (d.kind == TFloatDigits::kNaN) return "NAN";
  return d.negative ? "-INF" : "INF";
}

// Expects digits alone; a sign would be counted as a digit, turning "-123" into "-,123".
std::string GroupThousands(const std::string& integerDigits, char separator) {
  std::string out;
  std::size_t n = integerDigits.size();
  for (std::size_t i = 0; i < n; ++i) {
    out += integerDigits[i];
    std::size_t left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += separator;
  }
  return out;
}

}  // namespace rtl_detail
