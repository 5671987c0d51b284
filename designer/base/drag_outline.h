#pragma once
// The outline that the designer draws while a control is dragged or
// resized: a focus rectangle drawn by exclusive-or on the rectangle and on
// the rectangle one pixel smaller, so that drawing it again erases it.
#include "platform/controls/messages.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/geometry.h"

void DrawDragOutline(HDC dc, const TRect& rect);

// The drawing context of a window for outlines, kept across the messages
// of one drag and given back by Release or when the object goes.
class TOutlineContext {
 public:
  TOutlineContext() = default;
  ~TOutlineContext() { Release(); }
  TOutlineContext(const TOutlineContext&) = delete;
  TOutlineContext& operator=(const TOutlineContext&) = delete;

  // Takes the context of `window` (clipped by its parent), giving back any
  // context held before.
  void Take(HWND window);
  void Release();
  HDC Dc() const { return dc_; }

 private:
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};
