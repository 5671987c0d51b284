/*
 * Holds query parameters as typed cells and converts them for three uses: text for the user,
 * values for the statement and invariant text for streams. The data type decides each conversion;
 * dates set through the date setters or read from a stream are kept as floating values and become
 * text only on the way out. The list part finds parameters by name and rebuilds itself when the
 * names change.
 */
#include "platform/db/params.h"

#include <vector>

#include "platform/db/cell_convert.h"
#include "platform/rtl/convert.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

using folian::db::Cell;

void TParam::DefineClass(TPropertyBuilder<TParam>& p) {
  // SetStreamValue reads its text by the current data type, so DataType has to be set before
  // Value.
  p.Property("DataType", &TParam::DataType, &TParam::SetDataType).Default(ftUnknown);
  p.Property("Name", &TParam::Name, &TParam::SetName).Default("");
  p.Property("Bound", &TParam::Bound, &TParam::SetBound).Default(false);
  // A null parameter stores no Value, so SetStreamValue isn't asked to parse text for it.
  p.Property("Value", &TParam::StreamValue, &TParam::SetStreamValue).Stored([](const TParam& param) {
    return !param.IsNull();
  });
}

void TParam::SetAsString(const std::string& value) {
  dataType_ = ftString;
  value_ = Cell::OfText(value);
  bound_ = true;
}

void TParam::SetNumber(TFieldType type, Int64 value) {
  dataType_ = type;
  value_ = Cell::OfInteger(value);
  bound_ = true;
}

void TParam::SetReal(TFieldType type, double value) {
  dataType_ = type;
  value_ = Cell::OfFloat(value);
  bound_ = true;
}

std::string TParam::AsString() const {
  if (IsNull()) return {};
  switch (dataType_) {
    case ftDate: return DateToStr(folian::db::CellAsDateTime(value_));
    case ftTime: return TimeToStr(folian::db::CellAsDateTime(value_));
    case ftDateTime: return DateTimeToStr(folian::db::CellAsDateTime(value_));
    case ftBoolean: return folian::db::CellAsBoolean(value_) ? "True" : "False";
    default: return folian::db::CellAsString(value_);
  }
}

Cell TParam::BindValue() const {
  if (IsNull()) return {};
  switch (dataType_) {
    case ftDate: return Cell::OfText(folian::db::IsoDate(folian::db::CellAsDateTime(value_)));
    case ftTime: return Cell::OfText(folian::db::IsoTime(folian::db::CellAsDateTime(value_)));
    case ftDateTime: return Cell::OfText(folian::db::IsoDateTime(folian::db::CellAsDateTime(value_)));
    default: return value_;
  }
}

std::string TParam::StreamValue() const {
  // Floats use round-trip text so that no digits get lost; the date types are excluded because
  // BindValue writes them as ISO text.
  if (value_.kind == folian::db::CellKind::Float && dataType_ != ftDate && dataType_ != ftTime &&
      dataType_ != ftDateTime)
    return folian::db::RoundTripFloat(value_.real);
  // Written as "True" or "False", the words SetStreamValue works with; the cell itself holds 1 or
  // 0.
  if (dataType_ == ftBoolean) return AsString();
  return folian::db::CellAsString(BindValue());
}

void TParam::SetStreamValue(const std::string& text) {
  // Bound isn't touched here; it is a property of its own.
  switch (dataType_) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc: value_ = Cell::OfInteger(StrToInt64(text)); break;
    // Text other than "True", compared without regard to case, becomes 0.
    case ftBoolean: value_ = Cell::OfInteger(SameText(text, "True") ? 1 : 0); break;
    case ftFloat:
    case ftCurrency:
    case ftBCD: value_ = Cell::OfFloat(static_cast<double>(folian::db::CellAsFloat(Cell::OfText(text)))); break;
    case ftDate:
    case ftTime:
    case ftDateTime: {
      auto value = folian::db::ParseIsoDateTime(text);
      if (!value) throw EReadError("Invalid date or time value of parameter " + name_ + ": " + text);
      value_ = Cell::OfFloat(*value);
      break;
    }
    default: value_ = Cell::OfText(text); break;
  }
}

TParams::TParams(TPersistent* owner) : TCollection(owner, TParam::StaticClass(), FactoryOf<TParam>()) {}

TParam* TParams::CreateParam(TFieldType type, const std::string& name) {
  auto* param = static_cast<TParam*>(Add());
  param->SetName(name);
  param->SetDataType(type);
  return param;
}

TParam* TParams::FindParam(std::string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Items(i)->Name(), name)) return Items(i);
  return nullptr;
}

TParam* TParams::ParamByName(std::string_view name) const {
  if (TParam* param = FindParam(name)) return param;
  throw EDatabaseError("Parameter '" + std::string(name) + "' not found");
}

void TParams::SetNames(const std::vector<std::string>& names) {
  struct Kept {
    std::string name;
    TFieldType type;
    bool bound;
    Cell value;
  };
  // Clear removes the parameters, so their state is copied out first.
  std::vector<Kept> kept;
  for (int i = 0; i < Count(); ++i) {
    TParam* p = Items(i);
    // The raw cell is taken because BindValue would turn a date's number into text.
    kept.push_back({p->Name(), p->DataType(), p->Bound(), p->BindValueRaw()});
  }
  BeginUpdate();
  Clear();
  for (const auto& name : names) {
    TParam* param = CreateParam(ftUnknown, name);
    // Names match without regard to case; a new name stays of unknown type, unbound and null.
    for (const auto& k : kept)
      if (SameText(k.name, name)) param->Restore(k.type, k.bound, k.value);
  }
  EndUpdate();
}
