#include "shell/splitter.h"

#include <algorithm>

#include "platform/classes/properties.h"
#include "platform/controls/control_drawing.h"

namespace {

// Whether `c` touches the splitter `s` on the side its Align names.
bool Touches(const TControl& s, const TControl& c) {
  switch (s.Align()) {
    case alTop:
      return c.Top() + c.Height() == s.Top() && c.Left() == s.Left();
    case alBottom:
      return s.Top() + s.Height() == c.Top() && c.Left() == s.Left();
    case alLeft:
      return c.Left() + c.Width() == s.Left() && c.Top() == s.Top();
    case alRight:
      return s.Left() + s.Width() == c.Left() && c.Top() == s.Top();
    default:
      return false;
  }
}

}  // namespace

TSplitter::TSplitter(TComponent* owner) : TCustomControl(owner) {
  SetAlign(alLeft);
  SetWidth(3);
  SetCursor(crHSplit);
}

void TSplitter::DefineClass(TPropertyBuilder<TSplitter>& p) {
  p.Property("Beveled", &TSplitter::Beveled, &TSplitter::SetBeveled).Default(true);
  p.Property("MinSize", &TSplitter::MinSize, &TSplitter::SetMinSize).Default(30);
}

void TSplitter::SetBeveled(bool value) {
  beveled_ = value;
  Repaint();
}

void TSplitter::SetMinSize(Integer value) {
  minSize_ = value;
  TControl* control = FindControl();
  if (control != nullptr && SizeOf(*control) < minSize_) SetSizeOf(*control, minSize_);
}

TControl* TSplitter::FindControl() const {
  if (Parent() == nullptr) return nullptr;
  for (Integer i = 0; i < Parent()->ControlCount(); ++i)
    if (Touches(*this, *Parent()->Controls(i))) return Parent()->Controls(i);
  return nullptr;
}

void TSplitter::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TCustomControl::MouseDown(button, shift, x, y);
  down_ = {x, y};
}

void TSplitter::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TCustomControl::MouseUp(button, shift, x, y);
  TControl* control = FindControl();
  if (control == nullptr || button != mbLeft) return;
  const Integer moved = Horizontal() ? x - down_.X : y - down_.Y;
  const bool growsForward = Align() == alTop || Align() == alLeft;
  Integer size = SizeOf(*control) + (growsForward ? moved : -moved);
  if (size <= minSize_)
    size = minSize_;
  else
    size = std::min(size, Horizontal() ? Parent()->Width() - (Width() + 10) : Parent()->Height() - (Height() + 10));
  SetSizeOf(*control, size);
}

void TSplitter::SetSizeOf(TControl& control, Integer size) const {
  if (Horizontal())
    control.SetWidth(size);
  else
    control.SetHeight(size);
}

void TSplitter::Paint() {
  TCustomControl::Paint();
  if (!beveled_) return;
  TRect bevel = ClientRect();
  Frame3D(*Canvas(), bevel, clBtnHighlight, clBtnShadow, 1);
}
