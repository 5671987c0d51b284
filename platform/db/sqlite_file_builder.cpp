/*
 * Creates a database through a caller's build function and reads back the version stamped in a
 * file. The work happens in a temporary file that replaces the target only once it is committed,
 * stamped and closed.
 */
#include "platform/db/sqlite_file_builder.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>

#include "platform/rtl/exceptions.h"

namespace folian::db {
namespace {

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using DbPtr = std::unique_ptr<sqlite3, CloseDb>;

}  // namespace

void ExecuteScript(sqlite3* db, const std::string& script) {
  char* error = nullptr;
  // Statements run in turn and stop at the first failure; earlier ones are not undone here.
  if (sqlite3_exec(db, script.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw EDatabaseError("Cannot build the database: " + message);
  }
}

void BuildSqliteFile(const std::string& path, int version, const std::function<void(sqlite3*)>& build) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  // "demo.db" is built as "demo.db.building" in the same directory, so the rename stays within one
  // file system.
  const fs::path temp = target.string() + ".building";
  fs::remove(temp);
  try {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Takes ownership before the result is checked, since a failed open can also return a handle.
    DbPtr db(raw);
    if (rc != SQLITE_OK) throw EDatabaseError("Cannot create " + temp.string() + ": " + sqlite3_errstr(rc));
    // A failed build is discarded whole, so no rollback journal is needed. The build function runs
    // inside this transaction and must not begin or commit its own.
    ExecuteScript(db.get(), "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN;");
    build(db.get());
    ExecuteScript(db.get(), "COMMIT; PRAGMA user_version = " + std::to_string(version) + ";");
    // The database must be closed before its file is renamed.
    db.reset();
    fs::rename(temp, target);
  } catch (...) {
    std::error_code ec;
    // Unwinding has already closed the database. The error code keeps a failed removal from
    // replacing the original exception.
    fs::remove(temp, ec);
    throw;
  }
}

// A database that was never stamped gives 0, which differs from no value.
std::optional<int> SqliteFileVersion(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  DbPtr db(raw);
  if (rc != SQLITE_OK) return std::nullopt;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db.get(), "PRAGMA user_version", -1, &stmt, nullptr) != SQLITE_OK) return std::nullopt;
  std::optional<int> version;
  if (sqlite3_step(stmt) == SQLITE_ROW) version = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  return version;
}

}  // namespace folian::db
