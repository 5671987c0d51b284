#pragma once
// Conversions between numbers and text with the class library's meanings.
// Floating output and input use the decimal and thousand separators of the
// settings (the global FormatSettings unless a settings object is passed).
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/rtl/format_settings.h"
#include "platform/rtl/types.h"

std::string IntToStr(Int64 value);

std::string IntToHexBits(std::uint64_t value, int digits);
// Upper-case hex with at least `digits` digits; a negative value shows in
// the two's complement of its own width (IntToHex(-1, 1) == "FFFFFFFF" for
// an Integer).
template <std::integral T>
std::string IntToHex(T value, int digits) {
  using U = std::make_unsigned_t<T>;
  return IntToHexBits(static_cast<std::uint64_t>(static_cast<U>(value)), digits);
}

// Decimal with optional sign, "$hex", "0x"/"0X" hex; leading blanks
// allowed. Raise EConvertError "'<s>' is not a valid integer value".
// Hex beyond the signed range wraps within the type's width ("$FFFFFFFF"
// gives -1 from StrToInt).
Integer StrToInt(std::string_view s);
Int64 StrToInt64(std::string_view s);
Integer StrToIntDef(std::string_view s, Integer defaultValue);
Int64 StrToInt64Def(std::string_view s, Int64 defaultValue);
bool TryStrToInt(std::string_view s, Integer& value);
bool TryStrToInt64(std::string_view s, Int64& value);

// [blanks][sign]digits[sep digits][E|e [sign] digits][blanks] with the
// settings' decimal separator. StrToFloat raises EConvertError
// "'<s>' is not a valid floating point value".
Extended StrToFloat(std::string_view s);
Extended StrToFloat(std::string_view s, const TFormatSettings& settings);
Extended StrToFloatDef(std::string_view s, Extended defaultValue);
bool TryStrToFloat(std::string_view s, Extended& value);
bool TryStrToFloat(std::string_view s, Extended& value, const TFormatSettings& settings);

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// Decimal digits are the value's 18 significant digits rounded, halves away
// from zero, to `precision` (1..18) significant digits (and for fixed forms
// to `digits` decimals). NaN and infinities give "NAN", "INF", "-INF".
//  ffGeneral: shortest of fixed and scientific ("1.5E-7", "1E20");
//             scientific when the integer part has more than `precision`
//             digits or the value is below 0.0001; `digits` is the minimum
//             number of exponent digits (0..4).
//  ffExponent: "-d.dddE+dddd" with `precision` digits, `digits` (0..4) the
//             minimum exponent digits.
//  ffFixed:   "-ddd.ddd" with `digits` (0..18) decimals; general when the
//             integer part has more than `precision` digits.
//  ffNumber:  ffFixed with thousand separators.
//  ffCurrency: ffNumber placed by CurrencyFormat / NegCurrFormat.
std::string FloatToStrF(Extended value, TFloatFormat format, int precision, int digits);
std::string FloatToStrF(Extended value, TFloatFormat format, int precision, int digits,
                        const TFormatSettings& settings);
// FloatToStrF(value, ffGeneral, 15, 0).
std::string FloatToStr(Extended value);
std::string FloatToStr(Extended value, const TFormatSettings& settings);

// Formats by a mask of up to three sections "positive;negative;zero":
// "0" digit or zero, "#" digit or nothing, "." decimal separator, "," (any
// place) thousand separators, "E+" "E-" "e+" "e-" scientific with the
// following "0"s as minimum exponent digits, '...' and "..." literal text,
// anything else literal. The value is rounded to 15 significant digits,
// then to the mask's decimals, halves away from zero. An empty negative or
// zero section falls back to the first; a negative value that rounds to
// zero uses the zero section (or shows no minus). An empty mask gives
// FloatToStr. The mask is data only.
std::string FormatFloat(std::string_view mask, Extended value);
std::string FormatFloat(std::string_view mask, Extended value, const TFormatSettings& settings);
