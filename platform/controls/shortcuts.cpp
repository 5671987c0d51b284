/*
 * Packs a virtual-key code and its modifiers into one word and translates that word to and from
 * menu text. Both text directions rest on the same key names: writing looks a name up by its code,
 * while reading strips the modifier prefixes and then searches the codes for one whose name
 * matches. A name added to KeyName therefore works both ways at once, and a key without a name has
 * no text form.
 */
#include "platform/controls/shortcuts.h"

#include "platform/rtl/string_utils.h"

namespace {

std::string KeyName(Word key) {
  // The virtual-key codes of letters and digits equal their ASCII codes, so the code itself is the
  // character.
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9) return "Num " + std::to_string(key - VK_NUMPAD0);
  switch (key) {
    case VK_BACK: return "BkSp";
    case VK_TAB: return "Tab";
    case VK_RETURN: return "Enter";
    case VK_ESCAPE: return "Esc";
    case VK_SPACE: return "Space";
    case VK_PRIOR: return "PgUp";
    case VK_NEXT: return "PgDn";
    case VK_END: return "End";
    case VK_HOME: return "Home";
    case VK_LEFT: return "Left";
    case VK_UP: return "Up";
    case VK_RIGHT: return "Right";
    case VK_DOWN: return "Down";
    case VK_INSERT: return "Ins";
    case VK_DELETE: return "Del";
    case VK_MULTIPLY: return "Num *";
    case VK_ADD: return "Num +";
    case VK_SUBTRACT: return "Num -";
    case VK_DECIMAL: return "Num .";
    case VK_DIVIDE: return "Num /";
    default: return {};
  }
}

// Takes `prefix` (any case) off the front of `text`.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  // The text must be longer than the prefix, so a lone "Ctrl+" is left whole and later matches no
  // key.
  if (text.size() <= prefix.size() || !SameText(text.substr(0, prefix.size()), prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

}  // namespace

TShortCut ShortCut(Word key, TShiftState shift) {
  // A code above 255 would spill into the modifier bits, so it is refused instead of being cut.
  if ((key & 0xFF00) != 0) return scNone;
  TShortCut result = key;
  if (shift.Contains(ssShift)) result |= scShift;
  if (shift.Contains(ssCtrl)) result |= scCtrl;
  if (shift.Contains(ssAlt)) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut shortCut, Word& key, TShiftState& shift) {
  key = shortCut & 0xFF;
  shift = {};
  if (shortCut & scShift) shift.Include(ssShift);
  if (shortCut & scCtrl) shift.Include(ssCtrl);
  if (shortCut & scAlt) shift.Include(ssAlt);
}

std::string ShortCutToText(TShortCut shortCut) {
  const std::string name = KeyName(shortCut & 0xFF);
  if (name.empty()) return {};
  std::string result;
  if (shortCut & scShift) result += "Shift+";
  if (shortCut & scCtrl) result += "Ctrl+";
  if (shortCut & scAlt) result += "Alt+";
  return result + name;
}

TShortCut TextToShortCut(std::string_view text) {
  TShortCut modifiers = 0;
  for (;;) {
    if (TakePrefix(text, "Shift+"))
      modifiers |= scShift;
    else if (TakePrefix(text, "Ctrl+"))
      modifiers |= scCtrl;
    else if (TakePrefix(text, "Alt+"))
      modifiers |= scAlt;
    else
      break;
  }
  if (text.empty()) return scNone;
  // The lowest named code is VK_BACK, 8. For "ctrl+shift+f9" the modifiers are 0x6000 and the
  // search stops at 0x78, giving 0x6078.
  for (Word key = 8; key <= 255; ++key)
    if (const std::string name = KeyName(key); !name.empty() && SameText(name, text))
      return static_cast<TShortCut>(key | modifiers);
  return scNone;
}
