// The runtime library's parsers of user-written text: Format strings,
// FormatFloat masks, date formats and date/number input, comma text and the
// code-page converters. Any input must give a result or a clean exception.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/rtl/codepage.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/format.h"
#include "platform/rtl/string_list.h"

// Lets the first byte choose one of eight cases and hands the remaining bytes to its parsers as
// text. A platform Exception counts as a proper refusal and ends the run normally, while the
// comma-text and code-page cases also trap when a round trip loses data. The other cases discard
// their results, since only finishing matters there.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  try {
    switch (data[0] % 8) {
      case 0:
        Format(text, {42, Int64{-7}, 3.25, "text", nullptr, 5, 2.5e300, 'c'});
        break;
      case 1:
        FormatFloat(text, -1234.5678);
        FormatFloat(text, 0);
        FormatFloat(text, 9.87654321e-200);
        break;
      case 2:
        FormatDateTime(text, 45356.5881597222);
        break;
      case 3: {
        Extended value = 0;
        TryStrToFloat(text, value);
        Int64 integer = 0;
        TryStrToInt64(text, integer);
        break;
      }
      case 4: {
        TDateTime value = 0;
        TryStrToDateTime(text, value);
        break;
      }
      case 5: {
        TStringList list;
        list.SetCommaText(text);
        TStringList back;
        back.SetCommaText(list.CommaText());
        if (!back.Equals(list)) __builtin_trap();
        break;
      }
      case 6: {
        std::string utf8 = Cp1252ToUtf8(text);
        if (Utf8ToCp1252(utf8) != text) __builtin_trap();
        Utf16ToUtf8(Utf8ToUtf16(text));
        break;
      }
      default:
        // Only bytes with remainder 7 get here, and the same byte supplies the layout: 47 gives
        // format 47 / 8 % 5 = 0 and 47 % 19 = 9 digits.
        for (int precision : {1, 7, 15, 18})
          FloatToStrF(StrToFloatDef(text, 1.5), static_cast<TFloatFormat>(data[0] / 8 % 5), precision, data[0] % 19);
        break;
    }
  } catch (const Exception&) {
  }
  return 0;
}
