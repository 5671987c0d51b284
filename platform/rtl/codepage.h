#pragma once
// Conversions between UTF-8 (the program's strings), Windows-1252 (old 8-bit
// data in files and streams) and UTF-16 (the wide-string value type).
// Malformed input never fails: it becomes U+FFFD.
#include <optional>
#include <string>
#include <string_view>

// Every byte maps to a character; the five bytes Windows-1252 leaves
// undefined (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 controls of the same
// number, so each byte survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// nullopt when some character has no Windows-1252 byte (or the input is not
// valid UTF-8).
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

bool IsValidUtf8(std::string_view bytes);
// Replaces every malformed sequence with U+FFFD.
std::string SanitizeUtf8(std::string_view bytes);
