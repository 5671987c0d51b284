/*
 * Turns date and time values into text, either in the class's plain format or in the DisplayFormat
 * set on the field.
 */
#include "platform/db/fields_datetime.h"

#include "platform/rtl/datetime.h"

void TDateTimeField::DefineClass(TPropertyBuilder<TDateTimeField>& p) {
  p.Property("DisplayFormat", &TDateTimeField::DisplayFormat, &TDateTimeField::SetDisplayFormat).Default("");
}

std::string TDateTimeField::GetAsString() const {
  return IsNull() ? std::string() : FormatDateTime(PlainFormat(), GetAsDateTime());
}

std::string TDateTimeField::GetText(bool display) const {
  // DisplayFormat applies to shown text only; edited text keeps the plain format.
  const std::string& format = display && !displayFormat_.empty() ? displayFormat_ : std::string(PlainFormat());
  return FormatDateTime(format, GetAsDateTime());
}
