#pragma once
// What text a run of rich text may hold, and how text splits into
// paragraphs. Conversions between UTF-8 and UTF-16 are platform/rtl's.
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/codepage.h"

// Keeps what a run may hold: drops control characters (except the tab),
// paragraph separators and the storage's own object markers; unpaired
// surrogates become U+FFFD.
std::u16string StorableText(std::u16string_view units);

// Splits text at its line ends (CR LF, LF, CR, U+2029); "a\n" gives "a"
// and "".
std::vector<std::u16string> SplitLines(std::u16string_view text);

// Paragraph breaks ("\n", as the document's plain text has them) as CR LF.
std::string WithCrLf(std::string_view text);
