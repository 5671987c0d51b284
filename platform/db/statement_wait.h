#pragma once
// Long statements and the windows: while a statement runs, the drivers ask
// the wait hook now and then, on the thread that started the statement, so
// that a progress window can handle its Cancel button. The hook answers
// whether to cancel; a cancelled statement raises EStatementCancelled
// "The SQL statement was cancelled". Without a hook nothing is asked.
//
// The hook may handle window messages, but nothing it runs may use the
// connection whose statement is waiting: such a use raises EDatabaseError.
#include <chrono>
#include <functional>

#include "platform/rtl/exceptions.h"

FOLIAN_EXCEPTION(EStatementCancelled, EDatabaseError);

namespace folian::db {

using StatementWaitHook = std::function<bool()>;

// Installs `hook` while the scope lives; the hook before comes back after.
class StatementWaitScope {
 public:
  explicit StatementWaitScope(StatementWaitHook hook);
  ~StatementWaitScope();
  StatementWaitScope(const StatementWaitScope&) = delete;
  StatementWaitScope& operator=(const StatementWaitScope&) = delete;

 private:
  StatementWaitHook previous_;
};

// One running statement's side of the hook.
class StatementWait {
 public:
  static constexpr std::chrono::milliseconds kInterval{50};

  // Whether anyone listens; without a hook a driver may run the statement
  // the plain way.
  static bool Wanted();
  // Asks the hook when kInterval has passed since the last question; true
  // from the first time it asked to cancel on.
  bool CancelRequested();
  bool Cancelled() const { return cancelled_; }
  // Raises the cancellation error.
  [[noreturn]] static void RaiseCancelled();

 private:
  std::chrono::steady_clock::time_point next_ = std::chrono::steady_clock::now() + kInterval;
  bool cancelled_ = false;
};

// A connection whose statement waits is busy (its driver keeps the flag in
// a TFlagScope); raises EDatabaseError when `busy` is set.
void CheckConnectionIdle(bool busy);

}  // namespace folian::db
