#pragma once
// The class library's splitter: a thin bar beside an aligned control that
// the user drags to resize that control. It lives in the namespace extctrls
// so that it never meets the program's own TSplitter.
//
// Align it like its neighbour (alLeft beside a left-aligned control, ...)
// and place it right after the neighbour. While the left button is held the
// neighbour follows the mouse, kept at least MinSize and leaving MinSize
// for the rest of the parent; OnCanResize may change or refuse each size,
// OnMoved runs when the button is released.
#include "platform/controls/custom_control.h"
#include "platform/controls/live_controls.h"

namespace extctrls {

using TCanResizeEvent = TEvent<void(TObject* sender, Integer& newSize, bool& accept)>;

class TSplitter : public TGraphicControl {
  FOLIAN_CLASS(TSplitter, TGraphicControl)

 public:
  // alLeft, 3 wide, the horizontal-split cursor, MinSize 30.
  explicit TSplitter(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TSplitter>& p);

  Integer MinSize() const { return minSize_; }
  void SetMinSize(Integer value) { minSize_ = value > 0 ? value : 1; }
  bool Beveled() const { return beveled_; }
  void SetBeveled(bool value);
  // The control the splitter resizes: the visible, enabled control it
  // touches on its aligned side; null when there is none.
  TControl* FindControl() const;

  TCanResizeEvent OnCanResize;
  TNotifyEvent OnMoved;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseMove(TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void Paint() override;

 private:
  bool Horizontal() const { return Align() == alLeft || Align() == alRight; }
  Integer SizeOf(const TControl& control) const { return Horizontal() ? control.Width() : control.Height(); }
  // The largest size the neighbour may take in its parent.
  Integer MaxSize(const TControl& control) const;
  void ResizeTo(TControl& control, TPoint screenPoint);

  Integer minSize_ = 30;
  bool beveled_ = false;
  // The neighbour being resized while the button is held.
  folian::controls::TControlRef control_;
  TPoint downPoint_;
  Integer startSize_ = 0;
};

}  // namespace extctrls
