/*
 * Turns floating point and currency values into decimal text and back. The extended formatter runs
 * ParseStreamFloat on its own output to find the shortest form, so a change to what the parser
 * accepts also changes what is written. Currency stays in integer units, and parsing it goes
 * through floating point only for text that is not plain decimal.
 */
#include "platform/classes/text_float.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <charconv>
#include <algorithm>
#include <cmath>

#include "platform/rtl/exceptions.h"

namespace {

constexpr int kDigits = 21;

void CheckFinite(long double value) {
  if (!std::isfinite(value)) throw EReadError("Invalid floating point value in the stream");
}

template <typename F>
std::string Shortest(F value) {
  CheckFinite(value);
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::string FormatStreamExtended(long double value) {
  CheckFinite(value);
  // The fewest significant digits (at most 21) that read back exactly.
  char buffer[64];
  std::string_view text;
  // Precision counts the digits after the point, hence digits - 1. 0.5 stops at the first pass
  // with "5e-01"; if no pass matches, the 21-digit text is kept.
  for (int digits = 1; digits <= kDigits; ++digits) {
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    text = std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (ParseStreamFloat(text) == value) break;
  }
  std::string sign;
  if (text.front() == '-') {
    sign = "-";
    text.remove_prefix(1);
  }
  std::size_t e = text.find('e');
  // Drops the point from the mantissa: "1.25e+02" gives "125". With a single digit there is no
  // point and e is 1, so the min keeps the second substr in range and its length at zero.
  std::string digits = std::string(text.substr(0, 1)) + std::string(text.substr(std::min<std::size_t>(2, e), e - std::min<std::size_t>(2, e)));
  int exponent = std::stoi(std::string(text.substr(e + 1)));
  if (exponent >= 0 && exponent < kDigits - 1) {
    // Pads so that at least one digit follows the point: 100 arrives as digits "1" with exponent
    // 2, grows to "1000" and comes out as "100.0".
    digits.resize(std::max(digits.size(), static_cast<std::size_t>(exponent) + 2), '0');
    return sign + digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
           digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  // 0.00125 has exponent -3, so two zeros go between "0." and "125".
  if (exponent < 0 && exponent >= -5)
    return sign + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  std::string fraction = digits.size() > 1 ? digits.substr(1) : "0";
  return sign + digits.substr(0, 1) + "." + fraction + "E" + (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

std::string FormatStreamDouble(double value) { return Shortest(value); }
std::string FormatStreamSingle(float value) { return Shortest(value); }

std::string FormatStreamCurrency(std::int64_t units) {
  // Negating in unsigned arithmetic also gives the right magnitude for the lowest int64, which has
  // no positive counterpart.
  std::uint64_t magnitude = units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  std::string text = std::to_string(magnitude / 10000);
  std::string fraction = std::to_string(magnitude % 10000);
  // Restores the leading zeros to_string drops: 10050 units leave "50", which becomes "0050" and,
  // once trimmed, "1.005".
  fraction.insert(0, 4 - fraction.size(), '0');
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return units < 0 ? "-" + text : text;
}

std::optional<long double> ParseStreamFloat(std::string_view text) {
  // Only plain decimal numbers: strtold would also take hex, "inf", "nan".
  std::size_t i = 0;
  auto digits = [&text, &i]() {
    std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
  };
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  // strtold in the "C" locale: exact rounding, denormals included, and no
  // dependence on the process's decimal separator.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  // strtold needs a terminating zero, which a string_view does not promise.
  std::string copy(text);
  errno = 0;
  long double value = strtold_l(copy.c_str(), nullptr, cLocale);
  // ERANGE is also set on underflow; only overflow is refused, so tiny values come back as a
  // denormal or zero.
  if (errno == ERANGE && std::isinf(value)) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ParseStreamCurrency(std::string_view text) {
  bool negative = !text.empty() && text.front() == '-';
  std::string_view body = negative ? text.substr(1) : text;
  std::size_t dot = body.find('.');
  std::string_view whole = body.substr(0, dot);
  std::string_view fraction = dot == std::string_view::npos ? std::string_view() : body.substr(dot + 1);
  // Plain decimals take the exact integer path below. A leading "+", an exponent, no digit before
  // the point or more than four after it goes through ParseStreamFloat and is rounded to a unit.
  bool plainDecimal = !whole.empty() && fraction.size() <= 4 &&
                      whole.find_first_not_of("0123456789") == std::string_view::npos &&
                      fraction.find_first_not_of("0123456789") == std::string_view::npos;
  if (!plainDecimal) {
    std::optional<long double> value = ParseStreamFloat(text);
    // The bound lies just under the int64 maximum, which keeps the cast below defined.
    if (!value || std::fabs(*value * 10000) >= 9.2e18L) return std::nullopt;
    return static_cast<std::int64_t>(std::nearbyint(*value * 10000));
  }
  std::uint64_t units = 0;
  // Whole digits, fraction and zero padding form one integer: "1.5" is read as "15000".
  for (char c : std::string(whole) + std::string(fraction) + std::string(4 - fraction.size(), '0')) {
    // Tested before multiplying, so units * 10 + 9 cannot wrap.
    if (units > (UINT64_MAX - 9) / 10) return std::nullopt;
    units = units * 10 + static_cast<std::uint64_t>(c - '0');
  }
  // A negative value may be one unit larger in magnitude, as int64 reaches one further below zero.
  if (units > static_cast<std::uint64_t>(INT64_MAX) + (negative ? 1 : 0)) return std::nullopt;
  return negative ? static_cast<std::int64_t>(0 - units) : static_cast<std::int64_t>(units);
}
