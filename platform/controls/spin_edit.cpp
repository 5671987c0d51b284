/*
 * Joins a Qt spin box to an edit control whose text is the one source of the value. Qt's own range
 * and stepping are bypassed: the arrows call back into the control, which computes the new number,
 * applies its limits and writes the text to the widget. Typed text is not limited while it is
 * entered; the limits apply on a step, on setting Value and on leaving the control.
 */
#include "platform/controls/spin_edit.h"

#include <QLineEdit>
#include <QSpinBox>

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "platform/controls/qt_control_support.h"
#include "platform/controls/window_functions.h"
#include "platform/rtl/convert.h"

using folian::controls::FromQString;
using folian::controls::RunGuarded;
using folian::controls::WidgetAs;

namespace {

// The arrows go through the control, so they follow its rules.
class TSpinWidget : public QSpinBox {
 public:
  TSpinWidget(TSpinEdit& edit, QWidget* parent) : QSpinBox(parent), edit_(edit) {}
  // lineEdit() is protected in Qt, and the control needs the inner editor.
  QLineEdit* Line() const { return lineEdit(); }
  // Qt may ask for several steps at once, such as 10 for a page key. Each runs as a separate step
  // with its own limit check.
  void stepBy(int steps) override {
    RunGuarded(&edit_, [&] {
      for (int i = 0; i < std::abs(steps); ++i) steps > 0 ? edit_.StepUp() : edit_.StepDown();
    });
  }
  // Both arrows stay enabled at a limit, because the widget does not know the control's limits.
  StepEnabled stepEnabled() const override { return isReadOnly() ? StepNone : StepUpEnabled | StepDownEnabled; }

 private:
  TSpinEdit& edit_;
};

}  // namespace

TSpinEdit::TSpinEdit(TComponent* owner) : TCustomEdit(owner) {
  SetBounds(0, 0, 121, 22);
  SetText("0");
}

void TSpinEdit::DefineClass(TPropertyBuilder<TSpinEdit>& p) {
  PublishEdit(p);
  p.Property("Increment", &TSpinEdit::Increment, &TSpinEdit::SetIncrement).Default(1);
  p.Property("MaxValue", &TSpinEdit::MaxValue, &TSpinEdit::SetMaxValue);
  p.Property("MinValue", &TSpinEdit::MinValue, &TSpinEdit::SetMinValue);
  p.Property("Value", &TSpinEdit::Value, &TSpinEdit::SetValue);
}

Integer TSpinEdit::CheckValue(Integer value) const {
  // Equal limits switch the check off, whatever their value. With 1 and 10, a 0 becomes 1 and a 12
  // becomes 10.
  if (maxValue_ == minValue_) return value;
  return value < minValue_ ? minValue_ : value > maxValue_ ? maxValue_ : value;
}

Integer TSpinEdit::Value() const { return StrToIntDef(Text(), minValue_); }

void TSpinEdit::SetValue(Integer value) { SetText(IntToStr(CheckValue(value))); }

void TSpinEdit::SetMinValue(Integer value) {
  // The present text is not touched; a new limit takes effect at the next check.
  minValue_ = value;
  SyncWidgetOptions();
}

void TSpinEdit::SetMaxValue(Integer value) {
  maxValue_ = value;
  SyncWidgetOptions();
}

void TSpinEdit::SetIncrement(Integer value) { increment_ = value; }

// Adding unsigned avoids signed overflow: 2147483647 plus 1 gives -2147483648, which limits of 0
// to 100 then turn into 0. A step that leaves the text as it was, as at a limit, ends before it is
// reported as an edit.
void TSpinEdit::Step(Integer delta) {
  if (ReadOnly()) {
    MessageBeep(0);
    return;
  }
  // Wraps as the class library's integers do, then the limits apply.
  const auto sum = static_cast<Integer>(static_cast<std::uint32_t>(Value()) + static_cast<std::uint32_t>(delta));
  const std::string text = IntToStr(CheckValue(sum));
  if (text == Text()) return;
  UserEdited(text);
  SyncWidgetText();
}

void TSpinEdit::DoExit() {
  if (CheckValue(Value()) != Value()) SetValue(Value());
  TCustomEdit::DoExit();
}

QWidget* TSpinEdit::CreateWidget(QWidget* parentWidget, const TCreateParams&) {
  auto* spin = new TSpinWidget(*this, parentWidget);
  // The full range keeps Qt from applying its default limits of 0 to 99.
  spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  spin->setKeyboardTracking(true);
  ConnectLineEdit(*spin->Line());
  return spin;
}

QLineEdit* TSpinEdit::LineEdit() const {
  auto* spin = WidgetAs<TSpinWidget>(*this);
  return spin != nullptr ? spin->Line() : nullptr;
}

void TSpinEdit::SyncWidgetText() {
  auto* spin = WidgetAs<TSpinWidget>(*this);
  if (spin == nullptr) return;
  {
    SyncScope scope(*this);
    Integer value = 0;
    if (TryStrToInt(Text(), value)) spin->setValue(value);
  }
  // setValue rewrites the editor's text, so the control's exact text must go in afterwards. It may
  // also be something that is no number.
  TCustomEdit::SyncWidgetText();
}

void TSpinEdit::SyncWidgetOptions() {
  TCustomEdit::SyncWidgetOptions();
  if (auto* spin = WidgetAs<TSpinWidget>(*this)) {
    SyncScope scope(*this);
    spin->setReadOnly(ReadOnly());
    spin->setFrame(BorderStyle() == bsSingle);
  }
}
