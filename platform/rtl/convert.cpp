/*
 * Turns integers and floating-point numbers into text and back. Integer input goes through one
 * parser that works at a given bit width; the Try forms report failure as false, and the raising
 * and default-value forms are thin layers over them. Float input is checked against its own
 * grammar before the standard parser sees it. Float output starts from the rounded digits and
 * exponent of FloatToDecimal, and the chosen format then decides how those digits are laid out.
 */
#include "platform/rtl/convert.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "platform/rtl/exceptions.h"
#include "platform/rtl/float_digits.h"

using rtl_detail::FloatToDecimal;
using rtl_detail::TFloatDigits;

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses an integer of `bits` (32 or 64) bits; hex wraps within the width.
bool ParseInteger(std::string_view s, int bits, Int64& result) {
  // On failure result is left unwritten. A sign may stand before the hex prefix, so "-$10" gives
  // -16. Trailing blanks fail, since after the prefix only digits are accepted.
  std::size_t i = 0;
  while (i < s.size() && IsSpace(s[i])) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = false;
  if (i < s.size() && s[i] == '$') {
    hex = true, ++i;
  } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true, i += 2;
  }
  // Catches empty text and a lone sign or prefix such as "$" or "0x", which would otherwise pass
  // as zero.
  if (i >= s.size()) return false;
  const std::uint64_t widthMask = bits == 32 ? 0xFFFFFFFFull : ~0ull;
  std::uint64_t value = 0;
  for (; i < s.size(); ++i) {
    if (hex) {
      int digit = HexValue(s[i]);
      // Tested before the shift so that no set bits are lost off the top. Leading zeros don't
      // count towards the width.
      if (digit < 0 || value > (widthMask >> 4)) return false;
      value = (value << 4) | static_cast<std::uint64_t>(digit);
    } else {
      if (s[i] < '0' || s[i] > '9') return false;
      // A minus allows one more: at 32 bits the limit is 2147483648 with it and 2147483647
      // without.
      std::uint64_t limit = (1ull << (bits - 1)) - (negative ? 0 : 1);
      std::uint64_t digit = static_cast<std::uint64_t>(s[i] - '0');
      // Arranged so that the test itself can't overflow. For 2147483648 without a minus, value is
      // 214748364 and (2147483647 - 8) / 10 is 214748363, so the last digit is refused.
      if (value > (limit - digit) / 10) return false;
      value = value * 10 + digit;
    }
  }
  if (negative) value = (0 - value) & widthMask;
  // Going through int32_t extends the sign bit, so 0xFFFFFFFF becomes -1 and not 4294967295.
  result = bits == 32 ? static_cast<Int64>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)))
                      : static_cast<Int64>(value);
  return true;
}

[[noreturn]] void InvalidInteger(std::string_view s) {
  throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
}

std::string ExponentText(int exponent, bool alwaysSign, int minDigits) {
  // Widened before negating, since the smallest int has no positive counterpart.
  std::string digits = std::to_string(exponent < 0 ? -static_cast<Int64>(exponent) : exponent);
  if (static_cast<int>(digits.size()) < minDigits) digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
  if (exponent < 0) return "-" + digits;
  return alwaysSign ? "+" + digits : digits;
}

// The integer digits of a rounded value ("0" below one).
std::string IntegerDigits(const TFloatDigits& d) {
  if (d.exponent <= 0) return "0";
  std::string out;
  // DigitAt counts from the decimal point: -1 is the units digit, 0 the first decimal. With
  // exponent 3 the loop asks for -3, -2 and -1.
  for (int i = 0; i < d.exponent; ++i) out += d.DigitAt(i - d.exponent);
  return out;
}

std::string FractionDigits(const TFloatDigits& d, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += d.DigitAt(i);
  return out;
}

