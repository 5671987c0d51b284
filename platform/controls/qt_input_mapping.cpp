/*
 * Translates keys, buttons, modifiers and cursors between Qt's values and Windows-style codes. The
 * key table runs one way, from Qt key to virtual-key code, and the way back searches that same
 * table, so a key added to it is found in reverse too if it lies in a searched range. Numeric pad
 * keys need a separate flag, since Qt gives them the same key value as their twins on the main
 * block. Apart from FollowModifiers, which writes the shared key state, the functions depend on
 * their arguments alone.
 */
#include "platform/controls/qt_input_mapping.h"

#include <QKeyEvent>

#include "platform/controls/input_state.h"

namespace folian::controls {

namespace {

// A result of 0 means the pad has no code of its own for the key, and VirtualKeyOfQtKey goes on to
// the main table. Key_7 gives VK_NUMPAD0 + 7, which is VK_NUMPAD7.
Word KeypadKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<Word>(VK_NUMPAD0 + (key - Qt::Key_0));
  switch (key) {
    case Qt::Key_Asterisk:
      return VK_MULTIPLY;
    case Qt::Key_Plus:
      return VK_ADD;
    case Qt::Key_Minus:
      return VK_SUBTRACT;
    // The pad's decimal key yields a period or a comma depending on the keyboard layout; both are
    // the same key here.
    case Qt::Key_Period:
    case Qt::Key_Comma:
      return VK_DECIMAL;
    case Qt::Key_Slash:
      return VK_DIVIDE;
    case Qt::Key_Enter:
      return VK_RETURN;
    default:
      return 0;
  }
}

}  // namespace

Word VirtualKeyOf(const QKeyEvent& event) {
  return VirtualKeyOfQtKey(event.key(), (event.modifiers() & Qt::KeypadModifier) != 0);
}

Word VirtualKeyOfQtKey(int key, bool keypad) {
  if (keypad) {
    // Navigation keys of the pad, such as Key_Home with Num Lock off, have no entry in KeypadKey
    // and fall through to the main table.
    if (Word vk = KeypadKey(key)) return vk;
  }
  // Digits and letters use their ASCII capitals as codes: Key_C becomes 'A' + 2, which is 'C'.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<Word>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<Word>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return static_cast<Word>(VK_F1 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Clear:
      return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Pause:
      return VK_PAUSE;
    case Qt::Key_CapsLock:
      return VK_CAPITAL;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Select:
      return VK_SELECT;
    case Qt::Key_Print:
      return VK_SNAPSHOT;
    case Qt::Key_Execute:
      return VK_EXECUTE;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Help:
      return VK_HELP;
    case Qt::Key_Meta:
      return VK_LWIN;
    case Qt::Key_Menu:
      return VK_APPS;
    case Qt::Key_NumLock:
      return VK_NUMLOCK;
    case Qt::Key_ScrollLock:
      return VK_SCROLL;
    // Qt reports a shifted character as a key of its own, so both characters of one punctuation
    // key have to lead to the same code.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
      return 0xBA;
    // A plus from the pad has already left as VK_ADD, so this one belongs to the main block.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      return 0xBB;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return 0xBC;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return 0xBD;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return 0xBE;
    case Qt::Key_Slash:
    case Qt::Key_Question:
      return 0xBF;
    default:
      return 0;
  }
}

