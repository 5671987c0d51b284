#pragma once
// TSpinEdit: an edit for whole numbers with up and down arrows.
//
// Value is the number in Text (MinValue when the text is no number);
// setting it writes the text, kept within MinValue .. MaxValue unless both
// are equal (0 and 0: no limits). The arrows add or take Increment. Leaving
// the control brings a typed number back within the limits. Text changes
// run OnChange as in any edit.
#include "platform/controls/edits.h"

class TSpinEdit : public TCustomEdit {
  FOLIAN_CLASS(TSpinEdit, TCustomEdit)

 public:
  // 121 x 22, value 0, increment 1, no limits.
  explicit TSpinEdit(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TSpinEdit>& p);

  Integer Value() const;
  void SetValue(Integer value);
  Integer MinValue() const { return minValue_; }
  void SetMinValue(Integer value);
  Integer MaxValue() const { return maxValue_; }
  void SetMaxValue(Integer value);
  Integer Increment() const { return increment_; }
  void SetIncrement(Integer value);
  // What the arrows do.
  void StepUp() { Step(increment_); }
  void StepDown() { Step(-increment_); }
  // The value within the limits.
  Integer CheckValue(Integer value) const;

 protected:
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  QLineEdit* LineEdit() const override;
  void SyncWidgetText() override;
  void SyncWidgetOptions() override;
  void DoExit() override;

 private:
  void Step(Integer delta);

  Integer minValue_ = 0;
  Integer maxValue_ = 0;
  Integer increment_ = 1;
};
