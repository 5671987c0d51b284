#pragma once
// Window helpers of the user interface: drawing contexts over a window
// (for outlines drawn by exclusive-or), window-update locks and beeps.
//
// A context from GetDC or GetDCEx draws on an overlay above the window and
// all its children. DrawFocusRect inverts a dotted frame on it, so drawing
// the same rectangle again erases it. The overlay shows until it is erased.
#include <functional>

#include "platform/controls/messages.h"
#include "platform/graphics/device_context.h"

// The overlay context of `window` in its client coordinates; null for no
// window. Give it back with ReleaseDC.
HDC GetDC(HWND window);
HDC GetDCEx(HWND window, const void* clipRegion, Cardinal flags);
Integer ReleaseDC(HWND window, HDC dc);
// Inverts the dotted frame of `rect` (right and bottom edge left out).
void DrawFocusRect(HDC dc, const TRect& rect);

// Stops the window (and its children) from painting until
// LockWindowUpdate(nullptr); one window at a time, as Windows does. False
// when another window is locked.
bool LockWindowUpdate(HWND window);
HWND LockedWindow();

// A beep of the given kind (MB_OK, MB_ICONHAND ..., 0xFFFFFFFF).
void MessageBeep(Cardinal type);
using TMessageBeepHook = std::function<void(Cardinal type)>;
// Installs the hook every beep goes through and returns the previous one;
// empty restores the system beep.
TMessageBeepHook SetMessageBeepHook(TMessageBeepHook hook);
