#pragma once
// The number forms of the component stream's text: "." whatever the
// locale, and enough digits that every value reads back exactly.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The fewest significant digits (at most 21) that read back as the same
// value, fixed notation for exponents -5 .. 19, else d.dddE+n; always with
// a "." so it never reads as an integer. Raises
// EReadError for infinities and NaNs, which the text cannot hold.
std::string FormatStreamExtended(long double value);
// The shortest text that reads back as the same double / float.
std::string FormatStreamDouble(double value);
std::string FormatStreamSingle(float value);
// A currency value (units of 1/10000) in exact decimal form.
std::string FormatStreamCurrency(std::int64_t units);

// Parse the same forms (and any decimal number); nullopt for bad text or
// out-of-range values.
std::optional<long double> ParseStreamFloat(std::string_view text);
std::optional<std::int64_t> ParseStreamCurrency(std::string_view text);
