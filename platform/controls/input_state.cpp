/*
 * Keeps one process-wide record of key states, mouse capture and cursor position, and answers
 * Windows-style queries from it. Each piece of state is a function-local static, built on first
 * use, so it can be reached during the start-up of other static objects. Nothing here asks the
 * operating system: the queries return what the setters last stored.
 */
#include "platform/controls/input_state.h"

#include <array>

#include "platform/controls/live_controls.h"
#include "platform/controls/win_control.h"

namespace {

struct KeyTable {
  std::array<bool, 256> down{};
  std::array<bool, 256> toggled{};
};

KeyTable& Keys() {
  static KeyTable keys;
  return keys;
}

folian::controls::TControlRef& Capture() {
  static folian::controls::TControlRef capture;
  return capture;
}

TPoint& CursorPosition() {
  static TPoint position;
  return position;
}

// The generic key and the left-hand key stand for each other.
Word TwinOf(Word key) {
  switch (key) {
    case VK_SHIFT:
      return VK_LSHIFT;
    case VK_CONTROL:
      return VK_LCONTROL;
    case VK_MENU:
      return VK_LMENU;
    case VK_LSHIFT:
    case VK_RSHIFT:
      return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
      return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
      return VK_MENU;
    default:
      return 0;
  }
}

}  // namespace

std::int16_t GetKeyState(Integer virtualKey) {
  if (virtualKey < 0 || virtualKey > 255) return 0;
  const auto index = static_cast<std::size_t>(virtualKey);
  // As a signed 16-bit value 0xFF80 is -128 and 0xFF81 is -127, so callers can test for a held key
  // with a result below 0 and for a toggle with bit 0.
  std::uint16_t state = Keys().down[index] ? 0xFF80 : 0;
  if (Keys().toggled[index]) state |= 0x0001;
  return static_cast<std::int16_t>(state);
}

void SetKeyDown(Word virtualKey, bool down) {
  if (virtualKey > 255) return;
  Keys().down[virtualKey] = down;
  // A twin of 0 means the key has none, which keeps slot 0 from being written. The lookup goes one
  // step: VK_RSHIFT also sets VK_SHIFT, but not VK_LSHIFT.
  if (Word twin = TwinOf(virtualKey)) Keys().down[twin] = down;
}

void SetKeyToggled(Word virtualKey, bool toggled) {
  if (virtualKey <= 255) Keys().toggled[virtualKey] = toggled;
}

// Toggles are cleared too, not just held keys.
void ResetKeyStates() { Keys() = KeyTable{}; }

TControl* GetCaptureControl() { return Capture().Get(); }

void SetCaptureControl(TControl* control) { Capture().Reset(control); }

HWND SetCapture(HWND window) {
  // Read before the capture is replaced, or the new window would be returned as the previous one.
  HWND previous = GetCapture();
  SetCaptureControl(window);
  return previous;
}

bool ReleaseCapture() {
  SetCaptureControl(nullptr);
  return true;
}

HWND GetCapture() {
  TControl* control = GetCaptureControl();
  if (control == nullptr) return nullptr;
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) return windowed;
  // A control without a window of its own is reported as its parent, so passing this result back
  // to SetCapture captures the parent, not that control.
  return control->Parent();
}

TPoint GetCursorPos() { return CursorPosition(); }
void SetCursorPos(const TPoint& screenPoint) { CursorPosition() = screenPoint; }

bool ClipCursor(const TRect*) { return true; }
