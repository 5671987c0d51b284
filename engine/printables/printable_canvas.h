#pragma once
// Small canvas steps that several printables share.
#include "platform/graphics/canvas.h"

// Fills `rect` with a solid brush of `color` (no outline).
void FillSolid(TCanvas& canvas, TColor color, const TRect& rect);

// Clips to `rect` (intersected with the clip there is) and saves the device
// context's state for the life of the scope; then the state comes back and
// the clipping region is removed.
class TClipScope {
 public:
  TClipScope(TCanvas& canvas, const TRect& rect);
  ~TClipScope();
  TClipScope(const TClipScope&) = delete;
  TClipScope& operator=(const TClipScope&) = delete;

 private:
  HDC dc_;
  Integer saved_ = 0;
};
