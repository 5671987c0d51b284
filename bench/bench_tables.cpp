/*
 * Fills a SQLite file with one table whose values all derive from the row number, so equal row
 * counts give equal data.
 */
#include "bench/bench_tables.h"

#include "platform/db/sqlite_file_builder.h"

namespace folian::db {

// The row count doubles as the file's version, so a matching file is kept even after the script
// below has changed.
void GenerateBenchTable(const std::string& path, int rows) {
  if (SqliteFileVersion(path) == rows) return;
  BuildSqliteFile(path, rows, [rows](sqlite3* db) {
    // Row 1 becomes 'Customer 7919', 'City 1', 'C000031', 13, 0.07, 2020-01-02.
    ExecuteScript(db,
                  "CREATE TABLE BENCH (Id INTEGER NOT NULL PRIMARY KEY, Name VARCHAR(30), City VARCHAR(20),"
                  " Code VARCHAR(8), Qty INTEGER, Amount FLOAT, Sold DATE, Note VARCHAR(40));"
                  "INSERT INTO BENCH WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                      std::to_string(rows) +
                      ") SELECT i, 'Customer ' || (i * 7919 % 100003), 'City ' || (i % 97),"
                      " printf('C%06d', i * 31 % 1000000), i * 13 % 1000, round((i * 7 % 100000) / 100.0, 2),"
                      " date('2020-01-01', '+' || (i % 1500) || ' days'), 'Note for row ' || i FROM n;");
  });
}

}  // namespace folian::db
