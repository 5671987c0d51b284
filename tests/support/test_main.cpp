#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace folian::test {

std::filesystem::path MakeTempDir(const std::string& stem) {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto dir = base / (stem + "-" + std::to_string(rd()));
    if (std::filesystem::create_directory(dir)) return dir;
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::TempDir(const std::string& stem) : path_(MakeTempDir(stem)) {}
TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace folian::test

// The one main of every test program: isolates the program from the user's
// settings before any test runs.
int main(int argc, char** argv) {
  static folian::test::TempDir config("folian-test-config");
  setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
