#pragma once
// The fixture of the designer tests: the designer started, a pinned screen,
// and a recording beep hook.
#include <gtest/gtest.h>

#include "platform/controls/window_functions.h"

namespace folian::test {

class DesignerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Handles what is pending, including posted messages.
  static void Pump();

  int beeps_ = 0;

 private:
  TMessageBeepHook previousBeep_;
};

}  // namespace folian::test
