#pragma once
// The fixture of the control tests: the application object, a recording
// message-box hook, and real widget input for shown windows.
#include <gtest/gtest.h>

#include <QEvent>
#include <QString>

#include <string>
#include <vector>

#include "platform/controls/application.h"
#include "platform/controls/controls_startup.h"
#include "platform/controls/form.h"
#include "platform/controls/screen.h"
#include "tests/support/free_watcher.h"

namespace folian::test {

struct ShownMessageBox {
  std::string text;
  std::string caption;
  Cardinal flags;
};

class ControlsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Handles what is pending, including posted messages.
  static void Pump();

  std::vector<ShownMessageBox> boxes_;
  Integer answer_ = IDOK;

 private:
  TMessageBoxHook previousHook_;
};

// Sends a mouse event of the widget system to the window of `control` at a
// client point (the window must exist).
void SendMouse(TWinControl& control, QEvent::Type type, TPoint clientPoint, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A press and release of the left button.
void ClickAt(TWinControl& control, TPoint clientPoint);
// A key press (and release) of the widget system to the window of `control`.
void SendKey(TWinControl& control, int key, Qt::KeyboardModifiers modifiers, const QString& text);

}  // namespace folian::test
