/*
 * Creates a folder under a random name and deletes it with its owner.
 */
#include "tests/support/test_environment.h"

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace folian::test {
namespace {

std::filesystem::path MakeTempDir(const std::string& stem) {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    auto dir = base / (stem + "-" + std::to_string(rd()));
    // False means the name is taken, so the loop draws another number; other errors raise.
    if (std::filesystem::create_directory(dir)) return dir;
  }
  throw std::runtime_error("cannot create a temporary folder");
}

}  // namespace

TempDir::TempDir(const std::string& stem) : path_(MakeTempDir(stem)) {}
TempDir::~TempDir() {
  std::error_code ec;
  // With an error_code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

}  // namespace folian::test
