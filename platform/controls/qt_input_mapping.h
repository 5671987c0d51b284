#pragma once
// Platform-internal: Qt's keys, buttons and cursors in the class library's
// terms.
#include <Qt>

#include "platform/controls/control_types.h"

class QKeyEvent;

namespace folian::controls {

// The virtual-key code of a key event (numeric pad keys as VK_NUMPAD0...,
// VK_MULTIPLY ...); 0 for keys without one.
Word VirtualKeyOf(const QKeyEvent& event);
// The same for a Qt key, `keypad` when it comes from the numeric pad.
Word VirtualKeyOfQtKey(int key, bool keypad);
// The Qt key that gives a virtual-key code, and whether it is on the pad.
struct TQtKey {
  int Key;
  bool Keypad;
};
TQtKey QtKeyOf(Word virtualKey);
// Shift, Ctrl and Alt of a shift state.
Qt::KeyboardModifiers ModifiersOf(TShiftState shift);
// The buttons a shift state holds down (ssLeft, ssRight, ssMiddle).
Qt::MouseButtons HeldButtonsOf(TShiftState shift);
Qt::MouseButton QtButtonOf(TMouseButton button);
// MK_* flags of the buttons and modifiers held.
WPARAM MouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
// Brings the key state of Shift, Ctrl and Alt in line with the modifiers.
void FollowModifiers(Qt::KeyboardModifiers modifiers);
Qt::CursorShape CursorShapeOf(TCursor cursor);

}  // namespace folian::controls
