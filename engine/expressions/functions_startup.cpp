// The start-up registration of the built-in functions, in the fixed order
// the expression builder lists them. Vendor and help texts come from the
// string table.
#include <string>

#include "engine/expressions/builtin_functions.h"
#include "engine/expressions/function_library.h"
#include "platform/rtl/string_table.h"

namespace {

// String number of the vendor text that all built-in entries share.
constexpr int kVendorText = 36207;

// One row of the start-up table; it becomes a TQRLibraryEntry once its texts are loaded.
struct BuiltIn {
  TQREvElementClass item;
  const char* name;
  const char* syntax;
  int helpText;  // string number; 0 when the syntax is the whole description
  const char* data;
};

// The row order becomes the index order in the library, so moving a row changes what GetEntry
// returns for an index. In the last column "5BVV" files IF under logic with one Boolean and two
// arguments of any kind.
const BuiltIn kBuiltIns[] = {
    {NewElementOf<TQREvIfFunction>, "IF", "IF(<Exp>, <X>, <Y>)", 36249, "5BVV"},
    {NewElementOf<TQREvStrFunction>, "STR", "STR(<X>)", 36250, "7N"},
    {NewElementOf<TQREvUpperFunction>, "UPPER", "UPPER(<X>)", 36265, "7S"},
    {NewElementOf<TQREvLowerFunction>, "LOWER", "LOWER(<X>)", 36266, "7S"},
    {NewElementOf<TQREvPrettyFunction>, "PRETTY", "PRETTY(<X>)", 36267, "7S"},
    {NewElementOf<TQREvTimeFunction>, "TIME", "TIME", 36251, "1"},
    {NewElementOf<TQREvDateFunction>, "DATE", "DATE", 36252, "1"},
    {NewElementOf<TQREvCopyFunction>, "COPY", "COPY(<X>, <St>,<Len>)", 36254, "7SNN"},
    {NewElementOf<TQREvSumFunction>, "SUM", "SUM(<X>)", 36253, "3N"},
    {NewElementOf<TQREvCountFunction>, "COUNT", "COUNT", 36255, "3"},
    {NewElementOf<TQREvMaxFunction>, "MAX", "MAX(<X>)", 36256, "3V"},
    {NewElementOf<TQREvMinFunction>, "MIN", "MIN(<X>)", 36257, "3V"},
    {NewElementOf<TQREvAverageFunction>, "AVERAGE", "AVERAGE(<X>)", 36258, "3N"},
    {NewElementOf<TQREvTrue>, "TRUE", "TRUE", 36259, "5"},
    {NewElementOf<TQREvFalse>, "FALSE", "FALSE", 36259, "5"},
    {NewElementOf<TQREvIntFunction>, "INT", "INT(<X>)", 36260, "2N"},
    {NewElementOf<TQREvFracFunction>, "FRAC", "FRAC(<X>)", 36261, "2N"},
    {NewElementOf<TQREvSQRTFunction>, "SQRT", "SQRT(<X>)", 36262, "2N"},
    {NewElementOf<TQREvDivFunction>, "DIV", "DIV(<X>, <Y> | ", 0, "2NN"},
    {NewElementOf<TQREvTypeOfFunction>, "TYPEOF", "TYPEOF(<Exp>)", 36263, "6N"},
    {NewElementOf<TQREvFormatNumericFunction>, "FORMATNUMERIC", "FORMATNUMERIC(<F>,<N>", 36271, "7SN"},
};

std::string DescriptionOf(const BuiltIn& builtIn) {
  std::string description = builtIn.syntax;
  // The bar separates syntax from help, so IF becomes "IF(<Exp>, <X>, <Y>)|" followed by the text
  // of string 36249.
  if (builtIn.helpText != 0) description += "|" + LoadStr(builtIn.helpText);
  return description;
}

}  // namespace

void InitFunctionLibrary() {
  // Comes first because RegisterQRFunction raises without a library. A second call starts over:
  // entries added since the first one, including those registered elsewhere, are gone.
  FunctionLibrary = std::make_unique<TQRFunctionLibrary>();
  ArgSeparator = ',';
  const std::string vendor = LoadStr(kVendorText);
  for (const BuiltIn& builtIn : kBuiltIns) {
    RegisterQRFunction(builtIn.item, builtIn.name, DescriptionOf(builtIn), vendor, builtIn.data);
  }
}
