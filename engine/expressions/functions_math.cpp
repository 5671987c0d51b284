// INT, FRAC, SQRT and DIV.
#include <cmath>
#include <limits>

#include "engine/expressions/builtin_functions.h"
#include "engine/expressions/ev_numeric.h"
#include "platform/rtl/float_math.h"

namespace {

// An argument of DIV as an integer: doubles are rounded halves to even.
std::optional<Integer> DivOperand(const TQREvResult& value) {
  if (value.Kind == rkInteger) return value.IntValue;
  return RoundToInteger(value.DoubleValue);
}

}  // namespace

void TQREvIntFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::Number})) return void(result = EvError());
  const TQREvResult& x = Argument(0);
  if (x.Kind == rkInteger) return void(result = x);
  const auto whole = TruncToInteger(x.DoubleValue);
  result = whole ? EvInteger(*whole) : EvError();
}

void TQREvFracFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::Number})) return void(result = EvError());
  const TQREvResult& x = Argument(0);
  result = EvDouble(x.Kind == rkInteger ? 0.0 : x.DoubleValue - std::trunc(x.DoubleValue));
}

void TQREvSQRTFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::Number})) return void(result = EvError());
  // A negative number raises the platform's invalid-operation error.
  result = EvDouble(static_cast<double>(Sqrt(NumericValue(Argument(0)))));
}

void TQREvDivFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::Number, TQRArgKind::Number})) return void(result = EvError());
  const auto dividend = DivOperand(Argument(0));
  const auto divisor = DivOperand(Argument(1));
  if (!dividend || !divisor || *divisor == 0) return void(result = EvError());
  // The one quotient that does not fit: -2^31 / -1.
  if (*dividend == std::numeric_limits<Integer>::min() && *divisor == -1) return void(result = EvError());
  result = EvInteger(*dividend / *divisor);
}
