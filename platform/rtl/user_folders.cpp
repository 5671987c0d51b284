/*
 * Looks up a base folder in the environment, first under its own variable, then as a fixed
 * subfolder of HOME.
 */
#include "platform/rtl/user_folders.h"

#include <cstdlib>

namespace {

std::optional<std::filesystem::path> AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  // An empty value fails this test too, as its first character is the terminating zero, so it
  // counts as unset.
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

std::optional<std::filesystem::path> BaseFolder(const char* variable, const std::filesystem::path& underHome) {
  if (auto folder = AbsoluteVariable(variable)) return folder;
  if (auto home = AbsoluteVariable("HOME")) return *home / underHome;
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> UserConfigHome() { return BaseFolder("XDG_CONFIG_HOME", ".config"); }

std::optional<std::filesystem::path> UserDataHome() { return BaseFolder("XDG_DATA_HOME", ".local/share"); }
