/*
 * Holds the state that cursors on one connection share and decides when each may talk to the
 * server. A BusyScope marks a running statement, and cursors released meanwhile wait in released_
 * until it ends. Transaction holders are counted, so the first begins the transaction and the last
 * rolls it back. RunCancellable can move a blocking call to a helper thread while the calling
 * thread polls the wait hook.
 */
#include "platform/db/pg_session.h"

#include <QtCore/QUuid>
#include <QtSql/QSqlQuery>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/db/pg_cancel.h"
#include "platform/db/pg_cursor.h"
#include "platform/db/statement_wait.h"
#include "platform/rtl/exceptions.h"

namespace folian::db {

void FailPg(const std::string& what, const QSqlError& error) {
  throw EDatabaseError(what + ": " + error.text().toStdString());
}

PgSession::PgSession() : name_(QUuid::createUuid().toString()) {}

PgSession::~PgSession() {
  if (db_.isValid()) db_.close();
  // Qt wants no handle left on a connection when it is removed, so db_ is emptied before
  // removeDatabase.
  db_ = QSqlDatabase();
  QSqlDatabase::removeDatabase(name_);
}

std::string PgSession::NextCursorName() { return "folian_cursor_" + std::to_string(++cursors_); }

void PgSession::Release(std::unique_ptr<PgCursor> cursor) {
  if (busy_)
    released_.push_back(std::move(cursor));
  else
    cursor.reset();
}

PgSession::BusyScope::BusyScope(PgSession& session) : session_(session) {
  // If this check throws, the destructor does not run, and the flag of the statement already
  // running stays set.
  CheckConnectionIdle(session_.busy_);
  session_.busy_ = true;
}

PgSession::BusyScope::~BusyScope() {
  session_.busy_ = false;
  // Their closing talks to the server, which is free again.
  std::exchange(session_.released_, {}).clear();
}

PgReadOnlyTransaction::PgReadOnlyTransaction(PgSession& session) : session_(session) {
  if (session_.transactionUsers()++ > 0) return;
  QSqlQuery begin(session_.db());
  if (!begin.exec("START TRANSACTION READ ONLY")) {
    // A constructor that throws gets no destructor call, so the count is taken back here;
    // otherwise the next holder would skip the START.
    --session_.transactionUsers();
    FailPg("Cannot start a read-only transaction", begin.lastError());
  }
}

PgReadOnlyTransaction::~PgReadOnlyTransaction() {
  if (--session_.transactionUsers() > 0) return;
  QSqlQuery rollback(session_.db());
  rollback.exec("ROLLBACK");  // a connection that failed here is closed by the server
}

bool RunCancellable(PgSession& session, const std::function<bool()>& execute) {
  if (!StatementWait::Wanted()) return execute();
  // Made before the worker starts, while no other thread is using the connection.
  PgCancelRequest cancel(session.db());
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  bool result = false;
  std::exception_ptr error;
  std::thread worker([&] {
    try {
      result = execute();
    } catch (...) {
      // An exception leaving the thread function would end the program, so it is carried to the
      // calling thread.
      error = std::current_exception();
    }
    std::lock_guard<std::mutex> lock(mutex);
    done = true;
    finished.notify_one();
  });
  bool cancelSent = false;
  std::exception_ptr hookError;
  std::unique_lock<std::mutex> lock(mutex);
  StatementWait wait;
  while (!finished.wait_for(lock, StatementWait::kInterval, [&] { return done; })) {
    // The hook runs unlocked, so the worker can set done meanwhile. Once a cancel is sent the hook
    // is not asked again.
    lock.unlock();
    if (!cancelSent && !hookError) {
      try {
        if (wait.CancelRequested()) cancelSent = cancel.Send();
      } catch (...) {
        // The statement must end before this frame goes.
        hookError = std::current_exception();
        cancelSent = cancel.Send();
      }
    }
    lock.lock();
  }
  lock.unlock();
  // The worker uses this frame's locals by reference, so it is joined before anything is raised or
  // returned.
  worker.join();
  if (hookError) std::rethrow_exception(hookError);
  if (error) std::rethrow_exception(error);
  // A statement that succeeded before the cancel reached it still returns true.
  if (!result && wait.Cancelled()) StatementWait::RaiseCancelled();
  return result;
}

}  // namespace folian::db
