#pragma once
// Turning what the user typed into a query parameter's value, by the
// parameter's data type, in the system's number, date and time settings.
// Both parameter dialogs go through here.
#include <string>

class TCustomEdit;
class TParam;

// Stores `text` into the parameter. An empty text, or a data type without a
// conversion (ftUnknown among them), stores nothing. Raises EConvertError
// naming the text when it does not convert; the parameter is then
// unchanged. A Small integer takes -32768 to 32767, a Word 0 to 65535; a
// Boolean is one of True, False, Yes, No, 1 or 0 in any case; Currency and
// BCD keep four decimal places.
void StoreParamText(TParam& param, const std::string& text);
// Why StoreParamText would refuse the text; "" when it would store it. The
// parameter is not touched.
std::string ParamTextProblem(const TParam& param, const std::string& text);
// StoreParamText with the edit's text; when it does not convert: a beep,
// the focus back to the edit, and false (the parameter keeps its value).
bool SetParamFromEdit(TCustomEdit& edit, TParam& param);
