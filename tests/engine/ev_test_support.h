#pragma once
// Shared helpers of the expression tests: a readable form of a result, a
// function library of a test's own, and a fixture whose library holds what
// the program's does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/expressions/ev_result.h"
#include "engine/expressions/evaluator.h"
#include "engine/expressions/function_library.h"

namespace folian::test {

// "integer 14", "double 3.5", "string 'ab'", "boolean True", "error".
std::string Describe(const TQREvResult& result);

// While alive, FunctionLibrary is a library of the test's own: a fresh one
// with the built-in functions, or none; the one in place before comes back
// afterwards, so the tests after find the start-up's library.
class FunctionLibraryScope {
 public:
  enum class Contents { BuiltIns, Nothing };
  explicit FunctionLibraryScope(Contents contents);
  ~FunctionLibraryScope();
  FunctionLibraryScope(const FunctionLibraryScope&) = delete;
  FunctionLibraryScope& operator=(const FunctionLibraryScope&) = delete;

 private:
  std::unique_ptr<TQRFunctionLibrary> saved_;
  char savedSeparator_;
};

class EvaluatorTest : public ::testing::Test {
 protected:
  // The built-ins and FOLSET, as the whole program has them.
  void SetUp() override;

  // Prepare and Value on the fixture's evaluator.
  std::string Eval(const std::string& expression);

  FunctionLibraryScope library_{FunctionLibraryScope::Contents::BuiltIns};
  TQREvaluator evaluator;
};

}  // namespace folian::test
