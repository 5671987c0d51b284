/*
 * Maps font names to replacement families and certain symbol characters to drawn markers, by fixed
 * tables that ignore case in the names.
 */
#include "platform/graphics/font_substitution.h"

#include <array>
#include <utility>

#include "platform/rtl/string_utils.h"

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSubstitutes{{
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Small Fonts", "Liberation Sans"},
}};

}  // namespace

std::string SubstituteFontName(std::string_view faceName) {
  for (const auto& [from, to] : kSubstitutes)
    if (SameText(faceName, from)) return std::string(to);
  return std::string(faceName);
}

TSymbolMarker SymbolFontMarker(std::string_view faceName, char32_t ch) {
  if (!SameText(faceName, "Wingdings")) return TSymbolMarker::None;
  // Folds the symbol area onto the plain codes, so U+F0E9 becomes 233 and gives the same arrow;
  // other characters pass unchanged.
  if (ch >= 0xF000 && ch <= 0xF0FF) ch -= 0xF000;
  switch (ch) {
    case 233: return TSymbolMarker::ArrowUp;
    case 234: return TSymbolMarker::ArrowDown;
    case 241: return TSymbolMarker::WhiteArrowUp;
    default: return TSymbolMarker::None;
  }
}
