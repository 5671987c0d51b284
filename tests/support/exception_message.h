#pragma once
#include <exception>
#include <functional>
#include <string>

namespace folian::test {

// The message of what `action` raises; "(no exception)" when it raises
// nothing.
inline std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

}  // namespace folian::test
