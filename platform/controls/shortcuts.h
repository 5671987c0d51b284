#pragma once
// Menu shortcuts in the class library's form: the virtual-key code in the
// low byte with scShift, scCtrl and scAlt on top, and their texts
// ("Ctrl+S", "Shift+Ctrl+F9", "Del").
#include <string>
#include <string_view>

#include "platform/controls/control_types.h"

using TShortCut = Word;
constexpr TShortCut scNone = 0, scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

TShortCut ShortCut(Word key, TShiftState shift);
void ShortCutToKey(TShortCut shortCut, Word& key, TShiftState& shift);
// "Shift+", "Ctrl+", "Alt+" (in that order) and the key's name; empty for
// scNone or a key without a name.
std::string ShortCutToText(TShortCut shortCut);
// The reverse, with the modifiers in any order and any case; scNone for a
// text that names no key.
TShortCut TextToShortCut(std::string_view text);
