#pragma once
// The class library's string routines on UTF-8 strings. Positions and counts
// are 1-based byte positions, as the library's are on 8-bit strings.
#include <string>
#include <string_view>

// Up to `count` bytes from position `index`; out-of-range arguments clip.
std::string Copy(std::string_view s, int index, int count);
// Position of the first `substr` in `s`, 0 when absent (or substr empty).
int Pos(std::string_view substr, std::string_view s);
// As Pos, starting the search at `offset`.
int PosEx(std::string_view substr, std::string_view s, int offset = 1);
// Removes `count` bytes from position `index` (nothing when out of range).
void Delete(std::string& s, int index, int count);
// Inserts `source` before position `index` (clipped to 1 .. length + 1).
void Insert(std::string_view source, std::string& s, int index);

// Remove leading and/or trailing spaces and control characters.
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// ASCII letters only.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);
// Every letter (Unicode case mapping).
std::string AnsiUpperCase(std::string_view s);
std::string AnsiLowerCase(std::string_view s);

// Case-insensitive for ASCII letters; <0, 0, >0.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// Case-sensitive byte order; <0, 0, >0.
int CompareStr(std::string_view a, std::string_view b);
// Case-insensitive for every letter (Unicode case folding); <0, 0, >0.
int AnsiCompareText(std::string_view a, std::string_view b);
bool AnsiSameText(std::string_view a, std::string_view b);

// A letter or '_' followed by letters, digits and '_' (ASCII).
bool IsValidIdent(std::string_view s);

std::string StringOfChar(char c, int count);
enum TReplaceFlag { rfReplaceAll = 1, rfIgnoreCase = 2 };
// rfIgnoreCase compares ASCII letters case-insensitively.
std::string StringReplace(std::string_view s, std::string_view oldPattern, std::string_view newPattern, int flags);
// 'text' with inner quotes doubled.
std::string QuotedStr(std::string_view s);
// `quote` + text with inner quotes doubled + `quote`.
std::string AnsiQuotedStr(std::string_view s, char quote);
