#pragma once
// TField, the base of every field class, and TFields, a dataset's field
// list. A field reads the current record of its dataset; default fields
// are made and owned by the dataset when it opens, persistent fields are
// components of the dataset's owner, streamed inside the dataset's block.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/classes/alignment.h"
#include "platform/classes/component.h"
#include "platform/db/db_cell.h"
#include "platform/db/field_type.h"

class TDataSet;
class TStream;

FOLIAN_ENUM(TFieldKind, fkData, fkCalculated, fkLookup);

class TField : public TComponent {
  FOLIAN_CLASS(TField, TComponent)

 public:
  explicit TField(TComponent* owner);
  ~TField() override;
  static void DefineClass(TPropertyBuilder<TField>& p);

  TDataSet* DataSet() const { return dataSet_; }
  // Joins the dataset's field list (at its end); raises EDatabaseError
  // while the dataset is open.
  void SetDataSet(TDataSet* dataSet);
  const std::string& FieldName() const { return fieldName_; }
  void SetFieldName(const std::string& name);
  TFieldType DataType() const { return dataType_; }
  // True for the blob fields (memos, pictures, binary data).
  virtual bool IsBlob() const { return false; }
  // 1-based column in the dataset's records; 0 for lookup fields.
  int FieldNo() const { return fieldNo_; }
  // Position in the dataset's field list.
  int Index() const;
  void SetIndex(int index);

  std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
  void SetDisplayLabel(const std::string& label) { displayLabel_ = label; }
  int DisplayWidth() const { return displayWidth_ >= 0 ? displayWidth_ : DefaultWidth(); }
  void SetDisplayWidth(int width) { displayWidth_ = width; }
  TAlignment Alignment() const { return alignment_.value_or(DefaultAlignment()); }
  void SetAlignment(TAlignment alignment) { alignment_ = alignment; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  const std::string& EditMask() const { return editMask_; }
  void SetEditMask(const std::string& mask) { editMask_ = mask; }
  bool Required() const { return required_; }
  void SetRequired(bool required) { required_ = required; }
  int Size() const { return size_; }
  virtual void SetSize(int size) { size_ = size; }

  TFieldKind FieldKind() const { return fieldKind_; }
  void SetFieldKind(TFieldKind kind) { fieldKind_ = kind; }
  bool Lookup() const { return fieldKind_ == fkLookup; }
  void SetLookup(bool lookup) { fieldKind_ = lookup ? fkLookup : fkData; }
  const std::string& KeyFields() const { return keyFields_; }
  void SetKeyFields(const std::string& fields) { keyFields_ = fields; }
  TDataSet* LookupDataSet() const { return lookupDataSet_; }
  void SetLookupDataSet(TDataSet* dataSet);
  const std::string& LookupKeyFields() const { return lookupKeyFields_; }
  void SetLookupKeyFields(const std::string& fields) { lookupKeyFields_ = fields; }
  const std::string& LookupResultField() const { return lookupResultField_; }
  void SetLookupResultField(const std::string& field) { lookupResultField_ = field; }

  // Values of the current record. Reading a field of a closed dataset
  // raises EDatabaseError; conversions that fail raise EConvertError.
  bool IsNull() const { return Value().IsNull(); }
  std::string AsString() const { return GetAsString(); }
  Integer AsInteger() const { return GetAsInteger(); }
  Extended AsFloat() const { return GetAsFloat(); }
  bool AsBoolean() const { return GetAsBoolean(); }
  TDateTime AsDateTime() const { return GetAsDateTime(); }
  // The text for showing; DisplayFormat applies where the class has one.
  std::string DisplayText() const { return IsNull() ? NullText() : GetText(true); }
  // The text for editing.
  std::string Text() const { return IsNull() ? std::string() : GetText(false); }
  // The value as the database gave it (for a lookup field: the looked-up
  // value).
  const folian::db::Cell& Value() const;

  // Leaves the dataset without the open-dataset check (the dataset goes).
  void SetDataSetUnchecked(TDataSet* dataSet) { dataSet_ = dataSet; }
  // Called by the dataset when it binds or releases its fields.
  void Bind(int fieldNo) { fieldNo_ = fieldNo; }
  // Clears the lookup cache (the lookup dataset moved or reopened).
  void ResetLookup() { lookupKey_.reset(); }

  void Notification(TComponent* component, TOperation operation) override;
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void BeforeDestruction() override;

 protected:
  void SetDataType(TFieldType type) { dataType_ = type; }
  virtual std::string GetAsString() const;
  virtual Integer GetAsInteger() const;
  virtual Extended GetAsFloat() const;
  virtual bool GetAsBoolean() const;
  virtual TDateTime GetAsDateTime() const;
  virtual std::string GetText(bool display) const { return GetAsString(); }
  virtual std::string NullText() const { return {}; }
  virtual int DefaultWidth() const { return 10; }
  virtual TAlignment DefaultAlignment() const { return taLeftJustify; }
  [[noreturn]] void AccessError(const char* typeName) const;

 private:
  const folian::db::Cell& LookupValue() const;
  void LeaveDataSet();

  TDataSet* dataSet_ = nullptr;
  std::string fieldName_;
  TFieldType dataType_ = ftUnknown;
  int fieldNo_ = 0;
  std::string displayLabel_;
  int displayWidth_ = -1;
  std::optional<TAlignment> alignment_;
  bool visible_ = true;
  bool required_ = false;
  std::string editMask_;
  int size_ = 0;
  TFieldKind fieldKind_ = fkData;
  std::string keyFields_;
  TDataSet* lookupDataSet_ = nullptr;
  std::string lookupKeyFields_;
  std::string lookupResultField_;
  mutable std::optional<std::vector<folian::db::Cell>> lookupKey_;
  mutable folian::db::Cell lookupResult_;
};

// A dataset's fields in order; does not own them.
class TFields {
 public:
  int Count() const { return static_cast<int>(fields_.size()); }
  // Raises EListError "List index out of bounds (<index>)".
  TField* Fields(int index) const;
  TField* operator[](int index) const { return Fields(index); }
  TField* FindField(std::string_view name) const;
  int IndexOf(const TField* field) const;
  void Add(TField* field) { fields_.push_back(field); }
  void Remove(TField* field);
  void Move(int from, int to);

 private:
  std::vector<TField*> fields_;
};

// The field class for a field type (ftUnknown raises EDatabaseError).
TClass FieldClassOf(TFieldType type);
// A new field of the class for `type`, owned by `owner`.
TField* CreateFieldOfType(TFieldType type, TComponent* owner);
