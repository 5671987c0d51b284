#pragma once
// Guards that undo a step when their scope ends, also when it is left by an
// exception. What they run at the end must not raise: it runs while another
// exception may be on its way.
#include <utility>

// Runs an action when the scope ends; made by ScopeExit.
template <typename Action>
class TScopeExit {
 public:
  explicit TScopeExit(Action action) : action_(std::move(action)) {}
  ~TScopeExit() { action_(); }
  TScopeExit(const TScopeExit&) = delete;
  TScopeExit& operator=(const TScopeExit&) = delete;

 private:
  Action action_;
};

// const auto restore = ScopeExit([&] { ... });
template <typename Action>
[[nodiscard]] TScopeExit<Action> ScopeExit(Action action) {
  return TScopeExit<Action>(std::move(action));
}

// Gives a variable a value for the life of the scope; the value it had
// before comes back at the end.
template <typename T>
class TValueScope {
 public:
  TValueScope(T& variable, T value) : variable_(variable), saved_(std::exchange(variable, std::move(value))) {}
  ~TValueScope() { variable_ = std::move(saved_); }
  TValueScope(const TValueScope&) = delete;
  TValueScope& operator=(const TValueScope&) = delete;

 private:
  T& variable_;
  T saved_;
};
