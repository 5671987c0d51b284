#pragma once
// Builds SQLite files from trusted SQL that the program itself carries
// (the demo database script, benchmark tables). The file appears complete
// or not at all: it is built under a temporary name and renamed.
#include <functional>
#include <optional>
#include <string>

struct sqlite3;

namespace folian::db {

// Runs `build` on a fresh database at a temporary name beside `path`, stamps
// it with `version` (the file's user version) and renames it over `path`.
void BuildSqliteFile(const std::string& path, int version, const std::function<void(sqlite3*)>& build);

// Runs a script of statements; raises EDatabaseError with SQLite's message.
void ExecuteScript(sqlite3* db, const std::string& script);

// The user version stamped into the file, or nothing when the file is
// missing or unreadable.
std::optional<int> SqliteFileVersion(const std::string& path);

}  // namespace folian::db
