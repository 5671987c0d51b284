/*
 * Lets the user resize a selected control by dragging one of up to eight handles placed on its
 * parent. A press hides the whole set and starts an outline, moves redraw the outline, and the
 * release applies the final rectangle to the control, which keeps its bounds until then.
 * TGrabHandles owns the shared visible flag and the slots; each handle works out its place from
 * the control's current bounds.
 */
#include "designer/base/grab_handles.h"

#include <algorithm>
#include <span>

#include "designer/base/control_tags.h"
#include "designer/base/main_form_base.h"
#include "designer/texts/designer_settings.h"
#include "engine/model/base_panel.h"
#include "platform/controls/input_state.h"
#include "platform/controls/screen.h"
#include "platform/controls/window_functions.h"

namespace {

// Where each handle sits along the control's width and height: 0 at the
// start, 1 in the middle, 2 at the end.
struct TPlace {
  int x, y;
  TCursor cursor;
};
// Indexed by handle position, so the row order is the numbering. The same pairs choose the edges a
// drag moves: row 3 is {1, 0}, which moves the top edge only.
constexpr TPlace kPlaces[8] = {
    {0, 2, crSizeNESW}, {0, 1, crSizeWE}, {0, 0, crSizeNWSE}, {1, 0, crSizeNS},
    {2, 0, crSizeNESW}, {2, 1, crSizeWE}, {2, 2, crSizeNWSE}, {1, 2, crSizeNS},
};
constexpr Integer kBandPositions[] = {3, 7};
constexpr Integer kAllPositions[] = {0, 1, 2, 3, 4, 5, 6, 7};

Integer Along(Integer start, Integer length, int place) {
  // With start 10 and length 25 the three places give 10, 22 and 35.
  return place == 0 ? start : place == 1 ? start + length / 2 : start + length;
}

// Cuts `delta` so that `position` + `delta` stays within 0 .. `most`.
void ClampOffset(Integer& delta, Integer position, Integer most) {
  // With position 80 and most 100, a delta of 30 becomes 20; a delta of -90 becomes -80.
  if (delta > 0 && position + delta > most) delta = most - position;
  if (delta < 0 && position + delta < 0) delta = -position;
}

}  // namespace

TGrabHandle::TGrabHandle(TControl* control, TGrabHandles* handles, Byte position)
    : TCustomControl(control->Owner()),
      position_(position),
      control_(control),
      handles_(handles),
      halfSize_(std::max<Integer>(1, Screen->PixelsPerInch() / 32)) {
  TControlStyle style = ControlStyle();
  style.Exclude(csOpaque);
  SetControlStyle(style);
  SetCursor(kPlaces[position].cursor);
  SetParent(control->Parent());
  UpdatePosition();
}

TPoint TGrabHandle::HandlePoint() const {
  const TControl* control = Control();
  if (control == nullptr) return {};
  const TPlace& place = kPlaces[position_];
  return {Along(control->Left(), control->Width(), place.x), Along(control->Top(), control->Height(), place.y)};
}

void TGrabHandle::UpdatePosition() {
  const TPoint point = HandlePoint();
  SetBounds(point.X - halfSize_, point.Y - halfSize_, 2 * halfSize_, 2 * halfSize_);
}

void TGrabHandle::Paint() {
  // This asks the set's flag, not the handle's own visibility.
  if (!handles_->Visible()) return;
  Canvas()->Brush()->SetColor(clOlive);
  Canvas()->Brush()->SetStyle(bsSolid);
  Canvas()->Pen()->SetColor(clBlue);
  Canvas()->Rectangle(ClientRect());
}

void TGrabHandle::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TCustomControl::MouseDown(button, shift, x, y);
  TControl* control = Control();
  if (button != mbLeft || control == nullptr || control->Parent() == nullptr) return;
  dragging_ = true;
  const TPoint point = HandlePoint();
  // Mouse coordinates are relative to the handle, the point to the parent. Subtracting this offset
  // later turns one into the other: a press at x = 4 on a handle whose point is 100 stores -96,
  // and a move to x = 14 then gives 110. It works because the handle itself stays put during the
  // drag.
  dragOffset_ = {x - point.X, y - point.Y};
  handles_->HideHandles();
  dragRect_ = control->BoundsRect();
  outline_.Take(control->Parent());
  DrawDragOutline(outline_.Dc(), dragRect_);
}

void TGrabHandle::MouseMove(TShiftState shift, Integer x, Integer y) {
  TCustomControl::MouseMove(shift, x, y);
  if (!dragging_ || Control() == nullptr) return;
  // Draws are paired: the outline is drawn again at its old place before dragRect_ changes, then
  // once at the new place. EndDrag makes the last paired call.
  DrawDragOutline(outline_.Dc(), dragRect_);
  dragRect_ = NormalizedRect(ResizedRect({x - dragOffset_.X, y - dragOffset_.Y}));
  DrawDragOutline(outline_.Dc(), dragRect_);
}

void TGrabHandle::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TCustomControl::MouseUp(button, shift, x, y);
  if (dragging_) EndDrag();
}