// The digits are read as 0.ddd times ten to the exponent, so "15" with exponent -6 is 1.5E-7 and
// the printed exponent is one lower. 0.0001 has exponent -3 and stays plain; 0.00001 has -4 and
// goes scientific.
std::string GeneralText(const TFloatDigits& d, int precision, int digits, const TFormatSettings& settings) {
  if (d.IsZero()) return "0";
  std::string sign = d.negative ? "-" : "";
  if (d.exponent > precision || d.exponent < -3) {
    std::string mantissa(1, d.digits[0]);
    if (d.digits.size() > 1) mantissa += settings.DecimalSeparator + d.digits.substr(1);
    return sign + mantissa + "E" + ExponentText(d.exponent - 1, false, digits);
  }
  // The difference is negative when the digits end before the units place, as with "12" and
  // exponent 4 for 1200; no decimals are written then.
  int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
  std::string text = IntegerDigits(d);
  if (decimals > 0) text += settings.DecimalSeparator + FractionDigits(d, decimals);
  return sign + text;
}

// The number comes in unsigned; the minus or parentheses come from the pattern. A code without its
// own case, 0 included, takes the default: "$1.10", or "($1.10)" when negative.
std::string PlaceCurrency(const std::string& number, bool negative, const TFormatSettings& settings) {
  const std::string& c = settings.CurrencyString;
  if (!negative) {
    switch (settings.CurrencyFormat) {
      case 1: return number + c;
      case 2: return c + " " + number;
      case 3: return number + " " + c;
      default: return c + number;
    }
  }
  switch (settings.NegCurrFormat) {
    case 1: return "-" + c + number;
    case 2: return c + "-" + number;
    case 3: return c + number + "-";
    case 4: return "(" + number + c + ")";
    case 5: return "-" + number + c;
    case 6: return number + "-" + c;
    case 7: return number + c + "-";
    case 8: return "-" + number + " " + c;
    case 9: return "-" + c + " " + number;
    case 10: return number + " " + c + "-";
    case 11: return c + " " + number + "-";
    case 12: return c + " -" + number;
    case 13: return number + "- " + c;
    case 14: return "(" + c + " " + number + ")";
    case 15: return "(" + number + " " + c + ")";
    default: return "(" + c + number + ")";
  }
}

}  // namespace

std::string IntToStr(Int64 value) { return std::to_string(value); }

std::string IntToHexBits(std::uint64_t value, int digits) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Runs at least once, so zero gives "0".
  do {
    out.insert(out.begin(), kHex[value & 0xF]);
    value >>= 4;
  } while (value != 0);
  // The width only adds zeros, up to 64 places. A longer value is never cut, and a negative width
  // pads nothing.
  digits = std::min(digits, 64);
  if (static_cast<int>(out.size()) < digits) out.insert(0, static_cast<std::size_t>(digits) - out.size(), '0');
  return out;
}

bool TryStrToInt(std::string_view s, Integer& value) {
  Int64 wide = 0;
  if (!ParseInteger(s, 32, wide)) return false;
  value = static_cast<Integer>(wide);
  return true;
}

bool TryStrToInt64(std::string_view s, Int64& value) { return ParseInteger(s, 64, value); }

Integer StrToInt(std::string_view s) {
  Integer value = 0;
  if (!TryStrToInt(s, value)) InvalidInteger(s);
  return value;
}

Int64 StrToInt64(std::string_view s) {
  Int64 value = 0;
  if (!TryStrToInt64(s, value)) InvalidInteger(s);
  return value;
}

Integer StrToIntDef(std::string_view s, Integer defaultValue) {
  Integer value = 0;
  return TryStrToInt(s, value) ? value : defaultValue;
}

Int64 StrToInt64Def(std::string_view s, Int64 defaultValue) {
  Int64 value = 0;
  return TryStrToInt64(s, value) ? value : defaultValue;
}

