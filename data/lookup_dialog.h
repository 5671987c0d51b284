#pragma once
// TfrmLookUp: asks for the name, type and size of a new lookup field of
// one dataset. OK is enabled only for a name that is neither a field nor a
// field definition of the dataset; the type is chosen only then, and the
// size only for the types that have one (at least 1 there). The caller
// makes it, sets DataSet, calls Execute and frees it.
#include <string>

#include "platform/controls/form.h"
#include "platform/db/field_type.h"

class TButton;
class TComboBox;
class TDataSet;
class TEdit;
class TSpinEdit;

class TfrmLookUp : public TForm {
  FOLIAN_CLASS(TfrmLookUp, TForm)

 public:
  explicit TfrmLookUp(TComponent* owner) : TForm(owner) {}

  TDataSet* DataSet = nullptr;
  TFieldType FieldType = ftString;

  // Validates, then shows the dialog modally (through the dialog hook);
  // true on OK.
  bool Execute();
  std::string FieldName() const;
  // The size box's value; 0 while the box is disabled (the type has none).
  int FieldSize() const;

  // The controls, by their names.
  TEdit* NameEdit() const;
  TComboBox* TypeBox() const;
  TSpinEdit* SizeEdit() const;
  TButton* OkButton() const;

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void TypeChosen();
  void Validate();
  bool NameIsFree(const std::string& name) const;
};
