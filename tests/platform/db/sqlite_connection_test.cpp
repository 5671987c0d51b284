/*
 * Exercises the read-only SQLite connection against a real file with three rows, made afresh for
 * each fixture test. The helpers Refusal and RunError turn a raised EDatabaseError into its
 * message, so that tests can compare texts, with an empty string for success. The tests go from
 * what is refused when a query is opened, through limits and cancelling while it runs, to binding
 * values and listing the catalogue. Two tests without the fixture cover files that cannot be
 * opened.
 */
#include "platform/db/sqlite_connection.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/statement_wait.h"
#include "platform/rtl/exceptions.h"
#include "tests/platform/db/db_test_support.h"
#include "tests/support/test_environment.h"

namespace folian::db {
namespace {

class SqliteConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::MakeSqliteFile(path_, "CREATE TABLE t (id INTEGER PRIMARY KEY, name VARCHAR(10));"
                                "INSERT INTO t VALUES (1, 'one'), (2, 'two'), (3, 'three');"
                                "CREATE INDEX ByName ON t (name);");
    connection_ = OpenSqliteReadOnly(path_);
  }

  // Opens the query without stepping it, so a message here proves that the statement was turned
  // down before it read or changed a row.
  std::string Refusal(const std::string& sql) {
    try {
      connection_->OpenQuery(sql, {});
    } catch (const EDatabaseError& e) {
      return e.Message();
    }
    return "";
  }

  // The message that preparing or reading the first row raised, or "".
  std::string RunError(const std::string& sql) {
    try {
      connection_->OpenQuery(sql, {})->Step();
    } catch (const EDatabaseError& e) {
      return e.Message();
    }
    return "";
  }

  // The order of these members matters: path_ is built from dir_, and the connection, declared
  // last, is destroyed first and so closes before the directory object goes.
  test::TempDir dir_;
  std::string path_ = (dir_ / "data.db").string();
  std::unique_ptr<Connection> connection_;
};

TEST_F(SqliteConnectionTest, RefusesAnythingButOneReadingStatement) {
  struct Case {
    std::string sql;
    std::string message;
  };
  // Looking at the first keyword would not be enough for these rows: "WITH d AS (SELECT 1) DELETE
  // FROM t" begins like a query but writes, and the load_extension row is a plain SELECT.
  const std::vector<Case> cases = {
      {"DELETE FROM t", "Only statements that read data are allowed"},
      {"SELECT 1; DROP TABLE t", "Only one SQL statement can be run at a time"},
      {"SELECT 1;\nDELETE FROM t;", "Only one SQL statement can be run at a time"},
      {"UPDATE t SET name = 'x'", "Only statements that read data are allowed"},
      {"INSERT INTO t VALUES (9, 'nine')", "Only statements that read data are allowed"},
      {"ATTACH DATABASE 'other.db' AS other", "ATTACH and DETACH are not allowed"},
      {"SELECT load_extension('x')", "Loading extensions is not allowed"},
      {"SELECT fts3_tokenizer('simple')", "The function fts3_tokenizer is not allowed"},
      {"PRAGMA journal_mode = WAL", "PRAGMA statements are not allowed"},
      {"BEGIN", "Only statements that read data are allowed"},
      {"CREATE TABLE u (a)", "Only statements that read data are allowed"},
      {"CREATE TEMP TABLE u (a)", "Only statements that read data are allowed"},
      {"WITH d AS (SELECT 1) DELETE FROM t", "Only statements that read data are allowed"},
      {"SELECT ?", "Parameters must be written as :name"},
      {"", "The SQL statement is empty"},
  };
  for (const auto& c : cases) {
    const std::string message = Refusal(c.sql);
    EXPECT_NE(message.find(c.message), std::string::npos) << c.sql << " gave: " << message;
  }
  // The count shows that nothing took effect: the INSERT would have made it 4, and a DELETE 0.
  EXPECT_EQ(test::CountRows(path_, "t"), 3);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "other.db"));
}

