#pragma once
// TProgressBar: a bar that fills from Min to Max as Position grows, in
// blocks (or smoothly).
#include "platform/controls/custom_control.h"

FOLIAN_ENUM(TProgressBarOrientation, pbHorizontal, pbVertical);

class TProgressBar : public TCustomControl {
  FOLIAN_CLASS(TProgressBar, TCustomControl)

 public:
  // 150 x 16, 0 to 100, step 10.
  explicit TProgressBar(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TProgressBar>& p);

  Integer Min() const { return min_; }
  // Min above Max raises EInvalidOperation; Position is kept in range.
  void SetMin(Integer value);
  Integer Max() const { return max_; }
  void SetMax(Integer value);
  Integer Position() const { return position_; }
  void SetPosition(Integer value);
  Integer Step() const { return step_; }
  void SetStep(Integer value) { step_ = value; }
  void StepIt() { SetPosition(position_ + step_); }
  void StepBy(Integer delta) { SetPosition(position_ + delta); }
  bool Smooth() const { return smooth_; }
  void SetSmooth(bool value);
  TProgressBarOrientation Orientation() const { return orientation_; }
  void SetOrientation(TProgressBarOrientation value);

 protected:
  void Paint() override;

 private:
  void SetRange(Integer min, Integer max);

  Integer min_ = 0;
  Integer max_ = 100;
  Integer position_ = 0;
  Integer step_ = 10;
  bool smooth_ = false;
  TProgressBarOrientation orientation_ = pbHorizontal;
};
