/*
 * Declares a string field whose width follows its size and a Boolean field that shows one of two
 * configurable texts.
 */
#pragma once
// String and Boolean fields.
#include "platform/db/fields.h"

class TStringField : public TField {
  FOLIAN_CLASS(TStringField, TField)

 public:
  explicit TStringField(TComponent* owner) : TField(owner) {
    SetDataType(ftString);
    // The same 20 that DefineClass declares as the default of Size.
    TField::SetSize(20);
  }
  static void DefineClass(TPropertyBuilder<TStringField>& p);

 protected:
  int DefaultWidth() const override { return Size(); }
};

class TBooleanField : public TField {
  FOLIAN_CLASS(TBooleanField, TField)

 public:
  explicit TBooleanField(TComponent* owner) : TField(owner) { SetDataType(ftBoolean); }
  static void DefineClass(TPropertyBuilder<TBooleanField>& p);

  // "true text;false text"; the default is "True;False".
  const std::string& DisplayValues() const { return displayValues_; }
  // Kept unsplit; GetAsString looks for the semicolon at each read.
  void SetDisplayValues(const std::string& values) { displayValues_ = values; }

 protected:
  std::string GetAsString() const override;
  // Fits "False", the longer default text; it doesn't follow DisplayValues.
  int DefaultWidth() const override { return 5; }

 private:
  std::string displayValues_ = "True;False";
};
