#pragma once
// One PostgreSQL connection as the statements on it share it: its Qt
// registration, the read-only transaction they run in, whether a statement
// is running, and the running of a statement that the wait hook
// (statement_wait.h) may cancel. Internal to platform/db.
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace folian::db {

class PgCursor;

[[noreturn]] void FailPg(const std::string& what, const QSqlError& error);

// The connection's Qt registration, removed when the last user goes.
class PgSession {
 public:
  PgSession();
  ~PgSession();
  PgSession(const PgSession&) = delete;
  PgSession& operator=(const PgSession&) = delete;

  const QString& name() const { return name_; }
  QSqlDatabase& db() { return db_; }
  bool busy() const { return busy_; }
  int& transactionUsers() { return transactionUsers_; }
  // A name for the next cursor, unique on this connection.
  std::string NextCursorName();
  // A cursor freed while a statement runs still talks to the server as it
  // goes; it goes once that statement is done.
  void Release(std::unique_ptr<PgCursor> cursor);

  // The connection is busy while a statement runs; cursors released
  // meanwhile go when the scope ends.
  class BusyScope {
   public:
    explicit BusyScope(PgSession& session);
    ~BusyScope();
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

   private:
    PgSession& session_;
  };

 private:
  QString name_;
  QSqlDatabase db_;
  bool busy_ = false;
  int transactionUsers_ = 0;
  long long cursors_ = 0;
  std::vector<std::unique_ptr<PgCursor>> released_;
};

// Every statement runs inside a read-only transaction that is rolled back,
// never committed, so whatever a function in it would change (large
// objects, settings, notifications) is undone. Holders share one
// transaction: it begins with the first and ends with the last.
class PgReadOnlyTransaction {
 public:
  explicit PgReadOnlyTransaction(PgSession& session);
  ~PgReadOnlyTransaction();
  PgReadOnlyTransaction(const PgReadOnlyTransaction&) = delete;
  PgReadOnlyTransaction& operator=(const PgReadOnlyTransaction&) = delete;

 private:
  PgSession& session_;
};

// Runs the driver's blocking `execute` inside the caller's BusyScope, so
// nothing else uses the connection meanwhile. With a wait hook it runs on
// a helper thread while this thread asks the hook, and the server is asked
// to cancel when the hook says so; a false result of a cancelled
// statement raises EStatementCancelled.
bool RunCancellable(PgSession& session, const std::function<bool()>& execute);

}  // namespace folian::db
