/*
 * Plays user input into a control's widget by building Qt events and sending them through
 * QApplication, so they pass the application's event filter on the same path as real input. The
 * upper functions work on plain widgets; the Deliver functions below take controls, client
 * coordinates and virtual keys, translate them and call the upper ones. Sending is synchronous:
 * the handlers have run by the time a call returns. A control without a window raises an
 * exception.
 */
#include "platform/controls/qt_user_input.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>

#include "platform/controls/qt_input_mapping.h"
#include "platform/controls/qt_widget_host.h"
#include "platform/controls/user_input.h"
#include "platform/controls/win_control.h"
#include "platform/rtl/exceptions.h"

namespace folian::controls {

QWidget& WindowWidgetOf(TWinControl& control) {
  TWidgetHost* host = control.WidgetHost();
  if (host == nullptr || host->Widget() == nullptr) throw Exception(control.Name() + " has no window");
  return *host->Widget();
}

QWidget& InputWidgetOf(TWinControl& control) {
  QWidget& window = WindowWidgetOf(control);
  // A scroll area gets its mouse input on the viewport, a child widget, while its keys go to the
  // area itself; that is why DeliverKey uses the window widget.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(&window)) return *area->viewport();
  return window;
}

void SendWidgetMouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  QMouseEvent event(type, QPointF(point), QPointF(widget.mapToGlobal(point)), button, buttons, modifiers);
  QApplication::sendEvent(&widget, &event);
}

void ClickWidget(QWidget& widget, QPoint point) {
  SendWidgetMouse(widget, QEvent::MouseButtonPress, point, Qt::LeftButton, Qt::LeftButton);
  // The buttons argument is the state after the event, so a release of the last button carries
  // none.
  SendWidgetMouse(widget, QEvent::MouseButtonRelease, point, Qt::LeftButton, Qt::NoButton);
}

void SendWidgetKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(&widget, &press);
  // The widget is used again here, so it has to outlive whatever the handlers of the press do.
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(&widget, &release);
}

void TypeWidgetText(QWidget& widget, const QString& text) {
  for (QChar c : text) {
    // ASCII letters map to their capital's key, as Qt has one key per letter: 'b' gives Key_A + 1,
    // Key_B. Other characters pass their own code, which for '5' is Key_5.
    const int key = c.isLetter() && c.unicode() < 128 ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    SendWidgetKey(widget, key, Qt::NoModifier, QString(c));
  }
}

}  // namespace folian::controls

using namespace folian::controls;

namespace {

QEvent::Type EventTypeOf(TMouseAction action) {
  switch (action) {
    case TMouseAction::Press:
      return QEvent::MouseButtonPress;
    case TMouseAction::Release:
      return QEvent::MouseButtonRelease;
    case TMouseAction::DoubleClick:
      return QEvent::MouseButtonDblClick;
    default:
      return QEvent::MouseMove;
  }
}

}  // namespace

void DeliverMouse(TWinControl& control, TMouseAction action, TPoint clientPoint, TMouseButton button,
                  TShiftState held) {
  QWidget& window = WindowWidgetOf(control);
  QWidget& target = InputWidgetOf(control);
  // HandleMouse takes the same offset off again: with a menu 20 pixels high, client point (10, 5)
  // travels as (10, 25) and arrives as (10, 5).
  const QPoint inWindow = QPoint(clientPoint.X, clientPoint.Y) + control.WidgetHost()->ClientOffsetInWidget();
  // Qt's move events name no button of their own; the held ones are in the buttons mask.
  const Qt::MouseButton qtButton = action == TMouseAction::Move ? Qt::NoButton : QtButtonOf(button);
  SendWidgetMouse(target, EventTypeOf(action), target.mapFrom(&window, inWindow), qtButton, HeldButtonsOf(held),
                  ModifiersOf(held));
}

void DeliverClick(TWinControl& control, TPoint clientPoint, TMouseButton button, TShiftState shift) {
  const TShiftStateFlag down = button == mbRight ? ssRight : button == mbMiddle ? ssMiddle : ssLeft;
  DeliverMouse(control, TMouseAction::Press, clientPoint, button, shift + TShiftState{down});
  DeliverMouse(control, TMouseAction::Release, clientPoint, button, shift);
}

void DeliverDrag(TWinControl& control, TPoint from, TPoint to, int steps, TShiftState shift) {
  DeliverMouse(control, TMouseAction::Press, from, mbLeft, shift + TShiftState{ssLeft});
  for (int step = 1; step <= steps; ++step) {
    // Multiplying before dividing makes the last step land exactly on the target: 0 to 10 in 3
    // steps gives 3, 6, 10. With steps at 0 there is just the press and the release.
    const TPoint at{from.X + (to.X - from.X) * step / steps, from.Y + (to.Y - from.Y) * step / steps};
    DeliverMouse(control, TMouseAction::Move, at, mbLeft, shift + TShiftState{ssLeft});
  }
  DeliverMouse(control, TMouseAction::Release, to, mbLeft, shift);
}

void DeliverKey(TWinControl& control, Word virtualKey, TShiftState shift, const std::string& text) {
  const TQtKey key = QtKeyOf(virtualKey);
  Qt::KeyboardModifiers modifiers = ModifiersOf(shift);
  // Without the pad flag VirtualKeyOf would turn VK_NUMPAD7 into the main block's '7'.
  if (key.Keypad) modifiers |= Qt::KeypadModifier;
  SendWidgetKey(WindowWidgetOf(control), key.Key, modifiers, QString::fromStdString(text));
}

void DeliverText(TWinControl& control, const std::string& text) {
  TypeWidgetText(WindowWidgetOf(control), QString::fromStdString(text));
}

void SaveWindowPicture(TWinControl& control, const std::string& fileName) {
  // The format is PNG whatever the extension of the file name.
  if (!WindowWidgetOf(control).grab().save(QString::fromStdString(fileName), "PNG"))
    throw EInOutError("Cannot write the picture " + fileName);
}
