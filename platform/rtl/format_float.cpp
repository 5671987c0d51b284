// FormatFloat: the mask language of convert.h.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/rtl/convert.h"
#include "platform/rtl/float_digits.h"

using rtl_detail::FloatToDecimal;
using rtl_detail::RoundDigits;
using rtl_detail::TFloatDigits;

namespace {

constexpr int kMaskPrecision = 15;
constexpr int kMaxFixedIntegerDigits = 18;

// One piece of a parsed section. Literal text is copied, so a Token does not depend on the mask
// after parsing. Positions count away from the decimal point: in "00.00" the integer digits get 1
// and 0, the fraction digits 0 and 1.
struct Token {
  enum Kind { kLiteral, kIntegerDigit, kDecimalPoint, kFractionDigit, kExponent };
  explicit Token(Kind k, std::string literal = {}) : kind(k), text(std::move(literal)) {}
  Kind kind;
  std::string text;     // kLiteral
  bool zero = false;    // digit placeholders: "0" rather than "#"
  int position = 0;     // integer digits: places left of the point; fraction: index
  char expChar = 'E';   // kExponent
  bool expAlwaysSign = false;
  int expDigits = 0;
};

// Tokens keep the mask's order, and the counts drive how digits are laid out. "#,##0.0#" gives 4
// integer places with at least 1 digit shown, 2 fraction places with at least 1 shown, and
// thousands on.
struct Section {
  std::vector<Token> tokens;
  int integerPlaces = 0;
  int minIntegerDigits = 0;
  int fractionPlaces = 0;
  int minFractionDigits = 0;
  bool thousands = false;
  bool scientific = false;
  bool hasPlaceholders() const { return integerPlaces + fractionPlaces > 0; }
};

// Splits at ';' outside quoted text; at most three sections.
std::vector<std::string_view> SplitSections(std::string_view mask) {
  // The views point into mask, which must outlive them. "a;b;c;d" gives "a", "b" and "c", and the
  // rest is dropped; an empty mask gives one empty section.
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < mask.size() && sections.size() < 3; ++i) {
    char c = mask[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(mask.substr(start, i - start));
      start = i + 1;
    }
  }
  if (sections.size() < 3) sections.push_back(mask.substr(start));
  return sections;
}

void AddLiteral(Section& section, std::string_view text) {
  if (!section.tokens.empty() && section.tokens.back().kind == Token::kLiteral)
    section.tokens.back().text += text;
  else
    section.tokens.push_back(Token(Token::kLiteral, std::string(text)));
}

