/*
 * Declares the property defaults of string and Boolean fields and picks a Boolean's text from its
 * pair of display values.
 */
#include "platform/db/fields_text.h"

void TStringField::DefineClass(TPropertyBuilder<TStringField>& p) {
  p.Property("Size", &TField::Size, &TField::SetSize).Default(20);
}

void TBooleanField::DefineClass(TPropertyBuilder<TBooleanField>& p) {
  p.Property("DisplayValues", &TBooleanField::DisplayValues, &TBooleanField::SetDisplayValues).Default("True;False");
}

std::string TBooleanField::GetAsString() const {
  if (IsNull()) return {};
  const std::size_t separator = displayValues_.find(';');
  const std::string yes = displayValues_.substr(0, separator);
  // Without a semicolon the whole text stands for true and false gives empty text: "Yes" yields
  // "Yes" or "".
  const std::string no = separator == std::string::npos ? std::string() : displayValues_.substr(separator + 1);
  return GetAsBoolean() ? yes : no;
}
