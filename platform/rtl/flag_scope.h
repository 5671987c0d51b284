#pragma once
// Sets a flag for the life of the scope, also when it is left by an
// exception: a re-entrancy guard, or a state that lasts for one call. The
// value of before comes back at the end, so a nested scope keeps it set.
#include "platform/rtl/scope_guard.h"

class TFlagScope : public TValueScope<bool> {
 public:
  explicit TFlagScope(bool& flag) : TValueScope(flag, true) {}
};
