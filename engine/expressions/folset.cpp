/*
 * Computes one item of a bar-separated list for the expression language and registers that
 * function in the shared library.
 */
#include "engine/expressions/folset.h"

#include "engine/expressions/function_library.h"

void TQRFolSetFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::Integer, TQRArgKind::String})) return void(result = EvError());
  const std::string& items = Argument(1).StringValue;
  Integer index = Argument(0).IntValue;
  if (index < 0) return void(result = EvString({}));
  std::size_t start = 0;
  for (; index > 0; --index) {
    // Each round skips one item: for index 1 in "A|B|C" the bar at 1 moves start to 2, and the
    // next bar at 3 ends the item "B".
    const auto bar = items.find('|', start);
    if (bar == std::string::npos) return void(result = EvString({}));
    start = bar + 1;
  }
  const auto end = items.find('|', start);
  result = EvString(items.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

void RegisterFolSetFunction() {
  // Must run after InitFunctionLibrary, which replaces the library and would drop this entry.
  RegisterQRFunction(NewElementOf<TQRFolSetFunction>, "FOLSET",
                     "FOLSET(<X>, <St>)|<St> values seperated by | example \"A|B|C\"", "Veltrane", "6NS");
}
