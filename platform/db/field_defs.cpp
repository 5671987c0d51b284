/*
 * Keeps the column definitions of a dataset and turns them into fields. Update asks the dataset to
 * fill the list, Add appends one definition at a time, and CreateField later builds a field of the
 * matching class from a definition.
 */
#include "platform/db/field_defs.h"

#include "platform/db/dataset.h"
#include "platform/db/fields_numeric.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

TField* TFieldDef::CreateField(TComponent* owner) const {
  TField* field = CreateFieldOfType(dataType_, owner);
  try {
    field->SetFieldName(name_);
    // Size is passed on only for these four types; the others keep what their class set.
    if (dataType_ == ftString || dataType_ == ftBCD || dataType_ == ftBytes || dataType_ == ftVarBytes)
      field->SetSize(size_);
    if (auto* bcd = dynamic_cast<TBCDField*>(field)) bcd->SetPrecision(precision_);
    field->SetRequired(required_);
    // Joining the dataset comes last, so the name, size and precision are in place before the
    // field enters the list. It raises if the dataset is open, and the handler then frees the
    // field.
    field->SetDataSet(dataSet_);
  } catch (...) {
    field->Free();
    throw;
  }
  return field;
}

TFieldDef& TFieldDefs::Items(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return *items_[static_cast<std::size_t>(index)];
}

int TFieldDefs::IndexOf(std::string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(items_[static_cast<std::size_t>(i)]->Name(), name)) return i;
  return -1;
}

TFieldDef* TFieldDefs::FindDef(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)].get();
}

TFieldDef& TFieldDefs::Find(std::string_view name) const {
  if (TFieldDef* def = FindDef(name)) return *def;
  throw EDatabaseError("Field '" + std::string(name) + "' not found");
}

void TFieldDefs::Update() { dataSet_->UpdateFieldDefs(); }

void TFieldDefs::Clear() {
  items_.clear();
  updated_ = false;
}

TFieldDef& TFieldDefs::Add(const std::string& name, TFieldType type, int size, int precision, bool required) {
  // Count() is read before the new item is stored, so the first definition gets field number 1.
  items_.push_back(std::make_unique<TFieldDef>(dataSet_, name, type, size, precision, required, Count() + 1));
  return *items_.back();
}
