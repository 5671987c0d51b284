#pragma once
// Databases that the tests make for themselves.
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/db/alias_store.h"
#include "platform/db/sqlite_file_builder.h"
#include "tests/support/test_environment.h"

namespace folian::test {

// An SQLite file at `path` holding what `script` creates.
inline void MakeSqliteFile(const std::string& path, const std::string& script) {
  folian::db::BuildSqliteFile(path, 1, [&](sqlite3* db) { folian::db::ExecuteScript(db, script); });
}

// MakeSqliteFile, and the alias `name` for the file in the alias store.
inline void MakeSqliteAlias(const std::string& name, const std::string& path, const std::string& script) {
  MakeSqliteFile(path, script);
  folian::db::AliasDefinition alias;
  alias.name = name;
  alias.path = path;
  folian::db::SaveAlias(alias);
}

// The number of rows of `table`, read without the program's own layer.
inline long long CountRows(const std::string& path, const std::string& table) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* stmt = nullptr;
  long long count = -1;
  if (sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    count = sqlite3_column_int64(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return count;
}

// Points the user's data folder (where the demo database is built) at a
// temporary folder while the object lives.
class DataFolder {
 public:
  DataFolder() {
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
    setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
  }
  ~DataFolder() {
    if (old_.empty())
      unsetenv("XDG_DATA_HOME");
    else
      setenv("XDG_DATA_HOME", old_.c_str(), 1);
  }
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  const std::filesystem::path& path() const { return dir_.path(); }

 private:
  TempDir dir_;
  std::string old_;
};

}  // namespace folian::test
