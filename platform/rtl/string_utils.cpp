/*
 * String routines that work on byte positions counted from 1, turned into 0-based offsets before
 * the standard library is called. Case handling comes in two kinds: the plain functions fold ASCII
 * letters byte by byte, while the Ansi ones convert to QString for Unicode rules once a byte
 * outside ASCII appears. Nothing here keeps state between calls. Because positions count bytes,
 * Copy and Delete can cut a multi-byte UTF-8 character in two.
 */
#include "platform/rtl/string_utils.h"

#include <QString>
#include <algorithm>

namespace {

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be negative and
// get trimmed as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
int Sign(int value) { return (value > 0) - (value < 0); }

QString ToQString(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string FromQString(const QString& s) { return s.toStdString(); }
bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Clips a 1-based index to 0-based offset within s.
std::size_t Offset(std::string_view s, int index) {
  // The result never exceeds s.size(), which matters because substr and insert throw for a larger
  // offset. For "abc", index 0 gives 0 and index 9 gives 3.
  if (index < 1) return 0;
  return std::min(static_cast<std::size_t>(index - 1), s.size());
}

}  // namespace

std::string Copy(std::string_view s, int index, int count) {
  if (count <= 0) return {};
  std::size_t start = Offset(s, index);
  return std::string(s.substr(start, static_cast<std::size_t>(count)));
}

int Pos(std::string_view substr, std::string_view s) { return PosEx(substr, s, 1); }

int PosEx(std::string_view substr, std::string_view s, int offset) {
  // An offset past the last byte finds nothing. The test also keeps offset - 1 from going negative
  // before the cast.
  if (substr.empty() || offset < 1 || static_cast<std::size_t>(offset) > s.size()) return 0;
  std::size_t found = s.find(substr, static_cast<std::size_t>(offset - 1));
  return found == std::string_view::npos ? 0 : static_cast<int>(found + 1);
}

void Delete(std::string& s, int index, int count) {
  // Unlike Copy and Insert, an index below 1 is not clipped to the start; the string is left as it
  // is. A count running past the end just removes the rest.
  if (index < 1 || count <= 0 || static_cast<std::size_t>(index) > s.size()) return;
  s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

void Insert(std::string_view source, std::string& s, int index) { s.insert(Offset(s, index), source); }

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string TrimLeft(std::string_view s) {
  auto first = std::find_if_not(s.begin(), s.end(), IsBlank);
  return std::string(first, s.end());
}

std::string TrimRight(std::string_view s) {
  auto last = std::find_if_not(s.rbegin(), s.rend(), IsBlank);
  // base() points just after the last byte to keep. When all bytes are blank it equals s.begin(),
  // giving an empty string.
  return std::string(s.begin(), last.base());
}

std::string UpperCase(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), AsciiUpper);
  return out;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), AsciiLower);
  return out;
}

std::string AnsiUpperCase(std::string_view s) {
  // Unicode mapping can change the number of characters ("ß" becomes "SS"), so byte positions in
  // the input need not fit the result.
  return IsAscii(s) ? UpperCase(s) : FromQString(ToQString(s).toUpper());
}

std::string AnsiLowerCase(std::string_view s) {
  return IsAscii(s) ? LowerCase(s) : FromQString(ToQString(s).toLower());
}

int CompareText(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Folds to upper case, whereas AnsiCompareText folds to lower. The two therefore order '_'
    // (95) differently against letters: here it comes after "a" (65 once folded), there before it
    // (97). A list sorted with one must not be searched with the other. The size of the result is
    // a byte difference, so callers may rely on its sign only.
    int diff = static_cast<unsigned char>(AsciiUpper(a[i])) - static_cast<unsigned char>(AsciiUpper(b[i]));
    if (diff != 0) return diff;
  }
  return static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size());
}

// ASCII folding keeps the length, so texts of different sizes can't match and skip the comparison.
bool SameText(std::string_view a, std::string_view b) { return a.size() == b.size() && CompareText(a, b) == 0; }

int CompareStr(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }

int AnsiCompareText(std::string_view a, std::string_view b) {
  // ASCII-only text folds the same either way; skip the conversion.
  if (IsAscii(a) && IsAscii(b)) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
      int diff = AsciiLower(a[i]) - AsciiLower(b[i]);
      if (diff != 0) return Sign(diff);
    }
    // With an equal common part the shorter text sorts first, so "ab" comes before "abc".
    return static_cast<int>(a.size() > b.size()) - static_cast<int>(a.size() < b.size());
  }
  return Sign(QString::compare(ToQString(a), ToQString(b), Qt::CaseInsensitive));
}

bool AnsiSameText(std::string_view a, std::string_view b) { return AnsiCompareText(a, b) == 0; }

bool IsValidIdent(std::string_view s) {
  if (s.empty() || !(IsAsciiLetter(s[0]) || s[0] == '_')) return false;
  return std::all_of(s.begin() + 1, s.end(), [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
}

std::string StringOfChar(char c, int count) { return count > 0 ? std::string(static_cast<std::size_t>(count), c) : ""; }

std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern, int flags) {
  if (oldPattern.empty()) return std::string(s);
  // The search runs on folded copies while the output is taken from s. This works because
  // UpperCase changes no byte count, so an offset in haystack is the same offset in s; a Unicode
  // mapping would break that.
  std::string haystack = (flags & rfIgnoreCase) ? UpperCase(s) : std::string(s);
  std::string needle = (flags & rfIgnoreCase) ? UpperCase(oldPattern) : std::string(oldPattern);
  std::string out;
  std::size_t from = 0;
  while (true) {
    std::size_t found = haystack.find(needle, from);
    if (found == std::string::npos) break;
    out.append(s.substr(from, found - from)).append(newPattern);
    // Continues behind the match, so inserted text is not searched again: replacing every "aa" in
    // "aaa" by "b" gives "ba".
    from = found + needle.size();
    if (!(flags & rfReplaceAll)) break;
  }
  out.append(s.substr(from));
  return out;
}

std::string QuotedStr(std::string_view s) { return AnsiQuotedStr(s, '\''); }

std::string AnsiQuotedStr(std::string_view s, char quote) {
  std::string out(1, quote);
  for (char c : s) {
    out += c;
    // Doubles an inner quote: it's becomes 'it''s' when the quote is an apostrophe.
    if (c == quote) out += quote;
  }
  out += quote;
  return out;
}
