#pragma once
// Undoes a drawing lock of a design window however the step ends.
#include "designer/base/design_form.h"

class TDrawingLock {
 public:
  explicit TDrawingLock(TCustomFolDesignForm& window) : window_(window) { window_.LockDrawing(); }
  ~TDrawingLock() { window_.UnlockDrawing(); }
  TDrawingLock(const TDrawingLock&) = delete;
  TDrawingLock& operator=(const TDrawingLock&) = delete;

 private:
  TCustomFolDesignForm& window_;
};
