/*
 * Sets or unsets one variable on construction and restores its earlier state on destruction, both
 * through Put.
 */
#include "tests/support/environment_variable.h"

#include <cstdlib>

namespace folian::test {

namespace {

void Put(const std::string& name, const std::optional<std::string>& value) {
  if (value)
    setenv(name.c_str(), value->c_str(), 1);
  else
    unsetenv(name.c_str());
}

}  // namespace

EnvironmentVariable::EnvironmentVariable(std::string name, const std::optional<std::string>& value)
    : name_(std::move(name)) {
  // Copied before Put changes the variable; saved_ stays empty when it was unset.
  if (const char* old = std::getenv(name_.c_str())) saved_ = old;
  Put(name_, value);
}

EnvironmentVariable::~EnvironmentVariable() { Put(name_, saved_); }

}  // namespace folian::test
