/*
 * Finds the demo database's path and rebuilds the file when the version read from it differs from
 * a hash of the embedded script. Editing the script is thus enough to trigger a rebuild, with no
 * version number to maintain.
 */
#include "platform/db/demo_database.h"

#include <filesystem>

#include "platform/db/sqlite_file_builder.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/user_folders.h"
#include "resources/resources.h"

namespace folian::db {
namespace {

// A stamp of the script, so an older file is rebuilt (FNV-1a, kept positive).
int ScriptVersion(std::string_view script) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char c : script) hash = (hash ^ c) * 16777619u;
  // Clearing the top bit keeps the value within a non-negative int: 0x80000005 becomes 5.
  return static_cast<int>(hash & 0x7FFFFFFF);
}

}  // namespace

std::string UserDataFolder() {
  auto data = UserDataHome();
  if (!data) throw EDatabaseError("No data folder: neither XDG_DATA_HOME nor HOME is set");
  return (*data / "folian").string();
}

std::string EnsureDemoDatabase() {
  auto script = resources::Find("demo.sql");
  if (!script) throw EDatabaseError("The demo database script is missing from the program");
  const std::string path = (std::filesystem::path(UserDataFolder()) / "demo.db").string();
  const int version = ScriptVersion(*script);
  if (SqliteFileVersion(path) != version) {
    try {
      BuildSqliteFile(path, version, [&](sqlite3* db) { ExecuteScript(db, std::string(*script)); });
    } catch (const std::filesystem::filesystem_error& e) {
      // Filesystem errors become EDatabaseError, the type callers are told to expect; other
      // exceptions pass through unchanged.
      throw EDatabaseError(std::string("Cannot build the demo database: ") + e.what());
    }
  }
  return path;
}

}  // namespace folian::db
