// SUM, AVERAGE, MAX, MIN and COUNT. The gathered value keeps the kind of the
// first value; a later number of the other numeric kind is converted to it
// (a double rounded halves to even when the kind is integer).
#include <optional>

#include "engine/expressions/builtin_functions.h"
#include "engine/expressions/ev_numeric.h"
#include "engine/expressions/ev_operators.h"

namespace {

// `value` in the numeric `kind`; rkError when a double does not fit an
// integer. Only for numeric values and kinds.
TQREvResult AsNumericKind(const TQREvResult& value, TQREvResultKind kind) {
  if (value.Kind == kind) return value;
  if (kind == rkDouble) return EvDouble(NumericValue(value));
  const auto rounded = RoundToInteger(value.DoubleValue);
  return rounded ? EvInteger(*rounded) : EvError();
}

// `value` made comparable with a stored value of `kind`, or nothing when
// the two kinds cannot be compared.
std::optional<TQREvResult> ComparableWith(const TQREvResult& value, TQREvResultKind kind) {
  if (value.Kind == kind) return value;
  if (IsNumeric(value) && (kind == rkInteger || kind == rkDouble)) return AsNumericKind(value, kind);
  return std::nullopt;
}

}  // namespace

void TQREvSumFunction::Aggregate() {
  if (ArgCount() != 1) {
    Total = EvError();
    HasValue = true;
    return;
  }
  const TQREvResult& value = Argument(0);
  if (!HasValue) {
    Total = IsNumeric(value) ? value : EvError();
    HasValue = true;
    return;
  }
  if (value.Kind == rkString) {
    Total = EvError();
  } else if (IsNumeric(value) && IsNumeric(Total)) {
    ApplyOperator(opPlus, Total, AsNumericKind(value, Total.Kind));
  }
}

void TQREvSumFunction::Calculate(TQREvResult& result) { result = ArgCount() == 1 && HasValue ? Total : EvError(); }

void TQREvSumFunction::Reset() { HasValue = false; }

void TQREvAverageFunction::Aggregate() {
  TQREvSumFunction::Aggregate();
  Count = WrappingAdd(Count, 1);
  Average = IsNumeric(Total) ? EvDouble(NumericValue(Total) / static_cast<double>(Count)) : EvError();
}

void TQREvAverageFunction::Calculate(TQREvResult& result) { result = ArgCount() == 1 ? Average : EvError(); }

void TQREvAverageFunction::Reset() {
  TQREvSumFunction::Reset();
  Count = 0;
  Average = EvError();
}

void TQREvExtremeFunction::Aggregate() {
  if (ArgCount() != 1) {
    Extreme = EvError();
    HasValue = true;
    return;
  }
  if (!HasValue) {
    Extreme = Argument(0);
    HasValue = true;
    return;
  }
  if (Extreme.Kind == rkError) return;
  const auto candidate = ComparableWith(Argument(0), Extreme.Kind);
  if (!candidate) return;
  if (candidate->Kind == rkError || Replaces(*candidate, Extreme)) Extreme = *candidate;
}

void TQREvExtremeFunction::Calculate(TQREvResult& result) {
  result = ArgCount() == 1 && HasValue ? Extreme : EvError();
}

void TQREvExtremeFunction::Reset() { HasValue = false; }

namespace {

// True when a is above b; both of the same kind, not rkError.
bool Above(const TQREvResult& a, const TQREvResult& b) {
  switch (a.Kind) {
    case rkInteger: return a.IntValue > b.IntValue;
    case rkDouble: return a.DoubleValue > b.DoubleValue;
    case rkString: return a.StringValue > b.StringValue;
    default: return a.BoolValue && !b.BoolValue;
  }
}

}  // namespace

bool TQREvMaxFunction::Replaces(const TQREvResult& candidate, const TQREvResult& stored) const {
  return Above(candidate, stored);
}

bool TQREvMinFunction::Replaces(const TQREvResult& candidate, const TQREvResult& stored) const {
  return Above(stored, candidate);
}

void TQREvCountFunction::Value(TQRFiFo& fifo, TQREvResult& result) {
  EvaluateArguments(fifo);
  if (ArgCount() != 0) return void(result = EvError());
  if (fifo.Aggreg) Count = WrappingAdd(Count, 1);
  result = EvInteger(Count);
}
