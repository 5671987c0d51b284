#pragma once
// The rows of one PostgreSQL statement through a scrollable cursor on the
// server, declared once inside the connection's read-only transaction and
// read in windows of kFetchRows rows: memory does not grow with the
// result, going back runs nothing again, and several cursors (a master and
// its details) read at once. Each command runs inside a savepoint, so a
// statement that fails leaves the transaction to the others that share
// it. Internal to platform/db.
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/db_cell.h"
#include "platform/db/pg_session.h"

namespace folian::db {

class PgCursor {
 public:
  static constexpr int kFetchRows = 1000;

  // Declares the cursor for `sql` with `values` bound to $1, $2... and
  // fetches the first window; raises EDatabaseError when the server refuses.
  PgCursor(PgSession& session, const std::string& sql, const std::vector<Cell>& values);
  ~PgCursor();
  PgCursor(const PgCursor&) = delete;
  PgCursor& operator=(const PgCursor&) = delete;

  const QSqlRecord& Record() const { return record_; }
  // Moves to the next row; false after the last.
  bool Next();
  // A value of the row Next moved to.
  QVariant Value(int column) const { return window_.value(column); }
  // The number of rows passed since the start.
  std::int64_t Position() const { return windowStart_ + at_ + 1; }
  // Goes to the place after `rows` rows (0: before the first); the rows
  // passed, fewer when the result is shorter.
  std::int64_t Seek(std::int64_t rows);
  // The number of rows, counted on the server the first time.
  std::int64_t Size();

 private:
  template <typename Step>
  void Guarded(Step&& step);
  void FetchWindow();
  std::int64_t Move(const std::string& how);
  void EmptyWindow();

  PgSession& session_;
  PgReadOnlyTransaction transaction_;
  std::string name_;
  QSqlQuery window_;
  QSqlRecord record_;
  std::int64_t windowStart_ = 0;  // rows before the window's first
  int windowRows_ = 0;
  int at_ = -1;                // the current row in the window
  std::int64_t serverAt_ = 0;  // rows the server's cursor has passed
  bool exhausted_ = false;     // no rows after serverAt_
  std::int64_t size_ = -1;
};

}  // namespace folian::db
