/*
 * Declares fields for whole, floating and fixed-point numbers on a common base that holds the two
 * format masks and right alignment. Each constructor sets its data type after the base
 * constructors have run, so the most derived class decides the final type. The integer classes
 * differ only in type and default width, and the currency class is a float field with other
 * defaults.
 */
#pragma once
// The numeric field classes.
#include <algorithm>

#include "platform/db/fields.h"

class TNumericField : public TField {
  FOLIAN_CLASS(TNumericField, TField)

 public:
  explicit TNumericField(TComponent* owner) : TField(owner) {}
  static void DefineClass(TPropertyBuilder<TNumericField>& p);

  const std::string& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }
  const std::string& EditFormat() const { return editFormat_; }
  void SetEditFormat(const std::string& format) { editFormat_ = format; }

 protected:
  // Applies only until SetAlignment stores an explicit value in the field.
  TAlignment DefaultAlignment() const override { return taRightJustify; }
  // FormatFloat with the display (or edit) format, or `plain` when it is
  // empty; taken by value, so that the plain text of a data print is moved.
  std::string Formatted(bool display, Extended value, std::string plain) const;

 private:
  std::string displayFormat_;
  std::string editFormat_;
};

class TIntegerField : public TNumericField {
  FOLIAN_CLASS(TIntegerField, TNumericField)

 public:
  explicit TIntegerField(TComponent* owner) : TNumericField(owner) { SetDataType(ftInteger); }

 protected:
  std::string GetAsString() const override;
  // Goes through the integer reading, so AsFloat fails wherever AsInteger would.
  Extended GetAsFloat() const override { return GetAsInteger(); }
  std::string GetText(bool display) const override;
  // Eleven characters hold the longest 32-bit value, -2147483648.
  int DefaultWidth() const override { return 11; }
};

class TSmallintField : public TIntegerField {
  FOLIAN_CLASS(TSmallintField, TIntegerField)

 public:
  explicit TSmallintField(TComponent* owner) : TIntegerField(owner) { SetDataType(ftSmallint); }

 protected:
  // Room for -32768.
  int DefaultWidth() const override { return 6; }
};

class TWordField : public TIntegerField {
  FOLIAN_CLASS(TWordField, TIntegerField)

 public:
  explicit TWordField(TComponent* owner) : TIntegerField(owner) { SetDataType(ftWord); }

 protected:
  // Room for 65535; a word has no sign.
  int DefaultWidth() const override { return 5; }
};

// Keeps the width of 11 and all conversions of TIntegerField; only the data type differs.
class TAutoIncField : public TIntegerField {
  FOLIAN_CLASS(TAutoIncField, TIntegerField)

 public:
  explicit TAutoIncField(TComponent* owner) : TIntegerField(owner) { SetDataType(ftAutoInc); }
};

class TFloatField : public TNumericField {
  FOLIAN_CLASS(TFloatField, TNumericField)

 public:
  explicit TFloatField(TComponent* owner) : TNumericField(owner) { SetDataType(ftFloat); }
  static void DefineClass(TPropertyBuilder<TFloatField>& p);

  // Significant digits of the general form (2 to 15).
  int Precision() const { return precision_; }
  // Values outside the range are pulled in without an error: 0 becomes 2 and 20 becomes 15.
  void SetPrecision(int precision) { precision_ = std::clamp(precision, 2, 15); }
  bool Currency() const { return currency_; }
  void SetCurrency(bool currency) { currency_ = currency; }

 protected:
  std::string GetAsString() const override;
  Integer GetAsInteger() const override;
  std::string GetText(bool display) const override;
  void SetCurrencyDefault(bool currency) { currency_ = currency; }

 private:
  int precision_ = 15;
  bool currency_ = false;
};

class TCurrencyField : public TFloatField {
  FOLIAN_CLASS(TCurrencyField, TFloatField)

 public:
  explicit TCurrencyField(TComponent* owner) : TFloatField(owner) {
    SetDataType(ftCurrency);
    // Overrides the member's initial false; SetCurrency can still turn it off later.
    SetCurrencyDefault(true);
  }
  static void DefineClass(TPropertyBuilder<TCurrencyField>& p);
};

// Fixed-point numbers, carried as floating values. Size is the number of
// decimals, Precision the number of digits.
class TBCDField : public TNumericField {
  FOLIAN_CLASS(TBCDField, TNumericField)

 public:
  explicit TBCDField(TComponent* owner) : TNumericField(owner) {
    SetDataType(ftBCD);
    // Must agree with the default of 4 that DefineClass declares for Size.
    TField::SetSize(4);
  }
  static void DefineClass(TPropertyBuilder<TBCDField>& p);

  int Precision() const { return precision_; }
  // Stored as given, without the clamping that TFloatField applies.
  void SetPrecision(int precision) { precision_ = precision; }
  bool Currency() const { return currency_; }
  void SetCurrency(bool currency) { currency_ = currency; }

 protected:
  std::string GetAsString() const override;
  Integer GetAsInteger() const override;
  std::string GetText(bool display) const override;

 private:
  int precision_ = 0;
  bool currency_ = false;
};
