/*
 * Declares a statement as a server-side cursor and reads it through a client-side window of rows.
 * Construction joins the session's transaction, declares the cursor and fetches the first window;
 * Next walks the window and fetches another when it runs out, while Seek and Size move the
 * server's cursor. Two positions are kept in step: serverAt_ for the server, windowStart_ plus at_
 * for the reader. Next, Seek and Size mark the session busy while they talk to the server.
 */
#include "platform/db/pg_cursor.h"

#include "platform/db/pg_client.h"
#include "platform/db/statement_wait.h"
#include "platform/rtl/exceptions.h"

namespace folian::db {
namespace {

constexpr const char* kRefused = "The SQL statement was refused";

// Even making a query touches the driver, which a waiting statement uses.
PgSession& IdleSession(PgSession& session) {
  CheckConnectionIdle(session.busy());
  return session;
}

void Command(PgSession& session, const std::string& sql) {
  QSqlQuery command(session.db());
  if (!command.exec(QString::fromStdString(sql))) FailPg("Cannot run " + sql, command.lastError());
}

// For cleaning up, where the first failure is the one to report.
void CommandQuietly(PgSession& session, const std::string& sql) {
  QSqlQuery(session.db()).exec(QString::fromStdString(sql));
}

}  // namespace

// Members start in declaration order, so the idle check comes before the transaction and the
// window touch the driver. If the body throws, ~PgCursor does not run, but transaction_ still
// gives up its share.
PgCursor::PgCursor(PgSession& session, const std::string& sql, const std::vector<Cell>& values)
    : session_(IdleSession(session)), transaction_(session), name_(session.NextCursorName()), window_(session.db()) {
  window_.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
  PgSession::BusyScope busy(session_);
  // Declared in the savepoint, a cursor whose first rows fail is gone with it.
  Guarded([&] {
    PgBoundCommand declare(session_.db(), "DECLARE " + name_ + " SCROLL CURSOR FOR " + sql, values);
    if (!RunCancellable(session_, [&] { return declare.Run(); }))
      throw EDatabaseError(std::string(kRefused) + ": " + declare.Error());
    FetchWindow();
  });
  record_ = window_.record();
}

PgCursor::~PgCursor() {
  // A cursor also goes with the transaction; closed, it goes at once.
  CommandQuietly(session_, "CLOSE " + name_);
}

template <typename Step>
void PgCursor::Guarded(Step&& step) {
  Command(session_, "SAVEPOINT folian_step");
  try {
    step();
    Command(session_, "RELEASE SAVEPOINT folian_step");
  } catch (...) {
    // ROLLBACK TO undoes the step but keeps the savepoint defined, so the RELEASE after it is
    // needed to remove it.
    CommandQuietly(session_, "ROLLBACK TO SAVEPOINT folian_step");
    CommandQuietly(session_, "RELEASE SAVEPOINT folian_step");
    throw;
  }
}

void PgCursor::EmptyWindow() {
  windowStart_ = serverAt_;
  windowRows_ = 0;
  at_ = -1;
}

void PgCursor::FetchWindow() {
  EmptyWindow();
  const QString fetch = QString::fromStdString("FETCH FORWARD " + std::to_string(kFetchRows) + " FROM " + name_);
  if (!RunCancellable(session_, [&] { return window_.exec(fetch); })) FailPg(kRefused, window_.lastError());
  windowRows_ = window_.size();
  serverAt_ += windowRows_;
  // A short window marks the end: 2500 rows come as 1000, 1000 and 500. With exactly 2000, a third
  // fetch brings 0 rows and Next returns false.
  exhausted_ = windowRows_ < kFetchRows;
}

std::int64_t PgCursor::Move(const std::string& how) {
  QSqlQuery move(session_.db());
  const QString sql = QString::fromStdString("MOVE " + how + " IN " + name_);
  if (!RunCancellable(session_, [&] { return move.exec(sql); })) FailPg(kRefused, move.lastError());
  return move.numRowsAffected();
}

bool PgCursor::Next() {
  if (at_ + 1 >= windowRows_) {
    if (exhausted_) return false;
    PgSession::BusyScope busy(session_);
    Guarded([&] { FetchWindow(); });
    if (windowRows_ == 0) return false;
  }
  ++at_;
  window_.next();
  return true;
}

std::int64_t PgCursor::Seek(std::int64_t rows) {
  if (rows >= windowStart_ && rows <= serverAt_) {
    // With windowStart_ at 1000, Seek(1500) sets at_ to 499, and the following Next reads index
    // 500, the 1501st row.
    at_ = static_cast<int>(rows - windowStart_) - 1;
    window_.seek(at_);
    return rows;
  }
  PgSession::BusyScope busy(session_);
  EmptyWindow();
  Guarded([&] {
    if (rows < serverAt_) {
      Move("ABSOLUTE 0");
      serverAt_ = 0;
      exhausted_ = false;
    }
    // MOVE FORWARD 0 would stay on the row and count it.
    if (rows > serverAt_ && !exhausted_) {
      const std::int64_t moved = Move("FORWARD " + std::to_string(rows - serverAt_));
      // From serverAt_ 1000 in a result of 2500 rows, Seek(5000) asks for 4000 and moves 1500:
      // serverAt_ becomes 2500 and exhausted_ is set.
      exhausted_ = serverAt_ + moved < rows;
      serverAt_ += moved;
    }
  });
  // The window must start at the new serverAt_, or Position() would still report the old place.
  EmptyWindow();
  return serverAt_;
}

std::int64_t PgCursor::Size() {
  if (size_ >= 0) return size_;
  if (exhausted_) return size_ = serverAt_;
  PgSession::BusyScope busy(session_);
  Guarded([&] {
    const std::int64_t rest = Move("FORWARD ALL");
    // The next fetch continues from serverAt_, so the server's cursor has to return there after
    // the count.
    Move("ABSOLUTE " + std::to_string(serverAt_));
    size_ = serverAt_ + rest;
  });
  return size_;
}

}  // namespace folian::db
