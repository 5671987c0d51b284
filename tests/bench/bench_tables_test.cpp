/*
 * Builds the benchmark table in a temporary folder and counts its rows through SQLite directly,
 * independently of the code that wrote them.
 */
#include "bench/bench_tables.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "tests/support/test_environment.h"

namespace folian::db {
namespace {

// Gives -1 when the count yields no row, for instance because BENCH does not exist, so a failure
// cannot pass for an empty table.
int CountBenchRows(const std::string& path) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "select count(*) from BENCH", -1, &statement, nullptr);
  const int rows = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

TEST(BenchTables, GeneratesTheAskedRowCountAndRebuildsForAnother) {
  test::TempDir dir;
  const std::string path = (dir / "bench.db").string();
  GenerateBenchTable(path, 1000);
  EXPECT_EQ(CountBenchRows(path), 1000);
  GenerateBenchTable(path, 200);
  EXPECT_EQ(CountBenchRows(path), 200);
}

}  // namespace
}  // namespace folian::db
