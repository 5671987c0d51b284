#pragma once
// The state of the keyboard and mouse: key states (GetKeyState), the mouse
// capture, the cursor position and its confinement.
#include <cstdint>

#include "platform/controls/messages.h"
#include "platform/graphics/geometry.h"

class TControl;

// The state of a virtual key as Windows gives it: a held key has all of its
// high byte set (0xFF80), a toggled key (Caps Lock) bit 0 (0xFF81 when also
// held); a key that is up and not toggled gives 0. Keys follow the widget
// events the program receives, and the stand-in below.
std::int16_t GetKeyState(Integer virtualKey);
// The stand-in for tests and for input that arrives outside widgets: sets a
// key held or released. VK_SHIFT, VK_CONTROL and VK_MENU also set their
// left-hand twins.
void SetKeyDown(Word virtualKey, bool down);
void SetKeyToggled(Word virtualKey, bool toggled);
// Releases every key.
void ResetKeyStates();

// Mouse capture: while a control holds it, every mouse message goes to it,
// in its client coordinates, wherever the mouse is.
TControl* GetCaptureControl();
void SetCaptureControl(TControl* control);
// The window forms of the same: SetCapture returns the previous window.
HWND SetCapture(HWND window);
bool ReleaseCapture();
HWND GetCapture();

// The mouse position on the screen, as the last mouse event left it.
TPoint GetCursorPos();
void SetCursorPos(const TPoint& screenPoint);
// Confining the cursor is not offered by the windowing layer: accepted and
// ignored (null lifts a confinement that never was).
bool ClipCursor(const TRect* rect);
