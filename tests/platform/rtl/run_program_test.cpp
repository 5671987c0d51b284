// Running a program from an argument list: its exit status, arguments that
// reach it untouched, and the failures that must never look like success.
#include "platform/rtl/run_program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/rtl/exceptions.h"
#include "tests/support/test_environment.h"

namespace folian::test {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives the text of the EOSError, or an empty string when the program ran to its end, whatever its
// exit status.
std::string MessageOf(const std::string& program, const std::vector<std::string>& arguments) {
  try {
    RunProgram(program, arguments);
  } catch (const EOSError& e) {
    return e.Message();
  }
  return "";
}

TEST(RunProgramTest, GivesTheExitStatus) {
  EXPECT_EQ(RunProgram("true", {}), 0);
  // A program that ran and failed is no exception; its status is simply returned.
  EXPECT_EQ(RunProgram("false", {}), 1);
  EXPECT_EQ(RunProgram("/bin/sh", {"-c", "exit 7"}), 7);
}

TEST(RunProgramTest, ArgumentsArriveAsGivenWithoutAShellReadingThem) {
  TempDir dir;
  const std::string out = (dir / "out").string();
  const std::string argument = "a b $HOME `id` \"q\" ; rm -rf x | *";
  // The word after the script becomes $0, so argument arrives as $1 and out as $2. printf adds no
  // line end, which allows an exact comparison.
  ASSERT_EQ(RunProgram("/bin/sh", {"-c", "printf %s \"$1\" > \"$2\"", "sh", argument, out}), 0);
  EXPECT_EQ(ReadAll(out), argument);
}

TEST(RunProgramTest, AProgramThatCannotRunOrIsKilledRaisesNamingIt) {
  EXPECT_EQ(MessageOf("folian-no-such-helper", {}), "Cannot run folian-no-such-helper: No such file or directory");
  // $$ is the shell's own process number, so it kills itself and leaves no exit status to return.
  EXPECT_EQ(MessageOf("/bin/sh", {"-c", "kill -9 $$"}), "/bin/sh was stopped by signal 9");
}

}  // namespace
}  // namespace folian::test
