#pragma once
// Drawing helpers of the user interface layer: 3D frames and formatted
// text (DrawText with the DT_* flags).
#include <string_view>

#include "platform/controls/control_types.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"

constexpr Cardinal DT_TOP = 0x0000, DT_LEFT = 0x0000, DT_CENTER = 0x0001, DT_RIGHT = 0x0002,
                   DT_VCENTER = 0x0004, DT_BOTTOM = 0x0008, DT_WORDBREAK = 0x0010, DT_SINGLELINE = 0x0020,
                   DT_EXPANDTABS = 0x0040, DT_NOCLIP = 0x0100, DT_CALCRECT = 0x0400, DT_NOPREFIX = 0x0800;

// DT_LEFT, DT_RIGHT or DT_CENTER for a control's text alignment.
constexpr Cardinal DrawTextAlignment(TAlignment alignment) {
  return alignment == taRightJustify ? DT_RIGHT : alignment == taCenter ? DT_CENTER : DT_LEFT;
}

// Draws `width` one-pixel frames inside `rect`, top and left edges in
// `topColor`, bottom and right in `bottomColor`; `rect` shrinks by `width`.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, Integer width);

// Text in `rect` with the canvas's font: alignment (DT_LEFT, DT_CENTER,
// DT_RIGHT; DT_VCENTER and DT_BOTTOM for one line), line breaks at "\r\n",
// "\n" and, with DT_WORDBREAK, between words. Unless DT_NOPREFIX, "&" marks
// the next character as the accelerator (underlined) and "&&" is one "&".
// With DT_CALCRECT nothing is drawn: `rect` gets the text's extent. Returns
// the height of the text.
Integer DrawText(TCanvas& canvas, std::string_view text, TRect& rect, Cardinal format);

// The text without accelerator marks ("&&" stays one "&").
std::string StripHotkey(std::string_view text);
// The accelerator character of a caption, lower-cased; 0 when none.
char GetHotkey(std::string_view text);
// True when `key` is the accelerator of `caption` (any case).
bool IsAccel(char key, std::string_view caption);
