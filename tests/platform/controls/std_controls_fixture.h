#pragma once
// The fixture of the standard-control tests: the control tests' fixture
// with forms to put controls on, and typing into widgets.
#include <QString>
#include <QWidget>

#include "tests/platform/controls/controls_fixture.h"

namespace folian::test {

class StdControlsTest : public ControlsTest {
 protected:
  // A 400 x 300 form; shown, its controls have their widgets.
  static TObjectPtr<TForm> MakeForm(bool shown);
};

// Types `text` into a widget key by key, as the widget system delivers it.
void TypeText(QWidget& widget, const QString& text);
// A key without text (arrows, Return, Escape) to a widget.
void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left click of the widget system at a point of a widget.
void ClickWidget(QWidget& widget, QPoint point);
// The widget of a control (its window must exist).
QWidget& WidgetOf(TWinControl& control);

}  // namespace folian::test
