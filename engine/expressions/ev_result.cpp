/*
 * Builds result values of each kind and enforces the byte limit on strings. Since EvString cuts
 * its text, code that creates strings through it need not check the length.
 */
#include "engine/expressions/ev_result.h"

#include <utility>

#include "engine/expressions/utf8_text.h"

std::string CutToResultLength(std::string text) {
  if (text.size() <= kMaxResultStringLength) return text;
  std::size_t end = kMaxResultStringLength;
  // Back up to the start of the sequence that the cut would split.
  while (end > 0 && IsUtf8Continuation(text[end])) --end;
  text.resize(end);
  return text;
}

TQREvResult EvInteger(Integer value) {
  TQREvResult result;
  result.Kind = rkInteger;
  result.IntValue = value;
  return result;
}

TQREvResult EvDouble(double value) {
  TQREvResult result;
  result.Kind = rkDouble;
  result.DoubleValue = value;
  return result;
}

TQREvResult EvString(std::string value) {
  TQREvResult result;
  result.Kind = rkString;
  result.StringValue = CutToResultLength(std::move(value));
  return result;
}

TQREvResult EvBoolean(bool value) {
  TQREvResult result;
  result.Kind = rkBoolean;
  result.BoolValue = value;
  return result;
}

// A default-constructed result already has the kind rkError.
TQREvResult EvError() { return TQREvResult{}; }

bool IsNumeric(const TQREvResult& value) { return value.Kind == rkInteger || value.Kind == rkDouble; }

double NumericValue(const TQREvResult& value) {
  return value.Kind == rkInteger ? static_cast<double>(value.IntValue) : value.DoubleValue;
}
