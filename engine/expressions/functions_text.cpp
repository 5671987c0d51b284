// STR, UPPER, LOWER, PRETTY, COPY and FORMATNUMERIC.
#include "engine/expressions/builtin_functions.h"
#include "engine/expressions/utf8_text.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/string_utils.h"

void TQREvStrFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::Any})) return void(result = EvError());
  const TQREvResult& x = Argument(0);
  switch (x.Kind) {
    case rkInteger: result = EvString(IntToStr(x.IntValue)); return;
    case rkDouble: result = EvString(FloatToStr(x.DoubleValue)); return;
    case rkBoolean: result = EvString(x.BoolValue ? "True" : "False"); return;
    // A string argument passes the check above but ends here, so STR of a string is an error
    // rather than the string itself.
    default: result = EvError();
  }
}

// Shared by UPPER, LOWER and PRETTY: the argument check is made here, and the subclass supplies
// only Transform.
void TQREvStringTransform::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::String})) return void(result = EvError());
  result = EvString(Transform(Argument(0).StringValue));
}

std::string TQREvUpperFunction::Transform(const std::string& text) const { return AnsiUpperCase(text); }

std::string TQREvLowerFunction::Transform(const std::string& text) const { return AnsiLowerCase(text); }

std::string TQREvPrettyFunction::Transform(const std::string& text) const {
  // Cuts after the whole first character, so a multi-byte letter is not split: "hELLO" becomes
  // "Hello". An empty text gives length 0 and stays empty.
  const std::size_t first = FirstCharacterLength(text);
  return AnsiUpperCase(text.substr(0, first)) + AnsiLowerCase(text.substr(first));
}

void TQREvCopyFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::String, TQRArgKind::Integer, TQRArgKind::Integer})) return void(result = EvError());
  // Start and count are in characters, not bytes: COPY('abcd', 2, 2) gives "bc".
  result = EvString(CopyCharacters(Argument(0).StringValue, Argument(1).IntValue, Argument(2).IntValue));
}

void TQREvFormatNumericFunction::Calculate(TQREvResult& result) {
  if (!ArgumentsAre({TQRArgKind::String, TQRArgKind::Number})) return void(result = EvError());
  // The format comes first, then the number; NumericValue lets integers and doubles take the same
  // path.
  result = EvString(FormatFloat(Argument(0).StringValue, NumericValue(Argument(1))));
}
