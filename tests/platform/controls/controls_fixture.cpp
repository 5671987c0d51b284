#include "tests/platform/controls/controls_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/controls/controls_startup.h"
#include "platform/controls/qt_widget_host.h"

namespace folian::test {

void ControlsTest::SetUpTestSuite() {
  StartControls();
  Screen->SetSizeOverride(1024, 768);
  Screen->SetPixelsPerInch(96);
}

void ControlsTest::SetUp() {
  previousHook_ = SetMessageBoxHook([this](const std::string& text, const std::string& caption, Cardinal flags) {
    boxes_.push_back({text, caption, flags});
    return answer_;
  });
}

void ControlsTest::TearDown() {
  Pump();
  SetMessageBoxHook(previousHook_);
}

void ControlsTest::Pump() {
  for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

void SendMouse(TWinControl& control, QEvent::Type type, TPoint clientPoint, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  auto* host = control.WidgetHost();
  ASSERT_NE(host, nullptr);
  QWidget* widget = host->Widget();
  const QPoint local = QPoint(clientPoint.X, clientPoint.Y) + host->ClientOffsetInWidget();
  QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button, buttons, modifiers);
  QApplication::sendEvent(widget, &event);
}

void ClickAt(TWinControl& control, TPoint clientPoint) {
  SendMouse(control, QEvent::MouseButtonPress, clientPoint, Qt::LeftButton, Qt::LeftButton);
  SendMouse(control, QEvent::MouseButtonRelease, clientPoint, Qt::LeftButton, Qt::NoButton);
}

void SendKey(TWinControl& control, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  auto* host = control.WidgetHost();
  ASSERT_NE(host, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(host->Widget(), &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(host->Widget(), &release);
}

}  // namespace folian::test