// Reads the mask once, adding tokens in order while counting places. After an exponent has been
// read, a later '0', '#', '.' or ',' is plain text.
Section ParseSection(std::string_view mask) {
  Section section;
  bool afterPoint = false;
  int lastZeroFraction = -1;
  int firstZeroInteger = -1;
  for (std::size_t i = 0; i < mask.size(); ++i) {
    char c = mask[i];
    if (c == '\'' || c == '"') {
      std::size_t end = mask.find(c, i + 1);
      if (end == std::string_view::npos) end = mask.size();
      AddLiteral(section, mask.substr(i + 1, end - i - 1));
      i = end;
    } else if ((c == '0' || c == '#') && !section.scientific) {
      Token t(afterPoint ? Token::kFractionDigit : Token::kIntegerDigit);
      t.zero = c == '0';
      if (afterPoint) {
        t.position = section.fractionPlaces++;
        if (t.zero) lastZeroFraction = t.position;
      } else {
        // The leftmost "0" fixes the minimum, and a "#" to its right then counts as "0": the mask
        // "0#" shows 5 as "05".
        if (t.zero && firstZeroInteger < 0) firstZeroInteger = section.integerPlaces;
        ++section.integerPlaces;
      }
      section.tokens.push_back(t);
    } else if (c == '.' && !afterPoint && !section.scientific) {
      afterPoint = true;
      section.tokens.push_back(Token(Token::kDecimalPoint));
    } else if (c == '.' && !section.scientific) {
      // Only the first point counts.
    } else if (c == ',' && !section.scientific) {
      section.thousands = true;
    } else if ((c == 'E' || c == 'e') && !section.scientific && i + 1 < mask.size() &&
               (mask[i + 1] == '+' || mask[i + 1] == '-')) {
      Token t(Token::kExponent);
      t.expChar = c;
      t.expAlwaysSign = mask[i + 1] == '+';
      i += 2;
      while (i < mask.size() && mask[i] == '0') ++t.expDigits, ++i;
      // The for loop advances i again, so this steps back to the last character of the exponent;
      // otherwise the one after it would be lost.
      --i;
      t.expDigits = std::min(t.expDigits, 4);
      section.scientific = true;
      section.tokens.push_back(t);
    } else {
      AddLiteral(section, std::string_view(&mask[i], 1));
    }
  }
  // Integer placeholders count their place from the decimal point.
  int place = section.integerPlaces;
  for (Token& t : section.tokens)
    if (t.kind == Token::kIntegerDigit) t.position = --place;
  section.minIntegerDigits = firstZeroInteger < 0 ? 0 : section.integerPlaces - firstZeroInteger;
  // The last "0" decides, so "0.#0" shows 1.5 as "1.50".
  section.minFractionDigits = lastZeroFraction + 1;
  return section;
}

class SectionFormatter {
 public:
  SectionFormatter(const Section& section, const TFormatSettings& settings) : s_(section), settings_(settings) {}

  // The digits the section shows for |value|.
  TFloatDigits Round(Extended value) const {
    if (s_.scientific) {
      // With 9999 decimals the rounding by decimal place drops nothing, and RoundDigits then keeps
      // one digit per placeholder: "0.00E+00" keeps 3, so 12345 becomes "123" with exponent 5.
      TFloatDigits d = FloatToDecimal(value, kMaskPrecision, 9999);
      RoundDigits(d, std::max(1, s_.integerPlaces + s_.fractionPlaces));
      return d;
    }
    return FloatToDecimal(value, kMaskPrecision, s_.fractionPlaces);
  }

  std::string Text(const TFloatDigits& d) const {
    if (!s_.hasPlaceholders()) return Literals();
    // Moves the point so that the integer placeholders are filled: 12345 under "0.00E+00" has
    // exponent 5 and 1 integer place, so shift is 4 and the text "1.23E+04". Zero has no leading
    // digit to align and keeps exponent 0.
    int shift = s_.scientific && !d.IsZero() ? d.exponent - s_.integerPlaces : 0;
    // Digits relative to the shown decimal point.
    TFloatDigits shown = d;
    shown.exponent -= shift;
    std::string integer;
    // Below 1 the exponent is 0 or less and integer starts empty; "#.##" then shows 0.5 as ".5".
    for (int i = -std::max(shown.exponent, 0); i < 0; ++i) integer += shown.DigitAt(i);
    int minimum = s_.scientific ? s_.integerPlaces : s_.minIntegerDigits;
    if (static_cast<int>(integer.size()) < minimum) integer.insert(0, minimum - integer.size(), '0');
    int fractionLength = s_.minFractionDigits;
    // Optional places are shown up to the last one that is not zero: "0.0##" gives 1.25 two
    // decimals and 1 just one.
    for (int j = 0; j < s_.fractionPlaces; ++j)
      if (shown.DigitAt(j) != '0') fractionLength = std::max(fractionLength, j + 1);

    std::string out;
    int integerLength = static_cast<int>(integer.size());
    // place counts from 0 at the units, so a separator follows places 3, 6 and so on: after the 4
    // and the 1 in 1,234,567.
    auto emitIntegerDigit = [&](int place) {
      out += integer[static_cast<std::size_t>(integerLength - 1 - place)];
      if (s_.thousands && !s_.scientific && place > 0 && place % 3 == 0) out += settings_.ThousandSeparator;
    };
    bool integerPlaced = false;
    // Digits with no placeholder of their own go out at the first one: 12345 under "0-00" gives
    // "123-45". With no integer placeholder, as in ".00", they go out just before the point.
    auto placeExcess = [&](int fromPlace) {
      for (int place = integerLength - 1; place >= fromPlace; --place) emitIntegerDigit(place);
      integerPlaced = true;
    };
    for (const Token& t : s_.tokens) {
      switch (t.kind) {
        case Token::kLiteral:
          out += t.text;
          break;
        case Token::kIntegerDigit:
          if (!integerPlaced) placeExcess(t.position);
          else if (t.position < integerLength) emitIntegerDigit(t.position);
          break;
        case Token::kDecimalPoint:
          if (!integerPlaced) placeExcess(0);
          // With no decimals to show the point is left out too: "0.##" shows 3 as "3".
          if (fractionLength > 0) out += settings_.DecimalSeparator;
          break;
        case Token::kFractionDigit:
          if (!integerPlaced) placeExcess(0);
          if (t.position < fractionLength) out += shown.DigitAt(t.position);
          break;
        case Token::kExponent: {
          if (!integerPlaced) placeExcess(0);
          int exponent = shift;
          std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
          if (static_cast<int>(digits.size()) < t.expDigits) digits.insert(0, t.expDigits - digits.size(), '0');
          out += t.expChar;
          if (exponent < 0) out += '-';
          else if (t.expAlwaysSign) out += '+';
          out += digits;
          break;
        }
      }
    }
    return out;
  }

