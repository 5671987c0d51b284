#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/test_environment.h"

// The one main of every test program: isolates the program from the user's
// settings before any test runs.
int main(int argc, char** argv) {
  static folian::test::TempDir config("folian-test-config");
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
