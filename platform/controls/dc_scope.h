#pragma once
// Platform-internal: draws a control inside its parent's device context:
// the origin moves to the control's corner and drawing is clipped to its
// size, until the scope ends.
#include "platform/graphics/device_context.h"

namespace folian::controls {

class TDcScope {
 public:
  TDcScope(HDC dc, TPoint offset, TSize size) : dc_(dc), saved_(dc->SaveDC()) {
    TPoint origin = dc->State().viewportOrg;
    dc->SetViewportOrgEx(origin.X + offset.X, origin.Y + offset.Y);
    dc->IntersectClipRect(0, 0, size.cx, size.cy);
  }
  ~TDcScope() { dc_->RestoreDC(saved_); }
  TDcScope(const TDcScope&) = delete;
  TDcScope& operator=(const TDcScope&) = delete;

 private:
  HDC dc_;
  Integer saved_;
};

}  // namespace folian::controls
