#pragma once
// The Fields tab of the database manager: the fields of the dataset chosen
// in the manager's list, and which of them the dataset stores. A dataset
// has either default fields (made from its field definitions at each open,
// none stored) or persistent fields (owned by the dataset's owner and
// stored with it). The first edit of any field makes every listed field
// persistent. The tab hides fields (offering them again under "Add
// field"), goes back to default fields, edits a field's display label,
// format and precision, adds lookup fields and sets their link; its fourth
// sub-tab holds the drag type of fields dropped on a report.
//
// Viewing changes nothing: filling the controls for a field runs none of
// their handlers, and when the dataset's field definitions cannot be read
// the persistent fields stay as they are and the user is told.
#include <functional>
#include <string>

#include "platform/classes/component.h"

class TButton;
class TComboBox;
class TDataSet;
class TEdit;
class TField;
class TfrmDbManager;
class TListBox;
class TPageControl;
class TRadioGroup;
class TSpinEdit;
class TTabSheet;

class TFieldsPage : public TComponent {
  FOLIAN_CLASS(TFieldsPage, TComponent)

 public:
  explicit TFieldsPage(TComponent* owner) : TComponent(owner) {}

  // Builds the tab's controls on the manager's Fields sheet.
  void Build(TfrmDbManager& manager);
  // The string-table texts of the tab.
  void SetTexts();

  // Lists the dataset's fields; null empties the tab.
  void ShowFields(TDataSet* dataSet);
  TDataSet* FieldsDataSet() const { return fieldsDataSet_; }
  // The persistent field of the selected entry; null for none or a
  // default field.
  TField* CurrentField() const { return currentField_; }
  // Turns every listed default field into a persistent field.
  void MakeFieldsPersistent();

  // The handlers of the controls.
  void FieldsClick();
  void HideClick();
  void LookUpClick();
  void DefaultClick();
  void HiddenFieldsDblClick();
  void FieldSettingsChange();

  // The controls, by their names.
  TListBox* Fields() const;
  TButton* HideButton() const;
  TButton* LookUpButton() const;
  TButton* DefaultButton() const;
  TPageControl* FieldSettings() const;
  TTabSheet* SettingsPage() const;
  TTabSheet* LinkPage() const;
  TTabSheet* NewFieldsPage() const;
  TTabSheet* DragDropPage() const;
  TEdit* DisplayLabelEdit() const;
  TEdit* DisplayFormatEdit() const;
  TSpinEdit* PrecisionEdit() const;
  TComboBox* KeyFieldsBox() const;
  TComboBox* LookUpDataSetsBox() const;
  TComboBox* LookUpKeysBox() const;
  TComboBox* ResultFieldBox() const;
  TListBox* HiddenFields() const;
  TRadioGroup* DragType() const;

  void Notification(TComponent* component, TOperation operation) override;

 private:
  TfrmDbManager& Manager() const { return *manager_; }
  void SetFieldsDataSet(TDataSet* dataSet);
  // Reads the field definitions; false (and the user told) when they
  // cannot be read. `persistent`: the dataset has persistent fields;
  // `opened`: its open worked.
  bool ReadFieldDefs(bool persistent, bool opened);
  void ListPersistentFields(bool defsRead);
  void AddEntry(const std::string& name, TField* field);
  void ClearEntries();
  // Removes the entry and frees its field; true when it was a lookup field.
  bool FreeEntry(int index);
  void UpdateButtons();
  void ShowFieldSettings();
  // Runs a settings edit's change: persistent first when a default field
  // is selected, then `apply` with the selected field.
  void SettingsChanged(bool needsText, const std::function<void(TField&)>& apply);
  void FillLookupLink();
  void FillLookupFieldLists();
  void AssignUniqueName(TComponent* component);
  void LinkChosen(const std::function<void(TField&, TComboBox&)>& apply, TComboBox& box);

  TfrmDbManager* manager_ = nullptr;
  TDataSet* fieldsDataSet_ = nullptr;
  TField* currentField_ = nullptr;
  bool filling_ = false;
};