TQtKey QtKeyOf(Word virtualKey) {
  // Pad digits are computed directly, because the pad search below ends at Key_Slash, just short
  // of Key_0.
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) return {Qt::Key_0 + (virtualKey - VK_NUMPAD0), true};
  // The printable keys and the special keys' block: the first whose code is
  // the one asked for, so the forward mapping stays the only table.
  for (int key = Qt::Key_Space; key <= Qt::Key_AsciiTilde; ++key)
    if (VirtualKeyOfQtKey(key, false) == virtualKey) return {key, false};
  // Where several keys share a code the lowest one wins: VK_TAB gives Key_Tab, not Key_Backtab,
  // and VK_RETURN gives Key_Return, not Key_Enter.
  for (int key = Qt::Key_Escape; key <= Qt::Key_F24; ++key)
    if (VirtualKeyOfQtKey(key, false) == virtualKey) return {key, false};
  // The pad's operators turn up only when asked for with the pad flag: Key_Asterisk gives
  // VK_MULTIPLY here and 0 in the first loop.
  for (int key = Qt::Key_Asterisk; key <= Qt::Key_Slash; ++key)
    if (VirtualKeyOfQtKey(key, true) == virtualKey) return {key, true};
  return {Qt::Key_unknown, false};
}

Qt::KeyboardModifiers ModifiersOf(TShiftState shift) {
  Qt::KeyboardModifiers modifiers;
  if (shift.Contains(ssShift)) modifiers |= Qt::ShiftModifier;
  if (shift.Contains(ssCtrl)) modifiers |= Qt::ControlModifier;
  if (shift.Contains(ssAlt)) modifiers |= Qt::AltModifier;
  return modifiers;
}

Qt::MouseButtons HeldButtonsOf(TShiftState shift) {
  Qt::MouseButtons buttons;
  if (shift.Contains(ssLeft)) buttons |= Qt::LeftButton;
  if (shift.Contains(ssRight)) buttons |= Qt::RightButton;
  if (shift.Contains(ssMiddle)) buttons |= Qt::MiddleButton;
  return buttons;
}

Qt::MouseButton QtButtonOf(TMouseButton button) {
  switch (button) {
    case mbRight:
      return Qt::RightButton;
    case mbMiddle:
      return Qt::MiddleButton;
    default:
      return Qt::LeftButton;
  }
}

// The left button with Shift gives MK_LBUTTON | MK_SHIFT. Alt is dropped, as mouse messages have
// no flag for it.
WPARAM MouseKeysOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  WPARAM keys = 0;
  if (buttons & Qt::LeftButton) keys |= MK_LBUTTON;
  if (buttons & Qt::RightButton) keys |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) keys |= MK_MBUTTON;
  if (modifiers & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

// Writes the up state as well as the down state, so a modifier whose release was never seen is put
// right by the next event.
void FollowModifiers(Qt::KeyboardModifiers modifiers) {
  SetKeyDown(VK_SHIFT, (modifiers & Qt::ShiftModifier) != 0);
  SetKeyDown(VK_CONTROL, (modifiers & Qt::ControlModifier) != 0);
  SetKeyDown(VK_MENU, (modifiers & Qt::AltModifier) != 0);
}

Qt::CursorShape CursorShapeOf(TCursor cursor) {
  switch (cursor) {
    case crNone:
      return Qt::BlankCursor;
    case crCross:
      return Qt::CrossCursor;
    case crIBeam:
      return Qt::IBeamCursor;
    case crSizeNESW:
      return Qt::SizeBDiagCursor;
    case crSizeNS:
      return Qt::SizeVerCursor;
    case crSizeNWSE:
      return Qt::SizeFDiagCursor;
    case crSizeWE:
      return Qt::SizeHorCursor;
    case crUpArrow:
      return Qt::UpArrowCursor;
    case crHourGlass:
    case crSQLWait:
      return Qt::WaitCursor;
    case crDrag:
    case crMultiDrag:
      return Qt::DragMoveCursor;
    case crNoDrop:
    case crNo:
      return Qt::ForbiddenCursor;
    case crHSplit:
      return Qt::SplitHCursor;
    case crVSplit:
      return Qt::SplitVCursor;
    case crAppStart:
      return Qt::BusyCursor;
    case crHelp:
      return Qt::WhatsThisCursor;
    case crHandPoint:
      return Qt::PointingHandCursor;
    case crSizeAll:
      return Qt::SizeAllCursor;
    default:
      return Qt::ArrowCursor;
  }
}

}  // namespace folian::controls
