#pragma once
// The fixture of the control tests: the application object, a recording
// message-box hook, and real widget input for shown windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/screen.h"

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

// Records the component's removal: tells whether a watched component was freed.
class TFreeWatcher : public TComponent {
 public:
  explicit TFreeWatcher(TComponent* watched) : TComponent(nullptr) { watched->FreeNotification(this); }
  bool Freed() const { return freed_; }
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove) freed_ = true;
  }

 private:
  bool freed_ = false;
};

}  // namespace folian::test
