/*
 * Keeps the state of check boxes and radio buttons in the controls and copies it to a Qt button
 * once there is one. A click arrives through Qt's clicked signal, changes the state through the
 * setters that code uses too, and SyncWidget writes caption and state over whatever Qt did itself.
 * The setters store the new state before they sync and call Click, so a handler reads the new
 * value. Without a widget SyncWidget returns at once, and CreateWnd pushes the stored values
 * later.
 */
#include "platform/controls/check_boxes.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "platform/controls/qt_control_support.h"

using folian::controls::RunGuarded;
using folian::controls::ToQString;
using folian::controls::WidgetAs;

// ---------------------------------------------------------------------------
// TButtonControl

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  SetControlStyle({csSetCaption, csDoubleClicks});
  SetParentColor(true);
}

void TButtonControl::CreateWnd() {
  // The base call must come first: the next lines use the widget's host. Caption, state and font
  // set earlier reach the widget here.
  TWinControl::CreateWnd();
  folian::controls::ApplyFont(*this, *WidgetHost()->Widget());
  SyncWidget();
}

void TButtonControl::TextChanged() {
  TWinControl::TextChanged();
  SyncWidget();
}

void TButtonControl::FontChanged() {
  TWinControl::FontChanged();
  if (QWidget* widget = HandleAllocated() ? WidgetHost()->Widget() : nullptr)
    folian::controls::ApplyFont(*this, *widget);
}

// ---------------------------------------------------------------------------
// TCheckBox

TCheckBox::TCheckBox(TComponent* owner) : TButtonControl(owner) {
  SetBounds(0, 0, 97, 17);
  SetTabStop(true);
}

void TCheckBox::DefineClass(TPropertyBuilder<TCheckBox>& p) {
  p.Property("AllowGrayed", &TCheckBox::AllowGrayed, &TCheckBox::SetAllowGrayed).Default(false);
  p.Property("Caption", &TControl::GetText, &TControl::SetText);
  // Checked and State are two views of state_; a grey box reads Checked as false.
  p.Property("Checked", &TCheckBox::Checked, &TCheckBox::SetChecked).Default(false);
  p.Property("State", &TCheckBox::State, &TCheckBox::SetState).Default(cbUnchecked);
}

void TCheckBox::SetState(TCheckBoxState value) {
  if (value == state_) return;
  state_ = value;
  SyncWidget();
  Click();
}

void TCheckBox::SetAllowGrayed(bool value) {
  if (value == allowGrayed_) return;
  allowGrayed_ = value;
  // Turning this off leaves a grey box grey; SyncWidget keeps the widget tristate for it.
  SyncWidget();
}

void TCheckBox::Toggle() {
  switch (state_) {
    case cbUnchecked:
      SetState(allowGrayed_ ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    case cbGrayed:
      // Grey set by code while AllowGrayed is off becomes checked on the first click, and later
      // clicks do not return to it.
      SetState(cbChecked);
      break;
  }
}

QWidget* TCheckBox::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  auto* box = new QCheckBox(parentWidget);
  // The widget has already moved on; the control decides the next state.
  QObject::connect(box, &QCheckBox::clicked, box, [this] {
    RunGuarded(this, [this] {
      Toggle();
      SyncWidget();
    });
  });
  return box;
}

void TCheckBox::SyncWidget() {
  auto* box = WidgetAs<QCheckBox>(*this);
  if (box == nullptr) return;
  QSignalBlocker block(box);
  box->setText(ToQString(Text()));
  box->setTristate(allowGrayed_ || state_ == cbGrayed);
  box->setCheckState(state_ == cbChecked ? Qt::Checked : state_ == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

// ---------------------------------------------------------------------------
// TRadioButton

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) { SetBounds(0, 0, 113, 17); }

void TRadioButton::DefineClass(TPropertyBuilder<TRadioButton>& p) {
  p.Property("Caption", &TControl::GetText, &TControl::SetText);
  p.Property("Checked", &TRadioButton::Checked, &TRadioButton::SetChecked).Default(false);
}

void TRadioButton::SetChecked(bool value) {
  if (value == checked_) return;
  checked_ = value;
  SetTabStop(value);
  SyncWidget();
  // Unchecking ends here, so the SetChecked(false) calls below neither walk the siblings again nor
  // run Click.
  if (!value) return;
  if (TWinControl* parent = Parent()) {
    for (Integer i = 0; i < parent->ControlCount(); ++i)
      if (auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i)); sibling != nullptr && sibling != this)
        sibling->SetChecked(false);
  }
  // Click comes last so its handler finds the group settled: if A was checked and B is set, A is
  // already unchecked.
  Click();
}

QWidget* TRadioButton::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  auto* button = new QRadioButton(parentWidget);
  // The controls keep their siblings exclusive themselves.
  button->setAutoExclusive(false);
  QObject::connect(button, &QRadioButton::clicked, button, [this] {
    RunGuarded(this, [this] {
      SetChecked(true);
      // With auto-exclusion off, Qt unchecks a checked button when it is clicked, and
      // SetChecked(true) then returns early; this sync checks it again.
      SyncWidget();
    });
  });
  return button;
}

void TRadioButton::SyncWidget() {
  auto* button = WidgetAs<QRadioButton>(*this);
  if (button == nullptr) return;
  QSignalBlocker block(button);
  button->setText(ToQString(Text()));
  button->setChecked(checked_);
}
