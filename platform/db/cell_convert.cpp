#include "platform/db/cell_convert.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/rtl/convert.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

namespace folian::db {
namespace {

// Passed explicitly when text is parsed as a real, so the result does not hang on the format
// settings in force elsewhere.
const TFormatSettings& Invariant() {
  static const TFormatSettings settings;
  return settings;
}

// Reads exactly `digits` digits at `pos`.
bool Digits(std::string_view s, std::size_t& pos, int digits, int& value) {
  // Checking the length first keeps every read below inside the text. After a failure on a
  // non-digit, pos has already moved, so callers must not go on from it.
  if (pos + static_cast<std::size_t>(digits) > s.size()) return false;
  value = 0;
  for (int i = 0; i < digits; ++i) {
    const char c = s[pos++];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// Moves the position only when the character matches.
bool Expect(std::string_view s, std::size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// Hours and minutes are required, seconds and fraction optional: "09:05" is read as 09:05:00.000.
bool ParseTime(std::string_view s, std::size_t& pos, TDateTime& time) {
  int h = 0, n = 0, sec = 0, ms = 0;
  if (!Digits(s, pos, 2, h) || !Expect(s, pos, ':') || !Digits(s, pos, 2, n)) return false;
  if (pos < s.size() && s[pos] == ':') {
    ++pos;
    if (!Digits(s, pos, 2, sec)) return false;
    if (pos < s.size() && s[pos] == '.') {
      ++pos;
      // The first three fraction digits count as hundreds, tens and units of milliseconds, so
      // ".25" gives 200 + 50 = 250. From the fourth digit on scale is 0, so further digits are
      // consumed but cut off, not rounded: ".1239" gives 123.
      int scale = 100;
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        ms += (s[pos++] - '0') * scale;
        scale /= 10;
      }
    }
  }
  // Digits lets through values up to 99, so the range check, such as for hour 25, is left to
  // TryEncodeTime.
  return TryEncodeTime(static_cast<Word>(h), static_cast<Word>(n), static_cast<Word>(sec), static_cast<Word>(ms),
                       time);
}

// Being noreturn, it can end a switch case without a return or break and without falling through
// to the next.
[[noreturn]] void ConvertError(const Cell& cell, const char* type) {
  throw EConvertError("'" + cell.bytes + "' is not a valid " + type);
}

}  // namespace

std::optional<TDateTime> ParseIsoDateTime(std::string_view text) {
  std::string_view s = text;
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  std::size_t pos = 0;
  TDateTime date = 0, time = 0;
  // A dash at index 4 marks a date; anything else is read as a time alone, on day 0. The length
  // test comes first so that s[4] exists.
  if (s.size() >= 10 && s[4] == '-') {
    int y = 0, m = 0, d = 0;
    if (!Digits(s, pos, 4, y) || !Expect(s, pos, '-') || !Digits(s, pos, 2, m) || !Expect(s, pos, '-') ||
        !Digits(s, pos, 2, d) || !TryEncodeDate(static_cast<Word>(y), static_cast<Word>(m), static_cast<Word>(d), date))
      return std::nullopt;
    if (pos == s.size()) return date;
    // One separator must follow the date, and after it a time is required. Trailing blanks were
    // trimmed above, so "2024-01-02 " still counts as a date alone.
    if (s[pos] != ' ' && s[pos] != 'T') return std::nullopt;
    ++pos;
  }
  if (!ParseTime(s, pos, time)) return std::nullopt;
  // A time zone suffix is ignored ("+00", "Z").
  if (pos < s.size() && s[pos] != 'Z' && s[pos] != '+' && s[pos] != '-') return std::nullopt;
  // In a TDateTime the fraction counts away from zero, even for negative days. Day -2 at 06:00 is
  // therefore -2 - 0.25 = -2.25; adding would give -1.75, which means day -1 at 18:00.
  return date >= 0 ? date + time : date - time;
}

std::string IsoDate(TDateTime value) { return FormatDateTime("yyyy-mm-dd", value); }

std::string IsoTime(TDateTime value) {
  Word h, n, s, ms;
  DecodeTime(value, h, n, s, ms);
  // Room for any Word in each place, not only for a valid time.
  char buffer[sizeof "65535:65535:65535.65535"];
  if (ms != 0)
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u.%03u", h, n, s, ms);
  else
    std::snprintf(buffer, sizeof buffer, "%02u:%02u:%02u", h, n, s);
  return buffer;
}

std::string IsoDateTime(TDateTime value) { return IsoDate(value) + " " + IsoTime(value); }

std::string CellAsString(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Null: return "";
    case CellKind::Integer: return IntToStr(cell.integer);
    case CellKind::Float: return FloatToStr(cell.real);
    // Text and blobs both come back as their stored bytes, unchanged.
    default: return cell.bytes;
  }
}

Int64 CellAsInt64(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Null: return 0;
    case CellKind::Integer: return cell.integer;
    case CellKind::Float: return static_cast<Int64>(std::nearbyint(cell.real));
    case CellKind::Text: {
      Int64 value = 0;
      // Whole numbers are tried first, so large 64-bit values do not pass through a real. Text
      // such as "2.5" takes the second route and, like Float cells, is rounded by nearbyint, which
      // in the default mode sends halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
      if (TryStrToInt64(Trim(cell.bytes), value)) return value;
      Extended real = 0;
      if (TryStrToFloat(Trim(cell.bytes), real, Invariant())) return static_cast<Int64>(std::nearbyint(real));
      ConvertError(cell, "integer value");
    }
    case CellKind::Blob: break;
  }
  throw EConvertError("A binary value is not an integer");
}

Extended CellAsFloat(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Null: return 0;
    case CellKind::Integer: return static_cast<Extended>(cell.integer);
    case CellKind::Float: return cell.real;
    case CellKind::Text: {
      Extended value = 0;
      if (TryStrToFloat(Trim(cell.bytes), value, Invariant())) return value;
      ConvertError(cell, "floating point value");
    }
    case CellKind::Blob: break;
  }
  throw EConvertError("A binary value is not a floating point value");
}

