/*
 * Evaluates the flat prefix list by letting each element pull its own operands from the shared
 * cursor. An element's Value leaves the cursor just behind its last operand, and this is what lets
 * calls nest without any stored tree.
 */
#include "engine/expressions/ev_elements.h"

#include "engine/expressions/ev_operators.h"

void EvaluateNext(TQRFiFo& fifo, TQREvResult& result) {
  if (TQREvElement* element = fifo.Get()) {
    element->Value(fifo, result);
  } else {
    result.Kind = rkError;
  }
}

// The operands must be fetched in list order: for 7-2 the list is minus, 7, 2, so `result` takes 7
// and right_ takes 2. Nested operators are separate elements with their own right_, so they do not
// overwrite this one.
void TQREvElementOperator::Value(TQRFiFo& fifo, TQREvResult& result) {
  EvaluateNext(fifo, result);
  EvaluateNext(fifo, right_);
  ApplyOperator(op_, result, right_);
}

void TQREvElementNegation::Value(TQRFiFo& fifo, TQREvResult& result) {
  EvaluateNext(fifo, result);
  Negate(result);
}

// A nested function consumes its own end marker, so the marker seen here belongs to this call. The
// end of the list also stops the loop.
void TQREvElementFunction::EvaluateArguments(TQRFiFo& fifo) {
  argCount_ = 0;
  while (TQREvElement* element = fifo.Get()) {
    if (element->IsArgumentEnd()) break;
    if (argCount_ == ArgList.size()) ArgList.emplace_back();
    element->Value(fifo, ArgList[argCount_++].EvResult);
  }
}

void TQREvElementFunction::Value(TQRFiFo& fifo, TQREvResult& result) {
  EvaluateArguments(fifo);
  // Gathering comes before Calculate, so an aggregate's result already includes the current
  // values.
  if (fifo.Aggreg) Aggregate();
  Calculate(result);
  argCount_ = 0;
}

void TQREvElementFunction::GetArgument(std::size_t index, TQREvResult& result) const {
  result = index < argCount_ ? Argument(index) : EvError();
}

namespace {

bool Accepts(TQRArgKind kind, const TQREvResult& value) {
  switch (kind) {
    case TQRArgKind::Any: return true;
    case TQRArgKind::Number: return IsNumeric(value);
    case TQRArgKind::Integer: return value.Kind == rkInteger;
    case TQRArgKind::String: return value.Kind == rkString;
    case TQRArgKind::Boolean: return value.Kind == rkBoolean;
  }
  return false;
}

}  // namespace

bool TQREvElementFunction::ArgumentsAre(std::initializer_list<TQRArgKind> kinds) const {
  // Checking the count first keeps every Argument index below within the current call.
  if (kinds.size() != argCount_) return false;
  std::size_t index = 0;
  for (TQRArgKind kind : kinds) {
    if (!Accepts(kind, Argument(index++))) return false;
  }
  return true;
}
