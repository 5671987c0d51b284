#pragma once
// The decimal digits of a floating value, as the number formatters of this
// folder need them.
#include <string>

#include "platform/rtl/types.h"

namespace rtl_detail {

struct TFloatDigits {
  enum Kind { kFinite, kNaN, kInfinite };
  Kind kind = kFinite;
  bool negative = false;
  // Significant digits without leading or trailing zeros; empty for zero.
  std::string digits;
  // The value is 0.<digits> times 10 to this power.
  int exponent = 0;

  bool IsZero() const { return kind == kFinite && digits.empty(); }
  // The value's digit at `index`: 0 is the first after the decimal point,
  // -1 the units; '0' outside the significant digits.
  char DigitAt(int index) const;
};

// The value's 18 significant digits, rounded halves away from zero to
// `precision` significant digits and then to `decimals` digits after the
// decimal point. A result of zero is never negative.
TFloatDigits FloatToDecimal(Extended value, int precision, int decimals);

// Rounds `d` halves away from zero to `count` significant digits.
void RoundDigits(TFloatDigits& d, int count);

// "NAN", "INF" or "-INF".
std::string SpecialText(const TFloatDigits& d);

// Inserts `separator` between groups of three digits of an integer part.
std::string GroupThousands(const std::string& integerDigits, char separator);

}  // namespace rtl_detail