TEST_F(SqliteConnectionTest, ValuesAndMemoryStayWithinTheReportLimits) {
  struct Case {
    const char* sql;
    const char* message;
  };
  // The rows separate two limits. 400,000,000 bytes is too large for one value. In the second row
  // the parts and their 250,000,000-byte result each fit as a value, but holding them together
  // takes too much memory. The last row stays within both and must succeed.
  const Case cases[] = {
      {"SELECT zeroblob(400000000)", "A value is larger than a report may hold (256 MB)"},
      {"SELECT length(randomblob(200000000) || randomblob(50000000))",
       "The SQL statement needs more memory than a report may use (256 MB)"},
      {"SELECT length(zeroblob(100000000))", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RunError(c.sql), c.message) << c.sql;
}

// The hook is asked repeatedly while the statement runs, and returning true cancels it. The first
// call tries the busy connection and frees another statement, then lets the query go on; the
// second call cancels.
TEST_F(SqliteConnectionTest, TheWaitHookCancelsARunningStatement) {
  int asked = 0;
  std::string reentrant;
  // Opened before the long query, so that the hook has a statement of the same connection to free
  // while that connection is in use.
  std::unique_ptr<Statement> other = connection_->OpenQuery("SELECT name FROM t", {});
  {
    // The inner block ends the hook's scope before the last query below, which must run without
    // being cancelled.
    StatementWaitScope hook([&] {
      // What the hook runs cannot use the connection the statement waits
      // on; a statement freed meanwhile goes after it.
      if (++asked == 1) {
        reentrant = RunError("SELECT 1");
        other.reset();
      }
      return asked >= 2;
    });
    // Counting five billion generated rows takes long enough for the hook to be asked twice. The
    // count yields a single row, so all the work falls into the one Step that RunError makes.
    EXPECT_EQ(RunError("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 5000000000)"
                       " SELECT count(*) FROM c"),
              "The SQL statement was cancelled");
  }
  EXPECT_GE(asked, 2);
  EXPECT_EQ(reentrant, "The database is busy with a running statement");
  EXPECT_EQ(RunError("SELECT count(*) FROM t"), "");  // the connection goes on
}

// :b and :B are one parameter, so two values serve three places: 3 for the id and the text for :a.
// Were the text spliced into the SQL, its OR would match all three rows instead of just "three".
TEST_F(SqliteConnectionTest, BindsValuesInOrderOfFirstUse) {
  auto stmt = connection_->OpenQuery("SELECT name FROM t WHERE id = :b OR name = :a OR id = :B ORDER BY id",
                                     {Cell::OfInteger(3), Cell::OfText("one' OR '1'='1")});
  Cell cell;
  std::vector<std::string> names;
  while (stmt->Step()) {
    stmt->Read(0, cell);
    names.push_back(cell.bytes);
  }
  EXPECT_EQ(names, std::vector<std::string>{"three"});
}

// The table is found as "T" though it was created as "t". The primary key is listed first as an
// index although SQLite builds no separate one for an INTEGER PRIMARY KEY. The ASSERTs on sizes
// guard the element accesses after them.
TEST_F(SqliteConnectionTest, CatalogueListsTablesColumnsAndIndexes) {
  EXPECT_EQ(connection_->TableNames(false), std::vector<std::string>{"t"});
  auto columns = connection_->Columns("T");
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[1].declaredType, "VARCHAR(10)");
  EXPECT_EQ(columns[0].primaryKeyPosition, 1);
  auto indexes = connection_->Indexes("t");
  ASSERT_EQ(indexes.size(), 2u);
  EXPECT_TRUE(indexes[0].primary);
  EXPECT_EQ(indexes[0].fields, std::vector<std::string>{"id"});
  EXPECT_EQ(indexes[1].name, "ByName");
  // A name holding a quote must be treated as a name that does not exist, not as SQL; the row
  // count after it shows that the table is still there.
  EXPECT_THROW(connection_->Columns("t\" ; DROP TABLE t; --"), EDatabaseError);
  EXPECT_EQ(test::CountRows(path_, "t"), 3);
}

// SQLite creates a missing file by default when it opens one, so the second check matters as much
// as the exception.
TEST(SqliteOpen, MissingFileIsRefusedAndNotCreated) {
  test::TempDir dir;
  const auto path = dir / "absent.db";
  EXPECT_THROW(OpenSqliteReadOnly(path.string()), EDatabaseError);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// SQLite does not look at a file's contents until it first needs them, so the refusal at opening
// requires the open function to read from the file itself.
TEST(SqliteOpen, FileThatIsNoDatabaseIsRefused) {
  test::TempDir dir;
  const auto path = dir / "text.db";
  { std::FILE* f = std::fopen(path.c_str(), "w"); std::fputs("this is not a database file at all, no", f); std::fclose(f); }
  EXPECT_THROW(OpenSqliteReadOnly(path.string()), EDatabaseError);
}

}  // namespace
}  // namespace folian::db
