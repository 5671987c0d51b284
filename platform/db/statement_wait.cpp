/*
 * Keeps one hook for the process in a function-local static; a scope swaps it in and puts the
 * earlier one back, so scopes must end in reverse order of creation. A running statement polls
 * CancelRequested, which spaces out the questions and remembers a yes.
 */
#include "platform/db/statement_wait.h"

#include <utility>

#include "platform/rtl/flag_scope.h"

namespace folian::db {
namespace {

StatementWaitHook& Hook() {
  static StatementWaitHook hook;
  return hook;
}

// A statement that the hook itself runs does not ask the hook again.
bool& Asking() {
  static bool asking = false;
  return asking;
}

}  // namespace

StatementWaitScope::StatementWaitScope(StatementWaitHook hook) : previous_(std::exchange(Hook(), std::move(hook))) {}

StatementWaitScope::~StatementWaitScope() { Hook() = std::move(previous_); }

bool StatementWait::Wanted() { return Hook() != nullptr && !Asking(); }

bool StatementWait::CancelRequested() {
  if (cancelled_ || !Wanted()) return cancelled_;
  const auto now = std::chrono::steady_clock::now();
  if (now < next_) return false;
  {
    TFlagScope asking(Asking());
    cancelled_ = Hook()();
  }
  // Counted from the hook's return, not from the question: asked at 50 ms and answered at 250, it
  // is asked again from 300.
  next_ = std::chrono::steady_clock::now() + kInterval;
  return cancelled_;
}

void StatementWait::RaiseCancelled() { throw EStatementCancelled("The SQL statement was cancelled"); }

void CheckConnectionIdle(bool busy) {
  if (busy) throw EDatabaseError("The database is busy with a running statement");
}

}  // namespace folian::db
