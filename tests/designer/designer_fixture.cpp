/*
 * Starts the designer once per suite on a pinned screen, then counts beeps through a hook
 * installed around each test.
 */
#include "tests/designer/designer_fixture.h"

#include "designer/designer_startup.h"
#include "platform/controls/application.h"
#include "platform/controls/input_state.h"
#include "platform/controls/screen.h"

namespace folian::test {

void DesignerTest::SetUpTestSuite() {
  StartDesigner();
  Screen->SetSizeOverride(1024, 768);
  Screen->SetPixelsPerInch(96);
}

void DesignerTest::SetUp() {
  previousBeep_ = SetMessageBeepHook([this](Cardinal) { ++beeps_; });
}

void DesignerTest::TearDown() {
  Pump();
  ResetKeyStates();
  // The counting hook captures this, so it must be replaced before the fixture object goes.
  SetMessageBeepHook(previousBeep_);
}

void DesignerTest::Pump() {
  for (int i = 0; i < 3; ++i) Application->ProcessMessages();
}

}  // namespace folian::test
