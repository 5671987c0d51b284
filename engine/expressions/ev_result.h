#pragma once
// The value of an evaluated expression: one of four kinds, or the error kind
// that marks any problem (bad syntax, wrong argument, unknown name).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/rtl/types.h"

enum TQREvResultKind : std::uint8_t { rkInteger = 0, rkDouble = 1, rkString = 2, rkBoolean = 3, rkError = 4 };

// Only the value of the current kind is meaningful.
struct TQREvResult {
  TQREvResultKind Kind = rkError;
  Integer IntValue = 0;
  double DoubleValue = 0.0;
  std::string StringValue;
  bool BoolValue = false;
};

// An argument of a function call.
struct TQREvResultClass {
  TQREvResult EvResult;
};

// Strings in results hold at most this many bytes.
inline constexpr std::size_t kMaxResultStringLength = 255;

// `text` cut to kMaxResultStringLength bytes, never inside a UTF-8 sequence.
std::string CutToResultLength(std::string text);

TQREvResult EvInteger(Integer value);
TQREvResult EvDouble(double value);
// The string is cut with CutToResultLength.
TQREvResult EvString(std::string value);
TQREvResult EvBoolean(bool value);
TQREvResult EvError();

// True for rkInteger and rkDouble.
bool IsNumeric(const TQREvResult& value);
// The numeric value as a double (integers converted); only for IsNumeric.
double NumericValue(const TQREvResult& value);
