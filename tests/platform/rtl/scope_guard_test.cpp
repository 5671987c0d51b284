/*
 * Checks that ScopeExit, TValueScope and TFlagScope undo their step when a scope ends, both
 * normally and by an exception.
 */
#include "platform/rtl/scope_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/rtl/flag_scope.h"

namespace {

// Each scope is left once normally and once by an exception.
template <typename Body>
void LeaveBothWays(Body body) {
  body();
  EXPECT_THROW(
      {
        body();
        throw std::runtime_error("left early");
      },
      std::runtime_error);
}

TEST(ScopeGuardTest, EachGuardUndoesItsStepHoweverTheScopeEnds) {
  int exits = 0;
  std::string value = "before";
  bool flag = false;
  LeaveBothWays([&] {
    const auto counted = ScopeExit([&exits] { ++exits; });
    TValueScope<std::string> during(value, "during");
    TFlagScope set(flag);
    EXPECT_EQ(value, "during");
    EXPECT_TRUE(flag);
  });
  // LeaveBothWays runs the body twice, so one exit is counted for each way out.
  EXPECT_EQ(exits, 2);
  EXPECT_EQ(value, "before");
  EXPECT_FALSE(flag);
}

TEST(ScopeGuardTest, ANestedFlagScopeLeavesTheFlagSetForTheOuterOne) {
  bool flag = false;
  {
    TFlagScope outer(flag);
    { TFlagScope inner(flag); }
    // The inner scope found the flag set and must put that back, not clear it.
    EXPECT_TRUE(flag);
  }
  EXPECT_FALSE(flag);
}

}  // namespace
