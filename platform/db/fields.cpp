/*
 * Implements the field, which holds no record data of its own but reads the current record through
 * its dataset, and the ordered list of fields a dataset keeps. Every typed getter here goes
 * through Value, which returns either the cell at the bound column or, for a lookup field, a
 * result found in another dataset and cached by key. Field and dataset point at each other, so
 * joining, leaving and destruction must update both sides. Changes to that link or to the field
 * name are refused while the dataset is open.
 */
#include "platform/db/fields.h"

#include <algorithm>

#include "platform/db/cell_convert.h"
#include "platform/db/dataset.h"
#include "platform/db/field_list.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/string_utils.h"

using folian::db::Cell;
using folian::db::SplitFieldList;

TField::TField(TComponent* owner) : TComponent(owner) {}

TField::~TField() { LeaveDataSet(); }

// Leaves the dataset while the object is still whole. The destructor calls LeaveDataSet again,
// which then finds dataSet_ null and does nothing.
void TField::BeforeDestruction() {
  LeaveDataSet();
  TComponent::BeforeDestruction();
}

void TField::LeaveDataSet() {
  if (dataSet_) dataSet_->RemoveField(this);
  dataSet_ = nullptr;
}

// The Stored conditions keep defaults out of the stream: an alignment or width equal to the
// class's default is not written, even if it was set explicitly.
void TField::DefineClass(TPropertyBuilder<TField>& p) {
  p.Property("Alignment", &TField::Alignment, &TField::SetAlignment)
      .Stored([](const TField& f) { return f.alignment_.has_value() && *f.alignment_ != f.DefaultAlignment(); });
  p.Property("DisplayLabel", &TField::DisplayLabel, &TField::SetDisplayLabel)
      .Stored([](const TField& f) { return !f.displayLabel_.empty(); });
  p.Property("DisplayWidth", &TField::DisplayWidth, &TField::SetDisplayWidth)
      .Stored([](const TField& f) { return f.displayWidth_ >= 0 && f.displayWidth_ != f.DefaultWidth(); });
  p.Property("EditMask", &TField::EditMask, &TField::SetEditMask).Default("");
  p.Property("FieldKind", &TField::FieldKind, &TField::SetFieldKind).Default(fkData);
  p.Property("FieldName", &TField::FieldName, &TField::SetFieldName).Default("");
  p.Property("KeyFields", &TField::KeyFields, &TField::SetKeyFields).Default("");
  p.Property("LookupDataSet", &TField::LookupDataSet, &TField::SetLookupDataSet);
  p.Property("LookupKeyFields", &TField::LookupKeyFields, &TField::SetLookupKeyFields).Default("");
  p.Property("LookupResultField", &TField::LookupResultField, &TField::SetLookupResultField).Default("");
  p.Property("Required", &TField::Required, &TField::SetRequired).Default(false);
  p.Property("Visible", &TField::Visible, &TField::SetVisible).Default(true);
}

void TField::SetDataSet(TDataSet* dataSet) {
  if (dataSet == dataSet_) return;
  // Both the dataset being left and the one being joined must be closed, since either field list
  // would change.
  if ((dataSet_ && dataSet_->Active()) || (dataSet && dataSet->Active()))
    throw EDatabaseError("Cannot perform this operation on an open dataset");
  if (dataSet_) dataSet_->RemoveField(this);
  dataSet_ = dataSet;
  if (dataSet_) dataSet_->AddField(this);
}

void TField::SetFieldName(const std::string& name) {
  if (dataSet_ && dataSet_->Active()) throw EDatabaseError("Cannot perform this operation on an open dataset");
  fieldName_ = name;
}

int TField::Index() const { return dataSet_ ? dataSet_->Fields().IndexOf(this) : -1; }

void TField::SetIndex(int index) {
  if (!dataSet_) return;
  TFields& fields = dataSet_->Fields();
  // The index is clamped to the list, so with three fields an index of 10 moves this one to
  // position 2.
  fields.Move(fields.IndexOf(this), std::clamp(index, 0, fields.Count() - 1));
}

void TField::SetLookupDataSet(TDataSet* dataSet) {
  if (dataSet == lookupDataSet_) return;
  // The free notification follows the pointer, so that Notification can clear lookupDataSet_ when
  // that dataset is destroyed. The cache is dropped because its result came from the previous
  // dataset.
  if (lookupDataSet_) lookupDataSet_->RemoveFreeNotification(this);
  lookupDataSet_ = dataSet;
  if (lookupDataSet_) lookupDataSet_->FreeNotification(this);
  ResetLookup();
}

