/*
 * Starts the control library once per suite with a fixed screen size and resolution, and gives
 * each test a message-box hook that records the call and returns answer_.
 */
#include "tests/platform/controls/controls_fixture.h"

#include "platform/controls/controls_startup.h"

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
  // Pending messages run while the hook is still in place, so a box they raise is recorded too.
  Pump();
  SetMessageBoxHook(previousHook_);
}

void ControlsTest::Pump() {
  for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

}  // namespace folian::test
