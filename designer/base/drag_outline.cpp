/*
 * Draws a two-pixel drag outline and holds at most one window drawing context at a time.
 */
#include "designer/base/drag_outline.h"

#include "platform/controls/window_functions.h"

void DrawDragOutline(HDC dc, const TRect& rect) {
  DrawFocusRect(dc, rect);
  DrawFocusRect(dc, Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1));
}

void TOutlineContext::Take(HWND window) {
  // Must come before window_ changes, since ReleaseDC needs the window the held context came from.
  Release();
  window_ = window;
  dc_ = GetDCEx(window, nullptr, DCX_PARENTCLIP);
}

void TOutlineContext::Release() {
  if (dc_ != nullptr) ReleaseDC(window_, dc_);
  window_ = nullptr;
  dc_ = nullptr;
}
