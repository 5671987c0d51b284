#pragma once
// Shared helpers of the expression tests: a readable form of a result, and
// a fixture that starts the function library as the program does.
#include <gtest/gtest.h>

#include <string>

#include "engine/expressions/ev_result.h"
#include "engine/expressions/evaluator.h"

namespace folian::test {

// "integer 14", "double 3.5", "string 'ab'", "boolean True", "error".
std::string Describe(const TQREvResult& result);

class EvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Prepare and Value on the fixture's evaluator.
  std::string Eval(const std::string& expression);

  TQREvaluator evaluator;
};

}  // namespace folian::test
