/*
 * Opens a small SQLite file through the read-only connection and checks what it refuses, how it
 * binds values and how it describes tables. The fixture writes the file first and then opens it,
 * because a read-only connection could not create the table. Refused statements are judged by
 * their message and by the file afterwards, whose three rows must still be there. The last tests
 * open files that are absent or hold no database.
 */
#include "platform/db/sqlite_connection.h"

#include <gtest/gtest.h>

#include <filesystem>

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

  // Gives the message of the refusal, or an empty string if the statement opened. Each expected
  // message has text, so a statement that opened by mistake fails the search for it.
  std::string Refusal(const std::string& sql) {
    try {
      connection_->OpenQuery(sql, {});
    } catch (const EDatabaseError& e) {
      return e.Message();
    }
    return "";
  }

  // The order of the members matters: path_ is built from dir_, and connection_ comes last so that
  // it is closed before the directory goes away.
  test::TempDir dir_;
  std::string path_ = (dir_ / "data.db").string();
  std::unique_ptr<Connection> connection_;
};

TEST_F(SqliteConnectionTest, RefusesAnythingButOneReadingStatement) {
  struct Case {
    std::string sql;
    std::string message;
  };
  // The first word alone does not settle these cases: WITH can lead into a DELETE, and a SELECT
  // can call load_extension. A bare ? is refused because it has no name to match a value with.
  const std::vector<Case> cases = {
      {"DELETE FROM t", "Only statements that read data are allowed"},
      {"SELECT 1; DROP TABLE t", "Only one SQL statement can be run at a time"},
      {"SELECT 1;\nDELETE FROM t;", "Only one SQL statement can be run at a time"},
      {"UPDATE t SET name = 'x'", "Only statements that read data are allowed"},
      {"INSERT INTO t VALUES (9, 'nine')", "Only statements that read data are allowed"},
      {"ATTACH DATABASE 'other.db' AS other", "ATTACH and DETACH are not allowed"},
      {"SELECT load_extension('x')", "Loading extensions is not allowed"},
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
  EXPECT_EQ(test::CountRows(path_, "t"), 3);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "other.db"));
}

TEST_F(SqliteConnectionTest, BindsValuesInOrderOfFirstUse) {
  // Values go to the distinct names in order of first use, so :b and :B share 3 and :a gets the
  // text. Pasted into the SQL, that text would match every row; bound, it equals no name, so only
  // row 3 is found.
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

TEST_F(SqliteConnectionTest, CatalogueListsTablesColumnsAndIndexes) {
  EXPECT_EQ(connection_->TableNames(false), std::vector<std::string>{"t"});
  auto columns = connection_->Columns("T");
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[1].declaredType, "VARCHAR(10)");
  // Positions in the key count from 1.
  EXPECT_EQ(columns[0].primaryKeyPosition, 1);
  auto indexes = connection_->Indexes("t");
  // SQLite keeps no separate index for an INTEGER PRIMARY KEY, yet the key is listed, ahead of
  // ByName.
  ASSERT_EQ(indexes.size(), 2u);
  EXPECT_TRUE(indexes[0].primary);
  EXPECT_EQ(indexes[0].fields, std::vector<std::string>{"id"});
  EXPECT_EQ(indexes[1].name, "ByName");
  EXPECT_THROW(connection_->Columns("t\" ; DROP TABLE t; --"), EDatabaseError);
  EXPECT_EQ(test::CountRows(path_, "t"), 3);
}

TEST(SqliteOpen, MissingFileIsRefusedAndNotCreated) {
  test::TempDir dir;
  const auto path = dir / "absent.db";
  // SQLite's plain open call creates a missing file, so both the refusal and the absence of the
  // file are checked.
  EXPECT_THROW(OpenSqliteReadOnly(path.string()), EDatabaseError);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SqliteOpen, FileThatIsNoDatabaseIsRefused) {
  test::TempDir dir;
  const auto path = dir / "text.db";
  { std::FILE* f = std::fopen(path.c_str(), "w"); std::fputs("this is not a database file at all, no", f); std::fclose(f); }
  // SQLite itself opens a file without reading it, so a refusal this early needs a read while the
  // connection is being opened.
  EXPECT_THROW(OpenSqliteReadOnly(path.string()), EDatabaseError);
}

}  // namespace
}  // namespace folian::db
