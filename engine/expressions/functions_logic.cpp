// IF, TRUE, FALSE and TYPEOF.
#include "engine/expressions/builtin_functions.h"

void TQREvIfFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::Boolean, TQRArgKind::Any, TQRArgKind::Any})) return void(result = EvError());
  // The condition picks the argument index, 1 for true and 2 for false; the two values may be of
  // different kinds.
  GetArgument(Argument(0).BoolValue ? 1 : 2, result);
}

void TQREvTrue::Calculate(TQREvResult& result) { result = ArgCount() == 0 ? EvBoolean(true) : EvError(); }

void TQREvFalse::Calculate(TQREvResult& result) { result = ArgCount() == 0 ? EvBoolean(false) : EvError(); }

void TQREvTypeOfFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::Any})) return void(result = EvError());
  // Indexed by the result kind, so the names must keep the order of the TQREvResultKind values.
  static const char* const kKindNames[] = {"INTEGER", "FLOAT", "STRING", "BOOLEAN", "ERROR"};
  result = EvString(kKindNames[Argument(0).Kind]);
}
