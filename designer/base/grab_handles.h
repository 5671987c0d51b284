#pragma once
// Grab handles: the small squares on the edges of a selected control, in
// the control's parent, that the user drags to resize the control. A band
// or the report (a TQRBasePanel) gets only the two that change its height
// (top middle and bottom middle); any other control all eight:
//
//   2 ---- 3 ---- 4        0 bottom left, 1 middle left, 2 top left,
//   |             |        3 top middle, 4 top right, 5 middle right,
//   1             5        6 bottom right, 7 bottom middle
//   |             |
//   0 ---- 7 ---- 6
//
// A resize keeps what the control's Tag locks (bit 4: its position, bit 2:
// its size) and marks the active report modified when it changed the
// control's bounds.
#include <array>

#include "designer/base/drag_outline.h"
#include "platform/controls/custom_control.h"
#include "platform/controls/live_controls.h"

class TGrabHandles;

class TGrabHandle : public TCustomControl {
  FOLIAN_CLASS(TGrabHandle, TCustomControl)

 public:
  // Owned by the control's owner, on the control's parent, not opaque; half
  // as wide as the screen's pixels per inch div 32, and at least 1.
  TGrabHandle(TControl* control, TGrabHandles* handles, Byte position);

  Byte Position() const { return position_; }
  TControl* Control() const { return control_.Get(); }
  bool IsDragging() const { return dragging_; }
  Integer HalfSize() const { return halfSize_; }
  // The outline of a drag under way, in the parent's coordinates.
  TRect DragRect() const { return dragRect_; }
  // The handle's point on the control's bounds (halves toward zero).
  TPoint HandlePoint() const;
  // Centres the handle on its point.
  virtual void UpdatePosition();

 protected:
  // Olive with a blue edge, while the handles are visible.
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;

 private:
  // The control's bounds with the edges this handle moves put at `edge`.
  TRect ResizedRect(TPoint edge) const;
  // Keeps what the control's Tag locks and the sizes its style fixes.
  TRect AllowedRect(const TControl& control) const;
  void EndDrag();

  Byte position_;
  folian::controls::TControlRef control_;
  TGrabHandles* handles_;
  Integer halfSize_;
  bool dragging_ = false;
  TPoint dragOffset_;
  TRect dragRect_;
  TOutlineContext outline_;
};

class TGrabHandles : public TObject {
  FOLIAN_CLASS(TGrabHandles, TObject)

 public:
  // Visible; makes the handle controls.
  explicit TGrabHandles(TControl* control);
  ~TGrabHandles() override;

  // The selected control; null once it is gone.
  TControl* Control() const { return control_.Get(); }
  bool Visible() const { return visible_; }
  // The handle at a position (0 to 7), or null.
  TGrabHandle* Handle(Integer position) const;
  // The screen rectangle of the last ClampMove.
  TRect MoveRect() const { return moveRect_; }

  // Makes the handles of the control's kind, each slot's old one freed first.
  void CreateHandleControls();
  void FreeHandleControls();
  void HideHandles();
  // Places and shows them.
  void ShowHandles();
  // Places them while they are visible.
  void UpdatePositions();
  // For a planned move by (dx, dy): with KeepInParent on, the offsets are
  // cut so that the control stays inside its parent (a control larger than
  // its parent stays at the parent's origin); then `screenRect` is the
  // control's rectangle after the move, on the screen. Without a parent the
  // program beeps and `screenRect` is left alone.
  void ClampMove(Integer& dx, Integer& dy, TRect& screenRect);

 private:
  template <typename F>
  void ForEachHandle(F f) const;

  std::array<folian::controls::TControlRef, 8> handles_;
  folian::controls::TControlRef control_;
  bool visible_ = true;
  TRect moveRect_;
};
