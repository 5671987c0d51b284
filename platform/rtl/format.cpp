/*
 * Expands a format string against an argument list in one pass from left to right. Run copies
 * plain text and hands a '%' that starts a directive to Directive, which reads the numbers, has
 * Convert turn an argument into text and pads the result. Two cursors carry the state between
 * directives, one in the format and one in the arguments, and a "*" advances both. Malformed input
 * ends in Invalid, which throws, so no partial text is returned.
 */
#include "platform/rtl/format.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/rtl/convert.h"
#include "platform/rtl/exceptions.h"

namespace {

// Widths and precisions above this are refused rather than allocated.
constexpr int kMaxWidth = 65536;

class Formatter {
 public:
  Formatter(std::string_view format, std::span<const TVarRec> args, const TFormatSettings& settings)
      : format_(format), args_(args), settings_(settings) {}

  std::string Run() {
    std::string out;
    while (pos_ < format_.size()) {
      char c = format_[pos_++];
      if (c != '%') {
        out += c;
      } else if (pos_ < format_.size() && format_[pos_] == '%') {
        out += '%';
        ++pos_;
      } else {
        out += Directive();
      }
    }
    return out;
  }

 private:
  [[noreturn]] void Invalid() const {
    throw EConvertError("Format '" + std::string(format_) + "' invalid or incompatible with argument");
  }

  const TVarRec& NextArg() {
    if (argIndex_ >= args_.size()) Invalid();
    return args_[argIndex_++];
  }

  // Digits or "*" (the next argument); nullopt when neither is there.
  std::optional<int> Number() {
    if (pos_ < format_.size() && format_[pos_] == '*') {
      ++pos_;
      const TVarRec& arg = NextArg();
      // An argument of another kind raises; the comma after Invalid, which does not return, only
      // gives that branch a numeric type.
      Int64 value = arg.kind() == TVarRec::Kind::Integer ? arg.AsInteger()
                    : arg.kind() == TVarRec::Kind::Int64  ? arg.AsInt64()
                                                           : (Invalid(), 0);
      if (value < -kMaxWidth || value > kMaxWidth) Invalid();
      return static_cast<int>(value);
    }
    if (pos_ >= format_.size() || format_[pos_] < '0' || format_[pos_] > '9') return std::nullopt;
    Int64 value = 0;
    while (pos_ < format_.size() && format_[pos_] >= '0' && format_[pos_] <= '9') {
      value = value * 10 + (format_[pos_++] - '0');
      // Checked after each digit, so a long run of digits raises before value can overflow.
      if (value > kMaxWidth) Invalid();
    }
    return static_cast<int>(value);
  }

  std::string Directive() {
    bool left = false;
    // This first number may be an argument index or a width; only a ':' after it tells which.
    std::optional<int> number = Number();
    if (number && pos_ < format_.size() && format_[pos_] == ':') {
      if (*number < 0) Invalid();
      // Moves the cursor for later directives too: after "%0:s" a plain "%s" reads argument 1.
      argIndex_ = static_cast<std::size_t>(*number);
      ++pos_;
      number.reset();
    }
    if (!number && pos_ < format_.size() && format_[pos_] == '-') {
      left = true;
      ++pos_;
      number = Number();
    }
    int width = number.value_or(0);
    if (width < 0) {
      left = true;  // a negative "*" width justifies left
      width = -width;
    }
    int precision = -1;
    if (pos_ < format_.size() && format_[pos_] == '.') {
      ++pos_;
      // A "." with no number means 0, as does a negative "*"; -1 stays reserved for no precision
      // at all, where Convert applies its defaults.
      precision = std::max(Number().value_or(0), 0);
    }
    if (pos_ >= format_.size()) Invalid();
    char type = static_cast<char>(format_[pos_++] | 0x20);  // letters either case
    // The value is taken last, after any "*" arguments: "%*d" with 5 and 42 pads 42 to width 5.
    std::string text = Convert(type, NextArg(), precision);
    return Pad(text, width, left);
  }