 private:
  std::string Literals() const {
    std::string out;
    for (const Token& t : s_.tokens)
      if (t.kind == Token::kLiteral) out += t.text;
    return out;
  }

  const Section& s_;
  const TFormatSettings& settings_;
};

}  // namespace

// Sections serve positive, negative and zero values in that order. An empty or absent second or
// third section falls back to the first, with a minus added for negative values; an empty first
// one sends the value to FloatToStr.
std::string FormatFloat(std::string_view mask, Extended value, const TFormatSettings& settings) {
  std::vector<std::string_view> masks = SplitSections(mask);
  if (masks.empty() || masks[0].empty() || std::isnan(value) || std::isinf(value)) return FloatToStr(value, settings);
  auto pick = [&](std::size_t i) -> std::optional<Section> {
    if (i < masks.size() && !masks[i].empty()) return ParseSection(masks[i]);
    return std::nullopt;
  };
  Section first = ParseSection(masks[0]);
  std::optional<Section> zero = pick(2);
  auto format = [&](const Section& section, bool minus) {
    SectionFormatter formatter(section, settings);
    TFloatDigits d = formatter.Round(std::fabs(value));
    // 10^18 has exponent 19 and leaves the mask here. FloatToStr gets the signed value, not the
    // magnitude, so the sign is kept.
    if (!section.scientific && d.exponent > kMaxFixedIntegerDigits) return FloatToStr(value, settings);
    // Under "0.0;(0.0)" this shows -0.01 as "0.0", not "(0.0)".
    if (d.IsZero() && value != 0) {
      // Rounded away to nothing: no minus sign, and the zero section if any.
      if (zero) return SectionFormatter(*zero, settings).Text(d);
      return SectionFormatter(first, settings).Text(d);
    }
    return (minus ? "-" : "") + formatter.Text(d);
  };
  if (value == 0) return format(zero ? *zero : first, false);
  if (value < 0) {
    // A negative section carries its own sign, so no minus is added: "0;(0)" shows -5 as "(5)".
    if (std::optional<Section> negative = pick(1)) return format(*negative, false);
    return format(first, true);
  }
  return format(first, false);
}

std::string FormatFloat(std::string_view mask, Extended value) { return FormatFloat(mask, value, FormatSettings); }
