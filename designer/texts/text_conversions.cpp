/*
 * Turns settings texts into values and back; "1", "yes" and an empty text all count as false.
 */
#include "designer/texts/text_conversions.h"

#include "platform/graphics/font.h"
#include "platform/rtl/string_utils.h"

bool StrToBoolText(std::string_view text) { return SameText(text, "true"); }

std::string BoolToStrText(bool value) { return value ? "true" : "false"; }

int CharsetFromName(std::string_view name) {
  Integer charset = 0;
  // The return value decides, because 0 is itself a valid character set number.
  return IdentToCharset(name, charset) ? charset : DEFAULT_CHARSET;
}
