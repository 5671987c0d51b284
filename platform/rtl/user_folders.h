#pragma once
// The user's base folders for configuration and data, as the desktop's
// base-directory rules give them: the variable when it holds an absolute
// path (a relative one is ignored), else the folder under HOME. Empty when
// neither is usable.
#include <filesystem>
#include <optional>

// XDG_CONFIG_HOME, else HOME/.config.
std::optional<std::filesystem::path> UserConfigHome();
// XDG_DATA_HOME, else HOME/.local/share.
std::optional<std::filesystem::path> UserDataHome();
