/*
 * Turns results into text that tests can compare, and swaps out the global function library and
 * argument separator for the lifetime of a scope object.
 */
#include "tests/engine/ev_test_support.h"

#include <sstream>
#include <utility>

#include "engine/expressions/folset.h"

namespace folian::test {

std::string Describe(const TQREvResult& result) {
  std::ostringstream out;
  // Fifteen digits keep 0.1 short, while the default six would round 1234567.5.
  out.precision(15);
  switch (result.Kind) {
    case rkInteger: out << "integer " << result.IntValue; break;
    case rkDouble: out << "double " << result.DoubleValue; break;
    case rkString: out << "string '" << result.StringValue << "'"; break;
    case rkBoolean: out << "boolean " << (result.BoolValue ? "True" : "False"); break;
    case rkError: out << "error"; break;
  }
  return out.str();
}

FunctionLibraryScope::FunctionLibraryScope(Contents contents)
    : saved_(std::move(FunctionLibrary)), savedSeparator_(ArgSeparator) {
  // The move left FunctionLibrary null, so Nothing means no library at all.
  if (contents == Contents::BuiltIns) InitFunctionLibrary();
}

FunctionLibraryScope::~FunctionLibraryScope() {
  FunctionLibrary = std::move(saved_);
  ArgSeparator = savedSeparator_;
}

// library_ is constructed before SetUp runs, so FOLSET joins the test's own library.
void EvaluatorTest::SetUp() { RegisterFolSetFunction(); }

std::string EvaluatorTest::Eval(const std::string& expression) {
  evaluator.Prepare(expression);
  return Describe(evaluator.Value());
}

}  // namespace folian::test
