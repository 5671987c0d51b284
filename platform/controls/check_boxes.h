#pragma once
// TCheckBox and TRadioButton: native check and radio buttons whose state is
// the control's own.
//
// As in the class library, a change of state runs OnClick whether the user
// clicked or code set Checked or State; setting the state a control already
// has runs nothing. Checking a radio button unchecks the radio buttons
// beside it (same parent); only becoming checked runs its OnClick.
#include "platform/controls/win_control.h"

FOLIAN_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed);

// What the two share: a caption beside a native button that follows the
// control's font.
class TButtonControl : public TWinControl {
  FOLIAN_CLASS(TButtonControl, TWinControl)

 public:
  explicit TButtonControl(TComponent* owner);

 protected:
  void CreateWnd() override;
  void TextChanged() override;
  void FontChanged() override;
  // Brings the widget in step with the control.
  virtual void SyncWidget() = 0;
};

class TCheckBox : public TButtonControl {
  FOLIAN_CLASS(TCheckBox, TButtonControl)

 public:
  // 97 x 17, a tab stop, the parent's colour.
  explicit TCheckBox(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TCheckBox>& p);

  bool Checked() const { return state_ == cbChecked; }
  void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
  TCheckBoxState State() const { return state_; }
  void SetState(TCheckBoxState value);
  // Whether a click may make the box grey (unchecked, grey, checked, ...).
  bool AllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool value);
  // The next state a click gives.
  void Toggle();

 protected:
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  void SyncWidget() override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
};

class TRadioButton : public TButtonControl {
  FOLIAN_CLASS(TRadioButton, TButtonControl)

 public:
  // 113 x 17, the parent's colour; a tab stop while checked.
  explicit TRadioButton(TComponent* owner);
  static void DefineClass(TPropertyBuilder<TRadioButton>& p);

  bool Checked() const { return checked_; }
  void SetChecked(bool value);

 protected:
  QWidget* CreateWidget(QWidget* parentWidget, const TCreateParams& params) override;
  void SyncWidget() override;

 private:
  bool checked_ = false;
};
