#pragma once
// The stored forms of the speed-bar and palette entries: "name,x,y" and
// "page,class".
#include <string>

#include "platform/rtl/types.h"

// The text before the first comma (all of it when there is none); `text`
// keeps what follows that comma (empty when there is none).
std::string SplitFirstComma(std::string& text);
// "name,x,y": `text` becomes the name; x and y are read as far as they are
// numbers (leading blanks, a sign and "$" for hexadecimal), 0 when nothing
// is.
void SplitButtonValue(std::string& text, Integer& x, Integer& y);
// The number at the start of `text`, as far as it goes.
Integer LeadingInteger(const std::string& text);
