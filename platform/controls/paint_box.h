#pragma once
// TPaintBox: a graphic control whose painting is its OnPaint handler.
#include "platform/controls/custom_control.h"

class TPaintBox : public TGraphicControl {
  FOLIAN_CLASS(TPaintBox, TGraphicControl)

 public:
  // 105 x 105.
  explicit TPaintBox(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TPaintBox>& p);

  TNotifyEvent OnPaint;

 protected:
  // OnPaint; in design state a dashed frame first, so the box can be seen.
  void Paint() override;
};
