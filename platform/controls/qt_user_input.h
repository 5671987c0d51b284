#pragma once
// Platform-internal: user input delivered to Qt widgets, the level below
// user_input.h, for the platform's own tests that reach into a widget.
#include <QEvent>
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;
class TWinControl;

namespace folian::controls {

// The widget of a control's window; raises when the window does not exist.
QWidget& WindowWidgetOf(TWinControl& control);
// The widget that takes the mouse input of a control's window: a scrolling
// editor's viewport, or the window itself.
QWidget& InputWidgetOf(TWinControl& control);

void SendWidgetMouse(QWidget& widget, QEvent::Type type, QPoint point, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left click at a point of a widget.
void ClickWidget(QWidget& widget, QPoint point);
// A key press and release.
void SendWidgetKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                   const QString& text = QString());
// Types `text` key by key.
void TypeWidgetText(QWidget& widget, const QString& text);

}  // namespace folian::controls
