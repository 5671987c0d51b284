/*
 * Checks how UserConfigHome and UserDataHome choose a folder from the environment: an absolute XDG
 * variable wins, otherwise a default below an absolute HOME is used, and without either there is
 * no result. Each case sets the variables, calls both functions and compares their answers.
 */
#include "platform/rtl/user_folders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/environment_variable.h"

namespace folian::test {
namespace {

struct FolderCase {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // Given to both XDG variables. No value means unset, which is a different case from set but
  // empty.
  std::optional<std::string> variable;
  std::optional<std::string> home;
  std::optional<std::string> config;  // expected
  std::optional<std::string> data;    // expected
};

class UserFoldersTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UserFoldersTest, FollowTheBaseDirectoryRules) {
  const FolderCase& c = GetParam();
  EnvironmentVariable home("HOME", c.home);
  EnvironmentVariable config("XDG_CONFIG_HOME", c.variable);
  EnvironmentVariable data("XDG_DATA_HOME", c.variable);
  const auto text = [](const std::optional<std::filesystem::path>& p) {
    // Turns the path into text but keeps a missing result missing, so it can be compared with the
    // table.
    return p ? std::optional<std::string>(p->string()) : std::nullopt;
  };
  EXPECT_EQ(text(UserConfigHome()), c.config);
  EXPECT_EQ(text(UserDataHome()), c.data);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UserFoldersTest,
    ::testing::Values(FolderCase{"AbsoluteVariable", "/x/base", "/home/u", "/x/base", "/x/base"},
                      FolderCase{"RelativeVariableIsIgnored", "rel/base", "/home/u", "/home/u/.config",
                                 "/home/u/.local/share"},
                      FolderCase{"EmptyVariableFallsBackToHome", "", "/home/u", "/home/u/.config",
                                 "/home/u/.local/share"},
                      FolderCase{"UnsetVariable", std::nullopt, "/home/u", "/home/u/.config", "/home/u/.local/share"},
                      FolderCase{"NeitherUsable", std::nullopt, "relative-home", std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace folian::test
