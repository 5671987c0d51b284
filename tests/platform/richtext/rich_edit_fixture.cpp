#include "tests/platform/richtext/rich_edit_fixture.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/controls/application.h"
#include "platform/controls/qt_widget_host.h"
#include "platform/controls/screen.h"
#include "platform/richtext/richtext_startup.h"

namespace folian::test {

namespace {

// Editor windows need the widget application; every test of this program may be
// the first to touch the toolkit, so the layer starts before any of them runs.
class WidgetApplicationEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    StartRichText();
    Screen->SetPixelsPerInch(96);
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new WidgetApplicationEnvironment);

// The widget that takes the input of a control's window: an editor's
// viewport, or the window itself.
QWidget* InputWidget(TWinControl& control) {
  QWidget* widget = control.WidgetHost()->Widget();
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) return area->viewport();
  return widget;
}

}  // namespace

void RichEditTest::SetUp() {
  edit_ = CreateUnique<TRichEdit>(nullptr);
  edit_->OnChange = [this](TObject*) { ++changes_; };
  edit_->OnSelectionChange = [this](TObject*) { ++selectionChanges_; };
}

void RichEditTest::ShowOnForm() {
  form_ = CreateUnique<TForm>(nullptr);
  form_->SetBorderStyle(bsNone);
  form_->SetBounds(0, 0, 400, 300);
  edit_->SetParent(form_.get());
  edit_->SetBounds(10, 10, 300, 200);
  form_->Show();
  Pump();
  ASSERT_TRUE(edit_->HandleAllocated());
}

void RichEditTest::Pump() {
  for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

void SendMouse(TWinControl& control, QEvent::Type type, TPoint clientPoint) {
  ASSERT_NE(control.WidgetHost(), nullptr);
  QWidget* target = InputWidget(control);
  QWidget* window = control.WidgetHost()->Widget();
  const QPoint inWindow = QPoint(clientPoint.X, clientPoint.Y) + control.WidgetHost()->ClientOffsetInWidget();
  const QPoint local = target->mapFrom(window, inWindow);
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void TypeText(TWinControl& control, const std::string& text) {
  ASSERT_NE(control.WidgetHost(), nullptr);
  QWidget* widget = control.WidgetHost()->Widget();
  for (QChar c : QString::fromStdString(text)) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

}  // namespace folian::test
