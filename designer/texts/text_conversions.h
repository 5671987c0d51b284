#pragma once
// Small conversions between settings texts and values.
#include <string>
#include <string_view>

// True when `text` is "true" in any letter case.
bool StrToBoolText(std::string_view text);
// "true" or "false".
std::string BoolToStrText(bool value);
// The number of the character set named `name` (ANSI_CHARSET,
// SYMBOL_CHARSET ...); DEFAULT_CHARSET (1) for any other name.
int CharsetFromName(std::string_view name);
