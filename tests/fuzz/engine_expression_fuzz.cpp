// Any text through Prepare and Value, gathering and not, must neither crash
// nor break the result's invariants; the only exceptions allowed are the
// platform's (a rejected number constant, SQRT of a negative number).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/engine_startup.h"
#include "engine/expressions/evaluator.h"
#include "engine/expressions/folset.h"
#include "platform/rtl/exceptions.h"

namespace {

void CheckResult(const TQREvResult& result) {
  if (result.Kind > rkError) __builtin_trap();
  if (result.Kind == rkString && result.StringValue.size() > kMaxResultStringLength) __builtin_trap();
}

void EvaluateOnce(TQREvaluator& evaluator) {
  try {
    CheckResult(evaluator.Value());
  } catch (const Exception&) {
  }
}

void EvaluateAll(TQREvaluator& evaluator) {
  for (bool gather : {true, true, false}) {
    evaluator.SetAggregate(gather);
    EvaluateOnce(evaluator);
  }
  evaluator.Reset();
  EvaluateOnce(evaluator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // FOLSET comes with the designer's file layer, above the engine; the
  // expressions fuzzed here may call it too.
  static const bool started = [] {
    StartEngine();
    RegisterFolSetFunction();
    return true;
  }();
  (void)started;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TQREvaluator evaluator;
  try {
    evaluator.Prepare(text);
  } catch (const Exception&) {
    return 0;
  }
  static_cast<void>(evaluator.IsAggreg());
  EvaluateAll(evaluator);
  return 0;
}
