#pragma once
// Character-wise views of UTF-8 strings for the expression functions, so no
// result ever splits a multi-byte sequence.
#include <cstddef>
#include <string>

#include "platform/rtl/types.h"

inline bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Byte length of the first character of `text` (0 for an empty text).
std::size_t FirstCharacterLength(const std::string& text);

// At most `count` characters from the 1-based character position `start`;
// a start below 1 counts as 1, a start past the end or a negative count
// gives the empty string.
std::string CopyCharacters(const std::string& text, Int64 start, Int64 count);
