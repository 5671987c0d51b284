#pragma once
// What a user's mouse and keyboard do, delivered to a control's window as
// the window system delivers it: the control sees the same messages as for
// real input. For tests and scripted runs; the window must exist.
#include <string>

#include "platform/controls/control_types.h"
#include "platform/graphics/geometry.h"

class TWinControl;

enum class TMouseAction { Press, Release, Move, DoubleClick };

// A mouse event at a client point of the control. `held` gives the buttons
// down after the event (ssLeft, ssRight, ssMiddle) and the modifier keys.
void DeliverMouse(TWinControl& control, TMouseAction action, TPoint clientPoint, TMouseButton button,
                  TShiftState held = {});
// A press and release of `button` at a client point, with modifier keys.
void DeliverClick(TWinControl& control, TPoint clientPoint, TMouseButton button = mbLeft, TShiftState shift = {});
// A press of the left button at `from`, moves to `to` in `steps` steps and
// the release there, all in the control's client coordinates.
void DeliverDrag(TWinControl& control, TPoint from, TPoint to, int steps = 4, TShiftState shift = {});
// A key press and release: `virtualKey` a VK_ code or an upper-case letter
// or digit, `text` what the key types (empty for keys that type nothing).
void DeliverKey(TWinControl& control, Word virtualKey, TShiftState shift = {}, const std::string& text = {});
// Types `text` character by character into the control's window.
void DeliverText(TWinControl& control, const std::string& text);
// Saves what the control's window shows on the screen as a PNG file (a
// picture of a dialog for a look); raises EInOutError when it cannot be
// written.
void SaveWindowPicture(TWinControl& control, const std::string& fileName);
