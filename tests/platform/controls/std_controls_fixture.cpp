/*
 * Makes forms for the control tests and feeds key and mouse events to Qt widgets. Events go out
 * through sendEvent, which returns only when the widget has handled them, so a test can check the
 * effect at once. Each press is followed by its release. WidgetOf leads from a control to the
 * widget that the other helpers take.
 */
#include "tests/platform/controls/std_controls_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/controls/qt_widget_host.h"

namespace folian::test {

TObjectPtr<TForm> StdControlsTest::MakeForm(bool shown) {
  auto form = CreateUnique<TForm>(nullptr);
  form->SetBounds(0, 0, 400, 300);
  if (shown) {
    form->Show();
    Pump();
  }
  return form;
}

void TypeText(QWidget& widget, const QString& text) {
  for (QChar c : text) {
    // Qt numbers letter keys by their capitals, so 'c' gives Key_A + 2, which is Key_C. Other
    // characters, such as '5', use their own code. The case survives only in the event's text.
    const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&widget, &release);
  }
}

void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers);
  QApplication::sendEvent(&widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(&widget, &release);
}

void ClickWidget(QWidget& widget, QPoint point) {
  const QPointF global = widget.mapToGlobal(QPointF(point));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(point), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(point), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

QWidget& WidgetOf(TWinControl& control) {
  auto* host = control.WidgetHost();
  // Throws for a control without a window, so a test stops with the control's name instead of
  // following a null pointer.
  if (host == nullptr || host->Widget() == nullptr) throw std::runtime_error(control.Name() + " has no window");
  return *host->Widget();
}

}  // namespace folian::test
