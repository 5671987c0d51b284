#pragma once
// TSplitter: the program's own splitter, placed between the panes of the
// database manager and the data browser. Put it in the parent right beside
// the control it resizes, with the same Align (alTop, alBottom, alLeft or
// alRight). The neighbour does not follow the mouse: it takes its new size
// when the left button is released, at least MinSize and leaving 10 pixels
// beside the splitter at the far side of the parent.
#include "platform/controls/custom_control.h"

class TSplitter : public TCustomControl {
  FOLIAN_CLASS(TSplitter, TCustomControl)

 public:
  // alLeft, 3 wide, the horizontal-split cursor, beveled, MinSize 30.
  explicit TSplitter(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TSplitter>& p);

  bool Beveled() const { return beveled_; }
  // Repaints.
  void SetBeveled(bool value);
  Integer MinSize() const { return minSize_; }
  // A neighbour smaller than the new MinSize in the resized direction grows
  // to it at once.
  void SetMinSize(Integer value);
  // The first of the parent's controls, in index order, that touches the
  // splitter on its aligned side; null without a parent or such a control.
  TControl* FindControl() const;

 protected:
  void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
  void Paint() override;

 private:
  bool Horizontal() const { return Align() == alLeft || Align() == alRight; }
  Integer SizeOf(const TControl& control) const { return Horizontal() ? control.Width() : control.Height(); }
  void SetSizeOf(TControl& control, Integer size) const;

  bool beveled_ = true;
  Integer minSize_ = 30;
  TPoint down_;
};
