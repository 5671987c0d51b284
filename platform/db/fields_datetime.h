/*
 * Declares a date-and-time field and its date-only and time-only variants. The text methods live
 * in the base class and ask the virtual PlainFormat for a format, so a variant supplies just its
 * data type, format and width.
 */
#pragma once
// Date and time fields. The database keeps ISO text; the text shown
// follows the system's date and time settings or the DisplayFormat.
#include "platform/db/fields.h"

class TDateTimeField : public TField {
  FOLIAN_CLASS(TDateTimeField, TField)

 public:
  // Derived constructors run after this one and replace the data type with their own.
  explicit TDateTimeField(TComponent* owner) : TField(owner) { SetDataType(ftDateTime); }
  static void DefineClass(TPropertyBuilder<TDateTimeField>& p);

  const std::string& DisplayFormat() const { return displayFormat_; }
  void SetDisplayFormat(const std::string& format) { displayFormat_ = format; }

 protected:
  std::string GetAsString() const override;
  // A date read as a number is its TDateTime value, unchanged.
  Extended GetAsFloat() const override { return GetAsDateTime(); }
  // No value is returned here, so AccessError must not come back to its caller.
  Integer GetAsInteger() const override { AccessError("Integer"); }
  bool GetAsBoolean() const override { AccessError("Boolean"); }
  std::string GetText(bool display) const override;
  int DefaultWidth() const override { return 18; }
  // The FormatDateTime format used without a DisplayFormat.
  virtual const char* PlainFormat() const { return "c"; }

 private:
  std::string displayFormat_;
};

class TDateField : public TDateTimeField {
  FOLIAN_CLASS(TDateField, TDateTimeField)

 public:
  explicit TDateField(TComponent* owner) : TDateTimeField(owner) { SetDataType(ftDate); }

 protected:
  int DefaultWidth() const override { return 10; }
  const char* PlainFormat() const override { return "ddddd"; }
};

class TTimeField : public TDateTimeField {
  FOLIAN_CLASS(TTimeField, TDateTimeField)

 public:
  explicit TTimeField(TComponent* owner) : TDateTimeField(owner) { SetDataType(ftTime); }

 protected:
  int DefaultWidth() const override { return 10; }
  const char* PlainFormat() const override { return "tt"; }
};
