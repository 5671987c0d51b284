/*
 * Lets the user resize the neighbour of a thin bar by dragging. Pressing the button finds the
 * neighbour and records its size and the mouse position; every later move computes a fresh size
 * from those two, so nothing accumulates between moves. Each size passes the limits and then
 * OnCanResize before the neighbour's bounds change. Releasing the button applies the last position
 * and ends the drag.
 */
#include "platform/controls/splitter.h"

#include <algorithm>

#include "platform/controls/win_control.h"

namespace extctrls {

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
  SetCursor(crHSplit);
  SetParentColor(true);
}

void TSplitter::DefineClass(TPropertyBuilder<TSplitter>& p) {
  p.Property("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled).Default(false);
  p.Property("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize).Default(30);
  p.Property("OnCanResize", &TSplitter::OnCanResize);
  p.Property("OnMoved", &TSplitter::OnMoved);
}

void TSplitter::SetBeveled(bool value) {
  if (value == beveled_) return;
  beveled_ = value;
  Invalidate();
}

TControl* TSplitter::FindControl() const {
  TWinControl* parent = Parent();
  if (parent == nullptr) return nullptr;
  // Becomes a point one pixel outside the bar on its aligned side. For a bar at Left 50 that is x
  // 49 with alLeft, and x 53 with alRight and a width of 3.
  TPoint p{Left(), Top()};
  switch (Align()) {
    case alLeft:
      --p.X;
      break;
    case alRight:
      p.X += Width();
      break;
    case alTop:
      --p.Y;
      break;
    case alBottom:
      p.Y += Height();
      break;
    default:
      return nullptr;
  }
  const bool before = Align() == alLeft || Align() == alTop;
  for (Integer i = 0; i < parent->ControlCount(); ++i) {
    TControl* control = parent->Controls(i);
    if (control == this || !control->Visible() || !control->Enabled()) continue;
    TRect r = control->BoundsRect();
    // A control sized to nothing still counts on its edge.
    if (r.Width() == 0) (before ? r.Left : r.Right) += before ? -1 : 1;
    if (r.Height() == 0) (before ? r.Top : r.Bottom) += before ? -1 : 1;
    if (PtInRect(r, p)) return control;
  }
  return nullptr;
}

// Takes the aligned controls on the drag axis off the client size, then gives the neighbour its
// own share back. With 400 pixels, MinSize 30, a neighbour of 100 and a bar of 3, that is 267 +
// 100 = 367. The parent must not be null.
Integer TSplitter::MaxSize(const TControl& control) const {
  TWinControl* parent = Parent();
  Integer size = (Horizontal() ? parent->ClientWidth() : parent->ClientHeight()) - minSize_;
  for (Integer i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (!c->Visible()) continue;
    if (Horizontal() && (c->Align() == alLeft || c->Align() == alRight)) size -= c->Width();
    if (!Horizontal() && (c->Align() == alTop || c->Align() == alBottom)) size -= c->Height();
  }
  return size + SizeOf(control);
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TGraphicControl::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  TControl* control = FindControl();
  // Also stores null when no neighbour is found, which makes the following moves do nothing.
  control_.Reset(control);
  if (control == nullptr) return;
  // Screen coordinates are needed because the bar itself moves along with the neighbour during the
  // drag.
  downPoint_ = ClientToScreen({x, y});
  startSize_ = SizeOf(*control);
}

void TSplitter::ResizeTo(TControl& control, TPoint screenPoint) {
  const Integer delta = Horizontal() ? screenPoint.X - downPoint_.X : screenPoint.Y - downPoint_.Y;
  const bool grows = Align() == alLeft || Align() == alTop;
  // From a start size of 100, moving 40 pixels right gives 140 with alLeft but 60 with alRight.
  Integer size = startSize_ + (grows ? delta : -delta);
  // MinSize is applied last, so it wins when the parent is too small for both limits.
  size = std::max(minSize_, std::min(size, MaxSize(control)));
  bool accept = true;
  // The handler may change size, and its value is used without another limit check.
  if (OnCanResize) OnCanResize(this, size, accept);
  if (!accept || size == SizeOf(control)) return;
  if (Horizontal()) {
    // The far edge has to stay in place: at Left 300 and width 100, a new size of 60 moves Left to
    // 340.
    const Integer left = Align() == alRight ? control.Left() + control.Width() - size : control.Left();
    control.SetBounds(left, control.Top(), size, control.Height());
  } else {
    const Integer top = Align() == alBottom ? control.Top() + control.Height() - size : control.Top();
    control.SetBounds(control.Left(), top, control.Width(), size);
  }
}

void TSplitter::MouseMove(TShiftState shift, Integer x, Integer y) {
  TGraphicControl::MouseMove(shift, x, y);
  if (TControl* control = control_.Get(); control != nullptr && shift.Contains(ssLeft))
    ResizeTo(*control, ClientToScreen({x, y}));
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TGraphicControl::MouseUp(button, shift, x, y);
  TControl* control = control_.Get();
  if (control == nullptr || button != mbLeft) return;
  ResizeTo(*control, ClientToScreen({x, y}));
  // Cleared before the event, so the drag is over by the time the handler runs.
  control_.Reset();
  if (OnMoved) OnMoved(this);
}

void TSplitter::Paint() {
  TCanvas& canvas = *Canvas();
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(ClientRect());
  if (!beveled_) return;
  // Light lines go along the left and top. The dark pen continues from the top-right corner, where
  // the last line ended.
  canvas.Pen()->SetColor(clBtnHighlight);
  canvas.MoveTo(0, Height() - 1);
  canvas.LineTo(0, 0);
  canvas.LineTo(Width() - 1, 0);
  canvas.Pen()->SetColor(clBtnShadow);
  canvas.LineTo(Width() - 1, Height() - 1);
  canvas.LineTo(0, Height() - 1);
}

}  // namespace extctrls
