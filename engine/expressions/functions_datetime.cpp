// TIME and DATE: the current moment in the locale's formats.
#include "engine/expressions/builtin_functions.h"
#include "platform/rtl/datetime.h"

void TQREvTimeFunction::Calculate(TQREvResult& result) {
  result = ArgCount() == 0 ? EvString(TimeToStr(Now())) : EvError();
}

void TQREvDateFunction::Calculate(TQREvResult& result) {
  result = ArgCount() == 0 ? EvString(DateToStr(Now())) : EvError();
}