TRect TGrabHandle::ResizedRect(TPoint edge) const {
  // Starts from the control's unchanged bounds rather than the last outline, so the moves do not
  // add up. A middle place (1) leaves its axis alone.
  TRect rect = Control()->BoundsRect();
  const TPlace& place = kPlaces[position_];
  if (place.x == 0) rect.Left = edge.X;
  if (place.x == 2) rect.Right = edge.X;
  if (place.y == 0) rect.Top = edge.Y;
  if (place.y == 2) rect.Bottom = edge.Y;
  return rect;
}

TRect TGrabHandle::AllowedRect(const TControl& control) const {
  TRect rect = dragRect_;
  if (control.ControlStyle().Contains(csFixedWidth)) rect.Right = rect.Left + control.Width();
  if (control.ControlStyle().Contains(csFixedHeight)) rect.Bottom = rect.Top + control.Height();
  // The locks work on the dragged size and position in turn. For a control at left 10, width 50,
  // whose left edge is dragged to 0, the position lock gives left 10, width 60, and the size lock
  // gives left 0, width 50. With both, the original bounds come back and nothing counts as
  // changed.
  if ((control.Tag() & kTagCannotMove) != 0) rect = Bounds(control.Left(), control.Top(), rect.Width(), rect.Height());
  if ((control.Tag() & kTagCannotEdit) != 0) rect = Bounds(rect.Left, rect.Top, control.Width(), control.Height());
  return rect;
}

void TGrabHandle::EndDrag() {
  dragging_ = false;
  ClipCursor(nullptr);
  // The last outline has to be drawn over before the context it was drawn on is released.
  DrawDragOutline(outline_.Dc(), dragRect_);
  outline_.Release();
  TControl* control = Control();
  if (control == nullptr) return;
  const TRect rect = AllowedRect(*control);
  // A click without a move ends here with equal bounds, so it does not mark the report modified.
  if (rect != control->BoundsRect()) {
    control->SetBoundsRect(rect);
    if (FolMainForm != nullptr) FolMainForm->MarkActiveFormModified();
  }
  control->Repaint();
  handles_->ShowHandles();
}

TGrabHandles::TGrabHandles(TControl* control) : control_(control) { CreateHandleControls(); }

TGrabHandles::~TGrabHandles() { FreeHandleControls(); }

TGrabHandle* TGrabHandles::Handle(Integer position) const {
  if (position < 0 || position >= static_cast<Integer>(handles_.size())) return nullptr;
  // The cast holds because CreateHandleControls is the one place that fills the slots, and it
  // stores only TGrabHandle objects.
  return static_cast<TGrabHandle*>(handles_[position].Get());
}

template <typename F>
void TGrabHandles::ForEachHandle(F f) const {
  for (Integer position = 0; position < static_cast<Integer>(handles_.size()); ++position)
    if (TGrabHandle* handle = Handle(position)) f(*handle);
}

void TGrabHandles::CreateHandleControls() {
  TControl* control = Control();
  if (control == nullptr) return;
  const bool panel = ObjectAs<TQRBasePanel>(control) != nullptr;
  const std::span<const Integer> positions = panel ? std::span<const Integer>(kBandPositions) : kAllPositions;
  for (Integer position : positions) {
    if (TGrabHandle* old = Handle(position)) old->Free();
    // The handle is owned by the control's owner, not by this set, so it can go first;
    // ForEachHandle skips slots that have become null.
    handles_[position].Reset(Create<TGrabHandle>(control, this, static_cast<Byte>(position)));
  }
}

void TGrabHandles::FreeHandleControls() {
  ForEachHandle([](TGrabHandle& handle) { handle.Free(); });
  for (auto& slot : handles_) slot.Reset();
}

void TGrabHandles::HideHandles() {
  if (!visible_) return;
  visible_ = false;
  ForEachHandle([](TGrabHandle& handle) { handle.Hide(); });
}

void TGrabHandles::ShowHandles() {
  if (visible_) return;
  visible_ = true;
  ForEachHandle([](TGrabHandle& handle) {
    // UpdatePositions ignores hidden handles, so their places may be stale by now and are set
    // before they appear.
    handle.UpdatePosition();
    handle.Show();
  });
}

void TGrabHandles::UpdatePositions() {
  if (visible_) ForEachHandle([](TGrabHandle& handle) { handle.UpdatePosition(); });
}

void TGrabHandles::ClampMove(Integer& dx, Integer& dy, TRect& screenRect) {
  TControl* control = Control();
  TWinControl* parent = control == nullptr ? nullptr : control->Parent();
  if (parent == nullptr) {
    MessageBeep(0);
    return;
  }
  if (KeepInParent) {
    // In a parent 200 wide, a control 50 wide may have a left of at most 150; from 140, a dx of 30
    // is cut to 10. The cut offsets go back to the caller and also shape the screen rectangle
    // below.
    ClampOffset(dx, control->Left(), std::max<Integer>(0, parent->Width() - control->Width()));
    ClampOffset(dy, control->Top(), std::max<Integer>(0, parent->Height() - control->Height()));
  }
  const TRect client = control->ClientRect();
  const TPoint topLeft = control->ClientToScreen({client.Left + dx, client.Top + dy});
  const TPoint bottomRight = control->ClientToScreen({client.Right + dx, client.Bottom + dy});
  moveRect_ = Rect(topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y);
  screenRect = moveRect_;
}
