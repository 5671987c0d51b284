#include "designer/texts/key_state.h"

#include "platform/controls/input_state.h"

namespace {

// A held key has its whole high byte set; bit 0x0800 is enough to tell.
bool IsKeyHeld(Word virtualKey) { return (static_cast<Word>(GetKeyState(virtualKey)) & 0x0800) != 0; }

}  // namespace

bool IsShiftDown() { return IsKeyHeld(VK_SHIFT); }
bool IsCtrlDown() { return IsKeyHeld(VK_CONTROL); }
