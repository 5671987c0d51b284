#pragma once
// UTF-8 decoding and encoding of single code points, shared by the
// converters of this folder.
#include <cstddef>
#include <string>
#include <string_view>

namespace rtl_detail {

constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at `pos` and advances past it. A malformed
// sequence (bad lead or continuation byte, overlong form, surrogate, beyond
// U+10FFFF, cut short) yields U+FFFD and advances one byte; `valid` tells
// which case it was.
char32_t DecodeUtf8(std::string_view s, std::size_t& pos, bool& valid);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace rtl_detail
