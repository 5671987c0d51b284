#include "tests/engine/ev_test_support.h"

#include <sstream>

#include "engine/expressions/folset.h"
#include "engine/expressions/function_library.h"

namespace folian::test {

std::string Describe(const TQREvResult& result) {
  std::ostringstream out;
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

void EvaluatorTest::SetUp() {
  InitFunctionLibrary();
  RegisterFolSetFunction();
}

void EvaluatorTest::TearDown() { DoneFunctionLibrary(); }

std::string EvaluatorTest::Eval(const std::string& expression) {
  evaluator.Prepare(expression);
  return Describe(evaluator.Value());
}

}  // namespace folian::test
