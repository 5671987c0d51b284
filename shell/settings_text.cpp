#include "shell/settings_text.h"

#include <cctype>
#include <algorithm>
#include <cstdint>
#include <limits>

std::string SplitFirstComma(std::string& text) {
  const std::size_t comma = text.find(',');
  std::string part = text.substr(0, comma);
  text = comma == std::string::npos ? "" : text.substr(comma + 1);
  return part;
}

Integer LeadingInteger(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                           : -1;
    if (digit < 0) break;
    value = value * base + digit;
    if (value > static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) break;
  }
  const auto magnitude = static_cast<Integer>(std::min<std::uint64_t>(value, std::numeric_limits<Integer>::max()));
  return negative ? -magnitude : magnitude;
}

void SplitButtonValue(std::string& text, Integer& x, Integer& y) {
  const std::string name = SplitFirstComma(text);
  x = LeadingInteger(SplitFirstComma(text));
  y = LeadingInteger(SplitFirstComma(text));
  text = name;
}
