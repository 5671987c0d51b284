/*
 * Converts colours between system indexes, RGB values, identifiers and text. Two constant tables
 * hold all the data, one with names and one with the values behind the system indexes.
 * ColorToString and StringToColor try the name table first and fall back to numbers;
 * RegisterColorIdents hands the same names to the property layer, so an entry added there reaches
 * all of them.
 */
#include "platform/graphics/color.h"

#include <array>

#include "platform/classes/properties.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/string_utils.h"

namespace {

struct ColorName {
  TColor color;
  const char* name;
};

// The size must match the number of entries, as a missing one would leave a null name. clLtGray
// and clDkGray are not listed; they equal clSilver and clGray and are written under those names.
constexpr std::array<ColorName, 43> kColorNames{{
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"}, {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"}, {clMenu, "clMenu"}, {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"}, {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"}, {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"}, {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"}, {clGrayText, "clGrayText"}, {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"}, {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"}, {clNone, "clNone"}, {clDefault, "clDefault"},
}};

// The classic scheme, as $00BBGGRR, by system colour index.
constexpr std::array<TColor, 25> kSystemColors{{
    0xC0C0C0,  // scroll bar
    0x808000,  // desktop
    0x800000,  // active caption
    0x808080,  // inactive caption
    0xC0C0C0,  // menu
    0xFFFFFF,  // window
    0x000000,  // window frame
    0x000000,  // menu text
    0x000000,  // window text
    0xFFFFFF,  // caption text
    0xC0C0C0,  // active border
    0xC0C0C0,  // inactive border
    0x808080,  // application work space
    0x800000,  // highlight
    0xFFFFFF,  // highlight text
    0xC0C0C0,  // button face
    0x808080,  // button shadow
    0x808080,  // grey text
    0x000000,  // button text
    0xC0C0C0,  // inactive caption text
    0xFFFFFF,  // button highlight
    0x000000,  // 3D dark shadow
    0xC0C0C0,  // 3D light
    0x000000,  // tooltip text
    0xE1FFFF,  // tooltip background
}};

}  // namespace

TColor ColorToRGB(TColor color) {
  // System colours have the top bit set and are therefore negative. clBtnFace is $8000000F, so its
  // index is 15 and its value 0xC0C0C0; an index beyond the table gives black.
  if (color >= 0) return color;
  unsigned index = static_cast<unsigned>(color) & 0xFF;
  return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
}

COLORREF ColorToColorRef(TColor color) {
  // Tested before the mask below, which would turn clDefault (0x20000000) into black.
  if (color == clNone || color == clDefault) return 0xFFFFFF;
  return static_cast<COLORREF>(ColorToRGB(color)) & 0xFFFFFF;
}

bool ColorToIdent(TColor color, std::string& ident) {
  for (const ColorName& entry : kColorNames)
    if (entry.color == color) {
      ident = entry.name;
      return true;
    }
  return false;
}

bool IdentToColor(std::string_view ident, TColor& color) {
  for (const ColorName& entry : kColorNames)
    if (SameText(ident, entry.name)) {
      color = entry.color;
      return true;
    }
  return false;
}

std::string ColorToString(TColor color) {
  std::string ident;
  if (ColorToIdent(color, ident)) return ident;
  // A colour without a name, such as 0x123456, becomes "$00123456".
  return "$" + IntToHex(color, 8);
}

TColor StringToColor(std::string_view text) {
  TColor color;
  // Names go first; only text that matches none is parsed as a number, and a failure there is
  // raised by StrToInt.
  if (IdentToColor(text, color)) return color;
  return StrToInt(text);
}

void RegisterColorIdents() {
  std::vector<TIdentMapEntry> entries;
  for (const ColorName& entry : kColorNames) entries.push_back({entry.color, entry.name});
  RegisterIntegerIdents("TColor", std::move(entries));
}
