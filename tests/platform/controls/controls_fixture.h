#pragma once
// The fixture of the control tests: the application object, a recording
// message-box hook, and real widget input for shown windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/application.h"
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


}  // namespace folian::test
