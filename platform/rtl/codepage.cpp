/*
 * Converts text one code point at a time, with DecodeUtf8 reading UTF-8 and AppendUtf8 writing it.
 * The loops over UTF-8 have no increment of their own: DecodeUtf8 moves pos forward. Most
 * conversions go on past malformed input, while Utf8ToCp1252 and IsValidUtf8 stop at the first
 * sequence that fails.
 */
#include "platform/rtl/codepage.h"

#include <array>

#include "platform/rtl/utf8.h"

using rtl_detail::AppendUtf8;
using rtl_detail::DecodeUtf8;

namespace {

// Code points of bytes 0x80..0x9F; the undefined bytes keep their own
// number (C1 controls). 0xA0..0xFF equal their code points.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t Cp1252CodePoint(unsigned char byte) {
  // Byte 0x80 gives U+20AC from the table, while 0xE9 is simply U+00E9.
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

// The byte for a code point, or -1 when it has none.
int Cp1252Byte(char32_t c) {
  // Code points 0x80 to 0x9F must go through the table: U+0081 is listed and gives 0x81, but
  // U+0080 is not and has no byte.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (std::size_t i = 0; i < kHighControls.size(); ++i)
    if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // Only a starting size: bytes from 0x80 up take two or three bytes in UTF-8.
  out.reserve(bytes.size());
  for (char b : bytes) AppendUtf8(out, Cp1252CodePoint(static_cast<unsigned char>(b)));
  return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    bool valid = false;
    char32_t c = DecodeUtf8(utf8, pos, valid);
    int byte = valid ? Cp1252Byte(c) : -1;
    // All or nothing: one character without a byte discards what was converted so far.
    if (byte < 0) return std::nullopt;
    out += static_cast<char>(byte);
  }
  return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    bool valid = false;
    char32_t c = DecodeUtf8(utf8, pos, valid);
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600; its upper bits 0x3D give D83D and its low ten bits 0x200 give DE00.
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t c = utf16[i];
    // The length test comes before the look at the next unit, so a high surrogate at the very end
    // counts as a lone one.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      // The low surrogate has been used up and must not be read again as a lone one.
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = rtl_detail::kReplacementChar;  // a lone surrogate
    }
    AppendUtf8(out, c);
  }
  return out;
}

// Empty input is valid.
bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t pos = 0; pos < bytes.size();) {
    bool valid = false;
    DecodeUtf8(bytes, pos, valid);
    if (!valid) return false;
  }
  return true;
}

std::string SanitizeUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t pos = 0; pos < bytes.size();) {
    bool valid = false;
    // The valid flag is not consulted, because the decoder's result is appended either way.
    AppendUtf8(out, DecodeUtf8(bytes, pos, valid));
  }
  return out;
}
