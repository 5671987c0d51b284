/*
 * Turns numeric field values into text, and floating values into integers. GetText prepares a
 * plain text and passes it with the number to Formatted, which returns it or the result of a
 * format mask. TField's DisplayText and Text call GetText for non-null values, while GetAsString
 * can also meet a null and tests for it itself.
 */
#include "platform/db/fields_numeric.h"

#include <cmath>
#include <utility>

#include "platform/rtl/convert.h"

void TNumericField::DefineClass(TPropertyBuilder<TNumericField>& p) {
  p.Property("Alignment", &TField::Alignment, &TField::SetAlignment).Default(taRightJustify);
  p.Property("DisplayFormat", &TNumericField::DisplayFormat, &TNumericField::SetDisplayFormat).Default("");
  p.Property("EditFormat", &TNumericField::EditFormat, &TNumericField::SetEditFormat).Default("");
}

std::string TNumericField::Formatted(bool display, Extended value, std::string plain) const {
  // Editing falls back to DisplayFormat when EditFormat is empty: with DisplayFormat "0.00" alone,
  // the text for editing goes through "0.00" too.
  const std::string& format = display || editFormat_.empty() ? displayFormat_ : editFormat_;
  return format.empty() ? std::move(plain) : FormatFloat(format, value);
}

std::string TIntegerField::GetAsString() const { return IsNull() ? std::string() : IntToStr(GetAsInteger()); }

std::string TIntegerField::GetText(bool display) const {
  const Integer value = GetAsInteger();
  return Formatted(display, value, IntToStr(value));
}

void TFloatField::DefineClass(TPropertyBuilder<TFloatField>& p) {
  p.Property("Currency", &TFloatField::Currency, &TFloatField::SetCurrency).Default(false);
  p.Property("Precision", &TFloatField::Precision, &TFloatField::SetPrecision).Default(15);
}

void TCurrencyField::DefineClass(TPropertyBuilder<TCurrencyField>& p) {
  // Declared again because the constructor turns Currency on, which the default of false in
  // TFloatField would not match.
  p.Property("Currency", &TFloatField::Currency, &TFloatField::SetCurrency).Default(true);
}

std::string TFloatField::GetAsString() const {
  return IsNull() ? std::string() : FloatToStrF(GetAsFloat(), ffGeneral, precision_, 0);
}

Integer TFloatField::GetAsInteger() const {
  // Rounds before the range check, as casting an out-of-range value is undefined. In the usual
  // rounding mode 2.5 gives 2 and 3.5 gives 4; 2147483647.4 still fits, 2147483647.5 raises the
  // access error.
  const Extended value = std::nearbyint(GetAsFloat());
  if (value < INT32_MIN || value > INT32_MAX) AccessError("Integer");
  return static_cast<Integer>(value);
}

std::string TFloatField::GetText(bool display) const {
  const Extended value = GetAsFloat();
  // The currency form is for showing only, so editing starts from a bare number. Formatted drops
  // this text when a format is set, so DisplayFormat wins over Currency.
  std::string plain = currency_ && display ? FloatToStrF(value, ffCurrency, precision_, FormatSettings.CurrencyDecimals)
                                           : FloatToStrF(value, ffGeneral, precision_, 0);
  return Formatted(display, value, std::move(plain));
}

void TBCDField::DefineClass(TPropertyBuilder<TBCDField>& p) {
  p.Property("Currency", &TBCDField::Currency, &TBCDField::SetCurrency).Default(false);
  p.Property("Precision", &TBCDField::Precision, &TBCDField::SetPrecision).Default(0);
  p.Property("Size", &TField::Size, &TField::SetSize).Default(4);
}

std::string TBCDField::GetAsString() const {
  return IsNull() ? std::string() : FloatToStrF(GetAsFloat(), ffGeneral, 15, 0);
}

Integer TBCDField::GetAsInteger() const {
  const Extended value = std::nearbyint(GetAsFloat());
  if (value < INT32_MIN || value > INT32_MAX) AccessError("Integer");
  return static_cast<Integer>(value);
}

std::string TBCDField::GetText(bool display) const {
  const Extended value = GetAsFloat();
  std::string plain = currency_ && display ? FloatToStrF(value, ffCurrency, 15, FormatSettings.CurrencyDecimals)
                                           : FloatToStrF(value, ffGeneral, 15, 0);
  return Formatted(display, value, std::move(plain));
}
