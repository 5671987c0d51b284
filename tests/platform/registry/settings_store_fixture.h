/*
 * Points XDG_CONFIG_HOME at a temporary folder while a test runs and restores it afterwards; the
 * path helpers name the store's files there.
 */
#pragma once
// Gives each test its own configuration folder, so every test starts with
// an empty settings store.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/test_environment.h"

class SettingsStoreTest : public ::testing::Test {
 protected:
  SettingsStoreTest() {
    // The text is copied, because setenv may invalidate the pointer that getenv returned.
    if (const char* previous = std::getenv("XDG_CONFIG_HOME")) previous_ = previous;
    setenv("XDG_CONFIG_HOME", config_.path().c_str(), 1);
  }
  ~SettingsStoreTest() override {
    // A variable that was not set before is removed again, since an empty one is a different
    // state.
    if (previous_) setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
  }

  std::filesystem::path Folder() const { return config_.path() / "folian"; }
  std::filesystem::path UserFile() const { return Folder() / "current_user.settings"; }
  std::filesystem::path ClassesFile() const { return Folder() / "classes_root.settings"; }

  static std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // A test may write a file before the store has created its folder.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }

 private:
  folian::test::TempDir config_{"folian-settings"};
  std::optional<std::string> previous_;
};