  std::string Convert(char type, const TVarRec& arg, int precision) {
    using Kind = TVarRec::Kind;
    bool integer = arg.kind() == Kind::Integer || arg.kind() == Kind::Int64;
    switch (type) {
      case 'd': {
        if (!integer) Invalid();
        Int64 value = arg.kind() == Kind::Integer ? arg.AsInteger() : arg.AsInt64();
        // Negated as unsigned because the lowest Int64 has no positive counterpart. The zeros go
        // in before the sign, so -42 with precision 5 gives "-00042".
        std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
        return (value < 0 ? "-" : "") + MinDigits(std::to_string(magnitude), precision);
      }
      case 'u':
        if (!integer) Invalid();
        return MinDigits(std::to_string(Unsigned(arg)), precision);
      case 'x':
        if (!integer) Invalid();
        return MinDigits(IntToHexBits(Unsigned(arg), 1), precision);
      case 'e':
        return FloatToStrF(Float(arg), ffExponent, precision < 0 ? 15 : precision, 3, settings_);
      case 'f':
        return FloatToStrF(Float(arg), ffFixed, 18, precision < 0 ? 2 : precision, settings_);
      case 'g':
        return FloatToStrF(Float(arg), ffGeneral, precision < 0 ? 15 : precision, 3, settings_);
      case 'n':
        return FloatToStrF(Float(arg), ffNumber, 18, precision < 0 ? 2 : precision, settings_);
      case 'm':
        return FloatToStrF(Float(arg), ffCurrency, 18, precision < 0 ? settings_.CurrencyDecimals : precision,
                           settings_);
      case 's': {
        if (arg.kind() != Kind::String) Invalid();
        const std::string& s = arg.AsString();
        if (precision < 0 || static_cast<std::size_t>(precision) >= s.size()) return s;
        // Precision counts bytes here. "aé" is 3 bytes in UTF-8, so a cut at 2 lands inside "é"
        // and steps back to 1, leaving "a".
        std::size_t cut = static_cast<std::size_t>(precision);
        // Never split a character.
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
        return s.substr(0, cut);
      }
      case 'p':
        if (arg.kind() != Kind::Pointer) Invalid();
        return IntToHexBits(reinterpret_cast<std::uintptr_t>(arg.AsPointer()), static_cast<int>(2 * sizeof(void*)));
      default:
        Invalid();
    }
  }

  Extended Float(const TVarRec& arg) const {
    // Integers are not converted: "%f" with an integer 3 raises.
    if (arg.kind() != TVarRec::Kind::Extended) Invalid();
    return arg.AsExtended();
  }

  static std::uint64_t Unsigned(const TVarRec& arg) {
    // Goes through 32 bits first: an Integer -1 gives 4294967295, while an Int64 -1 gives
    // 18446744073709551615.
    if (arg.kind() == TVarRec::Kind::Integer) return static_cast<std::uint32_t>(arg.AsInteger());
    return static_cast<std::uint64_t>(arg.AsInt64());
  }

  static std::string MinDigits(std::string digits, int precision) {
    if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
    return digits;
  }

  // Pads to `width` characters (not bytes) with spaces.
  static std::string Pad(std::string text, int width, bool left) {
    // UTF-8 continuation bytes are not counted, so "é" in width 3 gets two spaces.
    int length = static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
      return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
    if (length >= width) return text;
    std::string fill(static_cast<std::size_t>(width - length), ' ');
    return left ? text + fill : fill + text;
  }

  // The text, arguments and settings are not owned and must outlive the Formatter; Format sees to
  // that by using it as a temporary within one call.
  std::string_view format_;
  std::span<const TVarRec> args_;
  const TFormatSettings& settings_;
  std::size_t pos_ = 0;
  std::size_t argIndex_ = 0;
};

}  // namespace

std::string Format(std::string_view format, std::span<const TVarRec> args, const TFormatSettings& settings) {
  return Formatter(format, args, settings).Run();
}

// Reads the shared FormatSettings at the time of the call.
std::string Format(std::string_view format, std::span<const TVarRec> args) {
  return Format(format, args, FormatSettings);
}
