/*
 * Turns a field name in an expression into an element that reads that field from its dataset.
 * NewDataFieldElement does the search once, when the expression is compiled, and the element then
 * keeps the dataset, the field and the field's index. Each evaluation picks the current field
 * object and lets its data type decide the kind of the result.
 */
#include "engine/expressions/ev_data_field.h"

#include "platform/db/dataset.h"
#include "platform/db/fields.h"
#include "platform/rtl/string_utils.h"

namespace {

enum class FieldReading { String, Integer, Double, Boolean, DisplayText, Unsupported };

// Descendant classes carry their own type (an autoincrement field is an
// integer field), so the type tells the reading.
FieldReading ReadingOf(TFieldType type) {
  switch (type) {
    case ftString: return FieldReading::String;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc: return FieldReading::Integer;
    case ftFloat:
    case ftCurrency:
    case ftBCD: return FieldReading::Double;
    case ftBoolean: return FieldReading::Boolean;
    case ftDate:
    case ftTime:
    case ftDateTime: return FieldReading::DisplayText;
    default: return FieldReading::Unsupported;
  }
}

// `owner` is meaningful only when a field is returned; a qualified name sets it even if the
// dataset lacks the field. The name splits at its first dot, so "Orders.Ship.City" looks for the
// field "Ship.City" in the dataset ORDERS.
TField* FindInDataSets(const std::vector<TDataSet*>& dataSets, const std::string& name, TDataSet*& owner) {
  const auto dot = name.find('.');
  if (dot != std::string::npos) {
    const std::string dataSetName = UpperCase(name.substr(0, dot));
    for (TDataSet* dataSet : dataSets) {
      if (!dataSet || UpperCase(dataSet->Name()) != dataSetName) continue;
      owner = dataSet;
      return dataSet->FindField(name.substr(dot + 1));
    }
    // A qualified name whose dataset is not listed fails here and is not retried as a plain field
    // name.
    return nullptr;
  }
  for (TDataSet* dataSet : dataSets) {
    if (!dataSet) continue;
    if (TField* field = dataSet->FindField(name)) {
      owner = dataSet;
      return field;
    }
  }
  return nullptr;
}

}  // namespace

// Reads `dataSet` at once, so it must not be null. The pointers are kept without ownership, so the
// dataset has to outlive the element.
TQREvElementDataField::TQREvElementDataField(TDataSet* dataSet, int fieldIndex, TField* field)
    : dataSet_(dataSet), fieldIndex_(fieldIndex), field_(field), byIndex_(dataSet->DefaultFields()) {}

void TQREvElementDataField::Value(TQRFiFo& fifo, TQREvResult& result) {
  TField* field = field_;
  // The stored pointer is used only if the dataset had no default fields at construction and has
  // none now. Either condition alone means that the field object may have been replaced since.
  if (byIndex_ || dataSet_->DefaultFields()) {
    if (fieldIndex_ >= dataSet_->FieldCount()) return void(result = EvError());
    field = dataSet_->Fields()[fieldIndex_];
  }
  switch (ReadingOf(field->DataType())) {
    case FieldReading::String: result = EvString(field->AsString()); return;
    case FieldReading::Integer: result = EvInteger(field->AsInteger()); return;
    case FieldReading::Double: result = EvDouble(static_cast<double>(field->AsFloat())); return;
    case FieldReading::Boolean: result = EvBoolean(field->AsBoolean()); return;
    case FieldReading::DisplayText: result = EvString(field->DisplayText()); return;
    case FieldReading::Unsupported: result = EvError(); return;
  }
}

std::unique_ptr<TQREvElement> NewDataFieldElement(const std::vector<TDataSet*>& dataSets, const std::string& name) {
  TDataSet* owner = nullptr;
  TField* field = FindInDataSets(dataSets, name, owner);
  if (!field) return std::make_unique<TQREvElementError>();
  return std::make_unique<TQREvElementDataField>(owner, field->Index(), field);
}
