#pragma once
// Query parameters. A parameter has a name, a data type, a value (or
// null) and Bound: a bound parameter has its own value; an unbound one
// takes the value of the master's field of the same name. Values are
// always bound to the statement, never written into the SQL text.
#include <string>
#include <string_view>

#include "platform/classes/collection.h"
#include "platform/db/db_cell.h"
#include "platform/db/field_type.h"

class TParams;

class TParam : public TCollectionItem {
  FOLIAN_CLASS(TParam, TCollectionItem)

 public:
  explicit TParam(TCollection* collection) : TCollectionItem(collection) {}
  static void DefineClass(TPropertyBuilder<TParam>& p);

  const std::string& Name() const { return name_; }
  void SetName(const std::string& name) { name_ = name; }
  TFieldType DataType() const { return dataType_; }
  void SetDataType(TFieldType type) { dataType_ = type; }
  bool Bound() const { return bound_; }
  void SetBound(bool bound) { bound_ = bound; }
  bool IsNull() const { return value_.IsNull(); }
  // Makes the value null; Bound and DataType stay.
  void Clear() { value_ = folian::db::Cell(); }
  // The data type, Bound and value of `source`; the name stays.
  void AssignValue(const TParam& source) { Restore(source.dataType_, source.bound_, source.value_); }

  // Each setter sets the value, its data type and Bound.
  void SetAsString(const std::string& value);
  void SetAsInteger(Integer value) { SetNumber(ftInteger, value); }
  void SetAsSmallInt(Integer value) { SetNumber(ftSmallint, value); }
  void SetAsWord(Integer value) { SetNumber(ftWord, value); }
  void SetAsFloat(double value) { SetReal(ftFloat, value); }
  void SetAsCurrency(double value) { SetReal(ftCurrency, value); }
  void SetAsBCD(double value) { SetReal(ftBCD, value); }
  void SetAsDate(TDateTime value) { SetReal(ftDate, value); }
  void SetAsTime(TDateTime value) { SetReal(ftTime, value); }
  void SetAsDateTime(TDateTime value) { SetReal(ftDateTime, value); }
  void SetAsBoolean(bool value) { SetNumber(ftBoolean, value ? 1 : 0); }
  // The value as text by its data type (dates and numbers in the system's
  // settings); "" when null.
  std::string AsString() const;

  // The value as the statement gets it (dates as ISO text).
  folian::db::Cell BindValue() const;
  std::string DisplayName() const override { return name_; }

 private:
  friend class TParams;
  const folian::db::Cell& BindValueRaw() const { return value_; }
  void Restore(TFieldType type, bool bound, const folian::db::Cell& value) {
    dataType_ = type;
    bound_ = bound;
    value_ = value;
  }

 private:
  void SetNumber(TFieldType type, Int64 value);
  void SetReal(TFieldType type, double value);
  // The value in the invariant text form streams keep.
  std::string StreamValue() const;
  void SetStreamValue(const std::string& text);

  std::string name_;
  TFieldType dataType_ = ftUnknown;
  bool bound_ = false;
  folian::db::Cell value_;
};

class TParams : public TCollection {
  FOLIAN_CLASS(TParams, TCollection)

 public:
  explicit TParams(TPersistent* owner);

  TParam* Items(int index) const { return static_cast<TParam*>(TCollection::Items(index)); }
  TParam* operator[](int index) const { return Items(index); }
  TParam* CreateParam(TFieldType type, const std::string& name);
  // Case-insensitive; ParamByName raises EDatabaseError "Parameter '<name>'
  // not found".
  TParam* FindParam(std::string_view name) const;
  TParam* ParamByName(std::string_view name) const;
  // Replaces the list with one parameter per distinct name; a parameter
  // that keeps its name keeps its type, Bound and value.
  void SetNames(const std::vector<std::string>& names);
};
