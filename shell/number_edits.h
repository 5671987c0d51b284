#pragma once
// The number edits of the page-setup windows (margins, column space, paper
// sides): keys are filtered to digits, Backspace and the decimal
// separator; Enter and leaving the edit rewrite a non-empty text as
// "##0.00", and a text that is no number raises the conversion error.
#include <string>

#include "platform/rtl/types.h"

class TCustomEdit;

// Makes the edit filter its keys and reformat its text on exit.
void ConnectNumberEdit(TCustomEdit& edit);

// Lenient: a text that does not convert gives 0, with no message.
Extended ReadNumber(const std::string& text);
std::string FormatNumber(Extended value);