void TField::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == opRemove && component == lookupDataSet_) {
    lookupDataSet_ = nullptr;
    ResetLookup();
  }
}

TComponent* TField::GetParentComponent() const { return dataSet_; }

void TField::SetParentComponent(TComponent* parent) {
  // A parent that is not a dataset, or is null, leaves the field where it is.
  if (auto* dataSet = dynamic_cast<TDataSet*>(parent)) SetDataSet(dataSet);
}

// Returns a reference, so the null case needs a static cell that outlives the call. For a lookup
// field the reference is to the cache, whose content changes with the next lookup.
const Cell& TField::Value() const {
  static const Cell kNull;
  if (!dataSet_ || !dataSet_->Active())
    throw EDatabaseError("Cannot read field '" + fieldName_ + "': the dataset is closed");
  if (fieldKind_ == fkLookup) return LookupValue();
  // An unbound field reads as null rather than raising.
  if (fieldNo_ <= 0) return kNull;
  const Cell* cell = dataSet_->CurrentCell(fieldNo_);
  return cell ? *cell : kNull;
}

// Collects the key values from this dataset's current record and looks them up in the other one. A
// closed or absent lookup dataset, an empty key list or no match gives null.
const Cell& TField::LookupValue() const {
  static const Cell kNull;
  if (!lookupDataSet_ || !lookupDataSet_->Active()) return kNull;
  std::vector<Cell> key;
  for (const std::string& name : SplitFieldList(keyFields_)) {
    TField* keyField = dataSet_->FieldByName(name);
    // Reading its own value as a key would recurse without end. Only the direct case is caught
    // here.
    if (keyField == this) throw EDatabaseError("A lookup field cannot be its own key: " + fieldName_);
    key.push_back(keyField->Value());
  }
  if (key.empty()) return kNull;
  // The lookup runs again only when the key differs from the cached one, so repeated reads of one
  // record cost a single lookup. ResetLookup empties lookupKey_, which forces a fresh one.
  if (!lookupKey_ || *lookupKey_ != key) {
    lookupResult_ = lookupDataSet_->Lookup(lookupKeyFields_, key, lookupResultField_).value_or(Cell());
    // The key is stored after the lookup succeeds; if Lookup raises, the old key stays paired with
    // the old result.
    lookupKey_ = std::move(key);
  }
  return lookupResult_;
}

std::string TField::GetAsString() const { return folian::db::CellAsString(Value()); }

Integer TField::GetAsInteger() const {
  // Converts in 64 bits first, so that 3000000000 raises ERangeError instead of being cut to a
  // wrong 32-bit value.
  const Int64 value = folian::db::CellAsInt64(Value());
  if (value < INT32_MIN || value > INT32_MAX) throw ERangeError("Value of field '" + fieldName_ + "' is out of range");
  return static_cast<Integer>(value);
}

Extended TField::GetAsFloat() const { return folian::db::CellAsFloat(Value()); }
bool TField::GetAsBoolean() const { return folian::db::CellAsBoolean(Value()); }
TDateTime TField::GetAsDateTime() const { return folian::db::CellAsDateTime(Value()); }

void TField::AccessError(const char* typeName) const {
  throw EDatabaseError("Cannot access field '" + fieldName_ + "' as type " + typeName);
}

// ---------------------------------------------------------------------------

TField* TFields::Fields(int index) const {
  if (index < 0 || index >= Count()) throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return fields_[static_cast<std::size_t>(index)];
}

// Ignores case and returns the first match in list order, or null if there is none.
TField* TFields::FindField(std::string_view name) const {
  for (TField* field : fields_)
    if (SameText(field->FieldName(), name)) return field;
  return nullptr;
}

int TFields::IndexOf(const TField* field) const {
  auto it = std::find(fields_.begin(), fields_.end(), field);
  return it == fields_.end() ? -1 : static_cast<int>(it - fields_.begin());
}

// Does nothing when the field is not in the list.
void TFields::Remove(TField* field) { std::erase(fields_, field); }

void TFields::Move(int from, int to) {
  if (from < 0 || from >= Count() || to < 0 || to >= Count() || from == to) return;
  TField* field = fields_[static_cast<std::size_t>(from)];
  fields_.erase(fields_.begin() + from);
  // The position counts after the removal, so the field ends up exactly at `to`: moving 0 to 2 in
  // A, B, C gives B, C, A.
  fields_.insert(fields_.begin() + to, field);
}
