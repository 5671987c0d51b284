/*
 * Turns typed text into a parameter value according to the parameter's data type. StoreParamText
 * picks a converter from a table and lets its exception out when the text does not convert. The
 * other two functions are built on it: one tries the text on a temporary parameter and returns the
 * message, the other stores an edit's text and answers a failure with a beep.
 */
#include "data/param_text.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/controls/edits.h"
#include "platform/controls/window_functions.h"
#include "platform/db/params.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

namespace {

using TTextStore = std::function<void(TParam&, const std::string&)>;

Integer IntegerIn(const std::string& text, Integer low, Integer high) {
  // StrToInt raises for text that is no integer, so the range check only sees numbers: "40000" is
  // refused for ftSmallint but fits ftWord.
  const Integer value = StrToInt(text);
  if (value < low || value > high)
    throw EConvertError("'" + text + "' is not between " + IntToStr(low) + " and " + IntToStr(high));
  return value;
}

// Currency values keep four decimal places, as the currency type does.
double AsCurrencyValue(const std::string& text) {
  // The text "2.34567" becomes 23456.7, is rounded to 23457 and ends as 2.3457.
  return std::nearbyint(static_cast<double>(StrToFloat(text)) * 10000.0) / 10000.0;
}

bool BooleanOf(const std::string& text) {
  // Blanks around the word and its case do not matter, so " yes " is true.
  const std::string word = Trim(text);
  for (const char* yes : {"True", "Yes", "1"})
    if (SameText(word, yes)) return true;
  for (const char* no : {"False", "No", "0"})
    if (SameText(word, no)) return false;
  throw EConvertError("'" + text + "' is not a valid boolean value (True, False, Yes, No, 1 or 0)");
}

const std::map<TFieldType, TTextStore>& TextStores() {
  static const std::map<TFieldType, TTextStore> stores = {
      {ftString, [](TParam& p, const std::string& t) { p.SetAsString(t); }},
      {ftSmallint, [](TParam& p, const std::string& t) { p.SetAsSmallInt(IntegerIn(t, -32768, 32767)); }},
      {ftInteger, [](TParam& p, const std::string& t) { p.SetAsInteger(StrToInt(t)); }},
      {ftWord, [](TParam& p, const std::string& t) { p.SetAsWord(IntegerIn(t, 0, 65535)); }},
      {ftFloat, [](TParam& p, const std::string& t) { p.SetAsFloat(static_cast<double>(StrToFloat(t))); }},
      {ftCurrency, [](TParam& p, const std::string& t) { p.SetAsCurrency(AsCurrencyValue(t)); }},
      {ftBCD, [](TParam& p, const std::string& t) { p.SetAsBCD(AsCurrencyValue(t)); }},
      {ftDate, [](TParam& p, const std::string& t) { p.SetAsDate(StrToDate(t)); }},
      {ftTime, [](TParam& p, const std::string& t) { p.SetAsTime(StrToTime(t)); }},
      {ftDateTime, [](TParam& p, const std::string& t) { p.SetAsDateTime(StrToDateTime(t)); }},
      {ftBoolean, [](TParam& p, const std::string& t) { p.SetAsBoolean(BooleanOf(t)); }},
  };
  return stores;
}

}  // namespace

void StoreParamText(TParam& param, const std::string& text) {
  if (text.empty()) return;
  // The converter runs before the parameter's setter is called, so a refused text leaves the old
  // value in place. For a type without an entry in the table nothing is stored and nothing is
  // raised.
  const auto store = TextStores().find(param.DataType());
  if (store != TextStores().end()) store->second(param, text);
}

std::string ParamTextProblem(const TParam& param, const std::string& text) {
  TParams scratch(nullptr);
  // The trial has the same type and takes the same path as a real store, so the two agree on what
  // converts, while param itself is not changed.
  TParam* trial = scratch.CreateParam(param.DataType(), param.Name());
  try {
    StoreParamText(*trial, text);
  } catch (const Exception& e) {
    return e.Message();
  }
  return {};
}

bool SetParamFromEdit(TCustomEdit& edit, TParam& param) {
  try {
    StoreParamText(param, edit.Text());
    return true;
  } catch (const Exception&) {
    MessageBeep(0);
    // SetFocus raises for a control that cannot take the focus, so CanFocus is asked first.
    if (edit.CanFocus()) edit.SetFocus();
    return false;
  }
}