bool TryStrToFloat(std::string_view s, Extended& value, const TFormatSettings& settings) {
  std::size_t first = 0, last = s.size();
  while (first < last && IsSpace(s[first])) ++first;
  while (last > first && IsSpace(s[last - 1])) --last;
  // Rewritten with '.' so the conversion never depends on the C locale.
  std::string plain;
  std::size_t i = first;
  // Copies a run of digits into plain and returns its length, so that a missing part can be told
  // from a zero.
  auto digits = [&]() {
    std::size_t start = i;
    while (i < last && s[i] >= '0' && s[i] <= '9') plain += s[i++];
    return i - start;
  };
  if (i < last && (s[i] == '+' || s[i] == '-')) plain += s[i++];
  std::size_t mantissaDigits = digits();
  if (i < last && s[i] == settings.DecimalSeparator) {
    plain += '.';
    ++i;
    mantissaDigits += digits();
  }
  // One digit on either side of the separator is enough: ".5" and "5." pass, a lone separator
  // fails.
  if (mantissaDigits == 0) return false;
  if (i < last && (s[i] == 'E' || s[i] == 'e')) {
    plain += 'e';
    ++i;
    if (i < last && (s[i] == '+' || s[i] == '-')) plain += s[i++];
    if (digits() == 0) return false;
  }
  if (i != last) return false;
  // from_chars takes a leading minus but refuses a plus.
  const char* begin = plain.c_str() + (plain[0] == '+' ? 1 : 0);
  long double parsed = 0;
  auto [end, error] = std::from_chars(begin, plain.c_str() + plain.size(), parsed);
  // A number out of range for long double also fails here, with value untouched.
  if (error != std::errc() || end != plain.c_str() + plain.size()) return false;
  value = parsed;
  return true;
}

bool TryStrToFloat(std::string_view s, Extended& value) { return TryStrToFloat(s, value, FormatSettings); }

Extended StrToFloat(std::string_view s, const TFormatSettings& settings) {
  Extended value = 0;
  if (!TryStrToFloat(s, value, settings))
    throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
  return value;
}

Extended StrToFloat(std::string_view s) { return StrToFloat(s, FormatSettings); }

Extended StrToFloatDef(std::string_view s, Extended defaultValue) {
  Extended value = 0;
  return TryStrToFloat(s, value) ? value : defaultValue;
}

std::string FloatToStrF(Extended value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings) {
  precision = std::clamp(precision, 1, 18);
  bool fixedForm = format == ffFixed || format == ffNumber || format == ffCurrency;
  digits = std::clamp(digits, 0, fixedForm ? 18 : 4);
  // Only the fixed forms round to a number of decimals; 9999 in effect leaves precision as the
  // sole limit for the others.
  TFloatDigits d = FloatToDecimal(value, precision, fixedForm ? digits : 9999);
  if (d.kind != TFloatDigits::kFinite) return SpecialText(d);
  switch (format) {
    case ffExponent: {
      // The padding relies on FloatToDecimal returning no more than precision digits. 1234.5 with
      // precision 3 and digits 4 gives "1.23E+0003".
      std::string all = d.digits + std::string(static_cast<std::size_t>(precision) - d.digits.size(), '0');
      std::string mantissa = all.substr(0, 1);
      if (precision > 1) mantissa += settings.DecimalSeparator + all.substr(1);
      return (d.negative ? "-" : "") + mantissa + "E" + ExponentText(d.IsZero() ? 0 : d.exponent - 1, true, digits);
    }
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
      // Converted again without the limit on decimals: 123456 at precision 3 comes out as
      // "1.23E5".
      if (d.exponent > precision) return GeneralText(FloatToDecimal(value, precision, 9999), precision, 0, settings);
      std::string integer = IntegerDigits(d);
      if (format != ffFixed) integer = rtl_detail::GroupThousands(integer, settings.ThousandSeparator);
      std::string number = integer;
      if (digits > 0) number += settings.DecimalSeparator + FractionDigits(d, digits);
      if (format == ffCurrency) return PlaceCurrency(number, d.negative, settings);
      return (d.negative ? "-" : "") + number;
    }
    case ffGeneral:
    default:
      return GeneralText(d, precision, digits, settings);
  }
}

std::string FloatToStrF(Extended value, TFloatFormat format, int precision, int digits) {
  return FloatToStrF(value, format, precision, digits, FormatSettings);
}

std::string FloatToStr(Extended value, const TFormatSettings& settings) {
  return FloatToStrF(value, ffGeneral, 15, 0, settings);
}

std::string FloatToStr(Extended value) { return FloatToStr(value, FormatSettings); }
