/*
 * Filters and splits UTF-16 text for storage in runs, and widens line ends on the way out.
 * Splitting has to come before filtering, since the filter removes the very characters that mark
 * line ends.
 */
#include "platform/richtext/rich_text_unicode.h"

std::u16string StorableText(std::u16string_view units) {
  std::u16string out;
  out.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char16_t c = units[i];
    if ((c < 0x20 && c != '\t') || (c >= 0x7F && c <= 0x9F)) continue;
    // U+2028 is not in this list, so a line break inside a paragraph survives.
    if (c == 0x2029 || c == 0xFFFC || c == 0xFDD0 || c == 0xFDD1 || c == 0xFEFF) continue;
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      out.push_back(c);
      out.push_back(units[++i]);
      continue;
    }
    out.push_back(c >= 0xD800 && c <= 0xDFFF ? char16_t(0xFFFD) : c);
  }
  return out;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find_first_of(u"\r\n\u2029", start);
    lines.emplace_back(text.substr(start, end == std::u16string_view::npos ? end : end - start));
    if (end == std::u16string_view::npos) return lines;
    start = end + 1;
    // CR LF counts as one end: "a\r\nb" gives two lines, not three.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

std::string WithCrLf(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // A CR already in front of the LF would be doubled.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}
