#pragma once
// The fixture of the shell tests: the program started as a whole, a pinned
// screen, message boxes recorded, a temporary folder, and the windows and
// datamodules the application owns freed after each test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/application.h"
#include "tests/support/free_watcher.h"
#include "tests/support/test_environment.h"

namespace folian::test {

class ShellTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Handles what is pending, including posted messages (a window's Release).
  static void Pump();

  std::vector<std::string> boxes_;
  TempDir dir_;

 private:
  TMessageBoxHook previousBox_;
};

}  // namespace folian::test
