#pragma once
// The font controls that most editor panels share, found on the editor
// window by the panel's prefix: prefix + "ParentFont", "FontName",
// "FontSize", "FontBold", "FontItalic", "FontUnderline".
#include <string>

#include "platform/rtl/types.h"

class TComponent;
class TControl;

// The parent-font switch, font name and size, bold, italic and underline
// from the control.
void ReadFontControls(const TComponent& window, const std::string& prefix, const TControl& control);
// Codes 11 (ParentFont), 12 to 14 (italic, bold, underline), 21 (name) and
// 22 (size; a size the font refuses beeps and stays); false for any other.
bool WriteFontCode(const TComponent& window, const std::string& prefix, Byte code, TControl& control);
