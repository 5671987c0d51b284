#pragma once
// Fonts that old reports and forms name, mapped to the fonts this system
// ships: "Arial" to "Liberation Sans", "Times New Roman" to "Liberation
// Serif", "Courier New" to "Liberation Mono" (metric-compatible, so text
// measures the same), "MS Sans Serif" and "Small Fonts" to a close sans font.
// Symbol-font characters the program draws become drawn shapes.
#include <string>
#include <string_view>

// The family that stands in for `faceName`; the name itself when it has no
// entry (compared without regard to case).
std::string SubstituteFontName(std::string_view faceName);

// The shapes that stand in for the symbol font's ruler markers.
enum class TSymbolMarker { None, ArrowUp, ArrowDown, WhiteArrowUp };

// The marker drawn for `ch` in the font `faceName` (the characters 233, 234
// and 241 of "Wingdings", also in the symbol area U+F0xx), or None.
TSymbolMarker SymbolFontMarker(std::string_view faceName, char32_t ch);