bool CellAsBoolean(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Null: return false;
    case CellKind::Integer: return cell.integer != 0;
    case CellKind::Float: return cell.real != 0;
    case CellKind::Text: {
      const std::string text = UpperCase(Trim(cell.bytes));
      if (text == "TRUE" || text == "T" || text == "YES" || text == "Y" || text == "1") return true;
      // Empty or blank text counts as false. Other text is refused, so the text "2" raises an
      // error although an Integer cell holding 2 is true.
      if (text == "FALSE" || text == "F" || text == "NO" || text == "N" || text == "0" || text.empty()) return false;
      ConvertError(cell, "Boolean value");
    }
    case CellKind::Blob: break;
  }
  throw EConvertError("A binary value is not a Boolean value");
}

TDateTime CellAsDateTime(const Cell& cell) {
  switch (cell.kind) {
    case CellKind::Null: return 0;
    // Numeric cells are taken as TDateTime day counts, so 2 means 1900-01-01. Null gives 0, which
    // cannot be told from a real day 0.
    case CellKind::Integer: return static_cast<TDateTime>(cell.integer);
    case CellKind::Float: return cell.real;
    case CellKind::Text:
      if (auto value = ParseIsoDateTime(cell.bytes)) return *value;
      ConvertError(cell, "date and time");
    case CellKind::Blob: break;
  }
  throw EConvertError("A binary value is not a date and time");
}

std::string RoundTripFloat(double value) {
  char buffer[32];
  // Without a format argument to_chars picks the shortest form that reads back exactly, at most 24
  // characters for a double, so the buffer suffices. It writes no terminating null, hence the
  // string is cut at result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace folian::db
