/*
 * Lists a dataset's fields and turns the user's edits into changes of the field objects.
 * ShowFields opens the dataset, tells persistent from default fields and fills the list, where an
 * entry's object is its persistent field or null for a default one. FieldsClick takes the current
 * field from the selected entry and shows its settings. The edit handlers pass through
 * SettingsChanged or LinkChosen, which do nothing while filling_ is set. Work that needs real
 * field objects calls MakeFieldsPersistent first. Build must run before the other methods that
 * touch controls, because these are looked up through the manager it stores.
 */
#include "data/fields_page.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/db_manager.h"
#include "data/dialog_parts.h"
#include "data/lookup_dialog.h"
#include "designer/base/fol_designer_base.h"
#include "designer/texts/control_texts.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/group_box.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/controls/panels.h"
#include "platform/controls/spin_edit.h"
#include "platform/db/data_source.h"
#include "platform/db/dataset.h"
#include "platform/db/fields_numeric.h"
#include "platform/rtl/exceptions.h"
#include "platform/rtl/flag_scope.h"
#include "platform/rtl/string_list.h"

namespace {

using folian_data::AlignedPanel;

void FieldList(TListBox& list) {
  list.SetAlign(alLeft);
  list.SetIntegralHeight(true);
}
void SubPages(TPageControl& pages) { pages.SetAlign(alClient); }
// Two characters are enough for the largest value, 50.
void PrecisionSpin(TSpinEdit& edit) {
  edit.SetMinValue(0);
  edit.SetMaxValue(50);
  edit.SetMaxLength(2);
}
void HiddenList(TListBox& list) {
  list.SetAlign(alClient);
  list.SetSorted(true);
}
// The order of the items is the order of TDragType in field_drop.cpp, which uses the item index as
// its value. The first item is preselected, so there is a valid type from the start.
void DragTypes(TRadioGroup& group) {
  group.SetColumns(2);
  for (const char* item : {"No caption", "Top band caption", "Left side caption", "Top caption"})
    group.Items()->Add(item);
  group.SetItemIndex(0);
}

// The name in a row is the key by which the accessors below find the control, so renaming one
// means changing both. A parent stands before its children, and pnlFields has no row here, so it
// must exist before Build runs. A doubled ampersand in a caption shows as a single one.
constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TListBox, FieldList>, "Fields", "pnlFields", 0, 0, 171, 223, nullptr, ""},
    {LayoutClass<TPanel, AlignedPanel<alClient>>, "pnlFieldEdit", "pnlFields", 171, 0, 94, 223, "", ""},
    {LayoutClass<TPanel, AlignedPanel<alTop>>, "pnlFieldButtons", "pnlFieldEdit", 0, 0, 94, 90, "", ""},
    {LayoutClass<TButton>, "btnHide", "pnlFieldButtons", 4, 4, 90, 25, "&Hide", ""},
    {LayoutClass<TButton>, "btnLookUp", "pnlFieldButtons", 4, 32, 90, 25, "&Add Lookup", ""},
    {LayoutClass<TButton>, "btnDefault", "pnlFieldButtons", 4, 60, 90, 25, "&Default", ""},
    {LayoutClass<TPageControl, SubPages>, "FieldSettings", "pnlFieldEdit", 0, 90, 94, 133, nullptr, ""},
    {LayoutClass<TTabSheet>, "Settings", "FieldSettings", 4, 24, 86, 105, "Settings", ""},
    {LayoutClass<TLabel>, "lblDisplayLabel", "Settings", 4, 4, 120, 13, "Display label", ""},
    {LayoutClass<TEdit>, "edDisplayLabel", "Settings", 4, 20, 160, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lblDisplay", "Settings", 4, 46, 120, 13, "Display format", ""},
    {LayoutClass<TEdit>, "edDisplay", "Settings", 4, 62, 160, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lblPrecision", "Settings", 4, 88, 120, 13, "Precision", ""},
    {LayoutClass<TSpinEdit, PrecisionSpin>, "edPrecision", "Settings", 4, 104, 49, 22, nullptr, ""},
    {LayoutClass<TTabSheet>, "Link", "FieldSettings", 4, 24, 86, 105, "Lookup link", ""},
    {LayoutClass<TLabel>, "lblKeyFields", "Link", 4, 4, 120, 13, "&Keyfields", ""},
    {LayoutClass<TComboBox, DropDownList>, "KeyFields", "Link", 4, 18, 160, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lblLookUpDataSets", "Link", 4, 42, 120, 13, "D&ataset", ""},
    {LayoutClass<TComboBox, DropDownList>, "LookUpDataSets", "Link", 4, 56, 160, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lblLookUpKeys", "Link", 4, 80, 120, 13, "Look&up key", ""},
    {LayoutClass<TComboBox, DropDownList>, "LookUpKeys", "Link", 4, 94, 160, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lblResultField", "Link", 4, 118, 120, 13, "&Result field", ""},
    {LayoutClass<TComboBox, DropDownList>, "ResultField", "Link", 4, 132, 160, 21, nullptr, ""},
    {LayoutClass<TTabSheet>, "NewFields", "FieldSettings", 4, 24, 86, 105, "Add field", ""},
    {LayoutClass<TListBox, HiddenList>, "HiddenFields", "NewFields", 0, 0, 86, 105, nullptr, ""},
    {LayoutClass<TTabSheet>, "DragDrop", "FieldSettings", 4, 24, 86, 105, "Drag && Drop", ""},
    {LayoutClass<TRadioGroup, DragTypes>, "rgDragType", "DragDrop", 4, 4, 220, 70, "Drag && Drop type", ""},
    {LayoutClass<TLabel>, "lblDragNote", "DragDrop", 4, 80, 200, 13, "Drag && drop fields to the report.", ""},
};

// Caption N and hint N + 1.
struct TextRow {
  const char* control;
  int text;
};
// Each number also claims the next one: btnHide takes 32286 for its caption and 32287 for its
// hint.
constexpr TextRow kCaptionHints[] = {
    {"btnHide", 32286},       {"btnLookUp", 32288},      {"btnDefault", 32290},   {"lblDisplayLabel", 32301},
    {"lblDisplay", 32303},    {"lblPrecision", 32305},   {"lblKeyFields", 32307}, {"lblLookUpDataSets", 32309},
    {"lblLookUpKeys", 32311}, {"lblResultField", 32313},
};
// These numbers follow each other without a gap for hints, so SetTexts sets only captions from
// them.
constexpr TextRow kCaptions[] = {{"Settings", 32292}, {"Link", 32293}, {"NewFields", 32294}};
constexpr int kHiddenFieldsHint = 32315;

// The labels whose enabled state follows their control.
constexpr std::pair<const char*, const char*> kLabelled[] = {
    {"lblDisplayLabel", "edDisplayLabel"}, {"lblDisplay", "edDisplay"}, {"lblPrecision", "edPrecision"}};

// With nothing chosen the result is empty, and the link handlers then write an empty name to the
// field.
std::string ChosenText(const TComboBox& box) {
  return box.ItemIndex() >= 0 ? box.Items()->Strings(box.ItemIndex()) : std::string();
}

// A text that isn't in the list gives index -1, which leaves the box without a selection.
void SelectText(TComboBox& box, const std::string& text) { box.SetItemIndex(box.Items()->IndexOf(text)); }

}  // namespace

// The manager is stored first because the accessors used in the rest of the method go through it.
void TFieldsPage::Build(TfrmDbManager& manager) {
  manager_ = &manager;
  BuildLayout(manager, kLayout);
  for (const auto& [label, control] : kLabelled)
    LayoutControl<TLabel>(manager, label)->SetFocusControl(LayoutControl<TWinControl>(manager, control));
  Fields()->OnClick = [this](TObject*) { FieldsClick(); };
  HideButton()->OnClick = [this](TObject*) { HideClick(); };
  LookUpButton()->OnClick = [this](TObject*) { LookUpClick(); };
  DefaultButton()->OnClick = [this](TObject*) { DefaultClick(); };
  HiddenFields()->OnDblClick = [this](TObject*) { HiddenFieldsDblClick(); };
  FieldSettings()->OnChange = [this](TObject*) { FieldSettingsChange(); };
  // The text is copied before SettingsChanged runs, since that call may make the fields persistent
  // and refill this very edit. The true says that an empty label is no reason to do so.
  DisplayLabelEdit()->OnChange = [this](TObject*) {
    const std::string text = DisplayLabelEdit()->Text();
    SettingsChanged(true, [text](TField& field) { field.SetDisplayLabel(text); });
  };
  DisplayFormatEdit()->OnChange = [this](TObject*) {
    const std::string text = DisplayFormatEdit()->Text();
    SettingsChanged(false, [text](TField& field) {
      if (auto* numeric = ObjectAs<TNumericField>(&field)) numeric->SetDisplayFormat(text);
    });
  };
  PrecisionEdit()->OnChange = [this](TObject*) {
    const Integer precision = PrecisionEdit()->Value();
    // The precision reaches floating-point fields only; for other fields the change has no effect.
    SettingsChanged(false, [precision](TField& field) {
      if (auto* floating = ObjectAs<TFloatField>(&field)) floating->SetPrecision(precision);
    });
  };
  KeyFieldsBox()->OnChange = [this](TObject*) {
    LinkChosen([](TField& field, TComboBox& box) { field.SetKeyFields(ChosenText(box)); }, *KeyFieldsBox());
  };
  LookUpKeysBox()->OnChange = [this](TObject*) {
    LinkChosen([](TField& field, TComboBox& box) { field.SetLookupKeyFields(ChosenText(box)); }, *LookUpKeysBox());
  };
  ResultFieldBox()->OnChange = [this](TObject*) {
    LinkChosen([](TField& field, TComboBox& box) { field.SetLookupResultField(ChosenText(box)); }, *ResultFieldBox());
  };
  // The key and result lists show the fields of the lookup dataset, so they are filled again once
  // the field has its new dataset. No selection sets a null dataset and leaves both lists empty.
  LookUpDataSetsBox()->OnChange = [this](TObject*) {
    LinkChosen(
        [this](TField& field, TComboBox& box) {
          const Integer index = box.ItemIndex();
          field.SetLookupDataSet(index >= 0 ? static_cast<TDataSet*>(box.Items()->Objects(index)) : nullptr);
          FillLookupFieldLists();
        },
        *LookUpDataSetsBox());
  };
  FieldSettings()->SetActivePage(SettingsPage());
  // Puts the tab into its empty state: no entries, the hide button disabled, and the link and new
  // field tabs hidden.
  ShowFields(nullptr);
}

void TFieldsPage::SetTexts() {
  for (const TextRow& row : kCaptionHints)
    SetControlCaptionHint(LayoutControl<TControl>(Manager(), row.control), row.text);
  for (const TextRow& row : kCaptions) SetControlCaption(LayoutControl<TControl>(Manager(), row.control), row.text);
  SetControlHint(HiddenFields(), kHiddenFieldsHint);
}

// Each accessor looks its control up by name on every call and keeps no pointer, so the names and
// types here must agree with kLayout.
TListBox* TFieldsPage::Fields() const { return LayoutControl<TListBox>(Manager(), "Fields"); }
TButton* TFieldsPage::HideButton() const { return LayoutControl<TButton>(Manager(), "btnHide"); }
TButton* TFieldsPage::LookUpButton() const { return LayoutControl<TButton>(Manager(), "btnLookUp"); }
TButton* TFieldsPage::DefaultButton() const { return LayoutControl<TButton>(Manager(), "btnDefault"); }
TPageControl* TFieldsPage::FieldSettings() const { return LayoutControl<TPageControl>(Manager(), "FieldSettings"); }
TTabSheet* TFieldsPage::SettingsPage() const { return LayoutControl<TTabSheet>(Manager(), "Settings"); }
TTabSheet* TFieldsPage::LinkPage() const { return LayoutControl<TTabSheet>(Manager(), "Link"); }
TTabSheet* TFieldsPage::NewFieldsPage() const { return LayoutControl<TTabSheet>(Manager(), "NewFields"); }
TTabSheet* TFieldsPage::DragDropPage() const { return LayoutControl<TTabSheet>(Manager(), "DragDrop"); }
TEdit* TFieldsPage::DisplayLabelEdit() const { return LayoutControl<TEdit>(Manager(), "edDisplayLabel"); }
TEdit* TFieldsPage::DisplayFormatEdit() const { return LayoutControl<TEdit>(Manager(), "edDisplay"); }
TSpinEdit* TFieldsPage::PrecisionEdit() const { return LayoutControl<TSpinEdit>(Manager(), "edPrecision"); }
TComboBox* TFieldsPage::KeyFieldsBox() const { return LayoutControl<TComboBox>(Manager(), "KeyFields"); }
TComboBox* TFieldsPage::LookUpDataSetsBox() const { return LayoutControl<TComboBox>(Manager(), "LookUpDataSets"); }
TComboBox* TFieldsPage::LookUpKeysBox() const { return LayoutControl<TComboBox>(Manager(), "LookUpKeys"); }
TComboBox* TFieldsPage::ResultFieldBox() const { return LayoutControl<TComboBox>(Manager(), "ResultField"); }
TListBox* TFieldsPage::HiddenFields() const { return LayoutControl<TListBox>(Manager(), "HiddenFields"); }
TRadioGroup* TFieldsPage::DragType() const { return LayoutControl<TRadioGroup>(Manager(), "rgDragType"); }

// Keeps the list free of pointers to destroyed objects when a dataset or field is freed elsewhere.
// While the manager itself is being destroyed its controls are left alone, as they may already be
// gone.
void TFieldsPage::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation != opRemove || manager_ == nullptr || manager_->ComponentState().Contains(csDestroying)) return;
  if (component == fieldsDataSet_) {
    fieldsDataSet_ = nullptr;
    currentField_ = nullptr;
    ClearEntries();
    UpdateButtons();
  } else if (ObjectAs<TField>(component) != nullptr) {
    // The current field is cleared before the entry goes, so a later edit cannot reach the freed
    // object.
    if (component == currentField_) currentField_ = nullptr;
    const int index = Fields()->Items()->IndexOfObject(component);
    if (index >= 0) Fields()->Items()->Delete(index);
  }
}

// The free notification moves along with the pointer, so exactly one dataset is watched. The same
// dataset again returns early and stays registered, which DefaultClick relies on when it shows the
// list anew.
void TFieldsPage::SetFieldsDataSet(TDataSet* dataSet) {
  if (fieldsDataSet_ == dataSet) return;
  if (fieldsDataSet_ != nullptr) fieldsDataSet_->RemoveFreeNotification(this);
  fieldsDataSet_ = dataSet;
  if (fieldsDataSet_ != nullptr) fieldsDataSet_->FreeNotification(this);
}

// A null field marks the entry as a default field; a real one is watched so that Notification can
// remove its entry.
void TFieldsPage::AddEntry(const std::string& name, TField* field) {
  Fields()->Items()->AddObject(name, field);
  if (field != nullptr) field->FreeNotification(this);
}

// The notifications are withdrawn while the entries still hold the fields. currentField_ isn't
// touched, so a caller must clear it or run FieldsClick afterwards.
void TFieldsPage::ClearEntries() {
  TStrings* entries = Fields()->Items();
  for (int i = 0; i < entries->Count(); ++i)
    if (auto* field = static_cast<TField*>(entries->Objects(i))) field->RemoveFreeNotification(this);
  entries->Clear();
  HiddenFields()->Items()->Clear();
}

void TFieldsPage::ShowFields(TDataSet* dataSet) {
  ClearEntries();
  SetFieldsDataSet(dataSet);
  if (dataSet != nullptr) {
    // A failed open is reported but doesn't end the method: persistent fields exist without an
    // open dataset and are still listed.
    bool opened = true;
    try {
      dataSet->Open();
    } catch (const std::exception& error) {
      Application->ShowException(error);
      opened = false;
    }
    const bool persistent = !dataSet->DefaultFields() && dataSet->FieldCount() > 0;
    const bool defsRead = ReadFieldDefs(persistent, opened);
    if (persistent) {
      // ListPersistentFields may free fields, and a dataset's set of fields is not to change while
      // it is open.
      dataSet->Close();
      ListPersistentFields(defsRead);
    } else {
      // Default fields are gone once the dataset closes, so only their names are kept.
      for (int i = 0; i < dataSet->FieldCount(); ++i) AddEntry(dataSet->Fields()[i]->FieldName(), nullptr);
    }
    dataSet->Close();
  }
  if (Fields()->Items()->Count() > 0) Fields()->SetItemIndex(0);
  UpdateButtons();
  // Setting ItemIndex in code raises no click, so the handler is called directly to update the
  // current field and its settings.
  FieldsClick();
}

// A false result makes ListPersistentFields keep every field and offer no hidden ones, because
// without definitions nothing can be compared.
bool TFieldsPage::ReadFieldDefs(bool persistent, bool opened) {
  try {
    fieldsDataSet_->FieldDefs().Update();
    return true;
  } catch (const std::exception& error) {
    // Persistent fields are kept, and the user hears so; else the failed
    // open has said it already.
    if (persistent) {
      Application->ShowException(EDatabaseError("The fields of " + fieldsDataSet_->Name() +
                                                " stay as they are: their definitions cannot be read (" + error.what() +
                                                ")"));
    } else if (opened) {
      Application->ShowException(error);
    }
    return false;
  }
}

// Compares the persistent fields with the definitions. With fields A, B and lookup L and
// definitions A and C, the list shows A and L, B is freed, and C goes to the hidden fields. A
// lookup field has no definition of its own, so it is kept without one.
void TFieldsPage::ListPersistentFields(bool defsRead) {
  TFieldDefs& defs = fieldsDataSet_->FieldDefs();
  // Last to first, each entry at the top: the list ends in field order.
  std::vector<TField*> listed;
  // Freeing a field takes it out of the dataset and shifts those behind it; counting down leaves
  // the indexes still to come valid.
  for (int i = fieldsDataSet_->FieldCount() - 1; i >= 0; --i) {
    TField* field = fieldsDataSet_->Fields()[i];
    if (!defsRead || field->Lookup() || defs.FindDef(field->FieldName()) != nullptr) {
      listed.insert(listed.begin(), field);
    } else {
      field->Free();
    }
  }
  for (TField* field : listed) AddEntry(field->FieldName(), field);
  if (!defsRead) return;
  // A definition without a field is what the tab treats as a hidden field.
  for (int i = 0; i < defs.Count(); ++i)
    if (fieldsDataSet_->FindField(defs[i].Name()) == nullptr) HiddenFields()->Items()->Add(defs[i].Name());
}

void TFieldsPage::UpdateButtons() {
  HideButton()->SetEnabled(Fields()->Items()->Count() > 0);
  LookUpButton()->SetEnabled(true);
  const bool hidden = HiddenFields()->Items()->Count() > 0;
  // The page is left before its tab disappears, so the active page is never one the user cannot
  // see.
  if (!hidden && FieldSettings()->ActivePage() == NewFieldsPage()) FieldSettings()->SetActivePage(SettingsPage());
  NewFieldsPage()->SetTabVisible(hidden);
}

void TFieldsPage::FieldsClick() {
  const Integer index = Fields()->ItemIndex();
  // Null stands for two cases, no selection and a default field; SettingsChanged treats them
  // alike.
  currentField_ = index >= 0 ? static_cast<TField*>(Fields()->Items()->Objects(index)) : nullptr;
  ShowFieldSettings();
}

void TFieldsPage::ShowFieldSettings() {
  // Showing a field is no change to it.
  const TFlagScope filling(filling_);
  // Starts from the state of a default field, with format, precision and link off, and then turns
  // on what the field's class supports. Without this reset the controls would keep the state of
  // the field shown before.
  DisplayFormatEdit()->SetEnabled(false);
  PrecisionEdit()->SetEnabled(false);
  LinkPage()->SetTabVisible(false);
  DisplayFormatEdit()->SetText("");
  PrecisionEdit()->SetValue(0);
  if (TField* field = currentField_) {
    DisplayLabelEdit()->SetText(field->DisplayLabel());
    if (auto* numeric = ObjectAs<TNumericField>(field)) {
      DisplayFormatEdit()->SetEnabled(true);
      DisplayFormatEdit()->SetText(numeric->DisplayFormat());
    }
    if (auto* floating = ObjectAs<TFloatField>(field)) {
      PrecisionEdit()->SetEnabled(true);
      PrecisionEdit()->SetValue(floating->Precision());
    }
    LinkPage()->SetTabVisible(field->Lookup());
    if (field->Lookup()) FillLookupLink();
  } else {
    DisplayLabelEdit()->SetText("");
  }
  if (!LinkPage()->TabVisible() && FieldSettings()->ActivePage() == LinkPage())
    FieldSettings()->SetActivePage(SettingsPage());
  // Runs last, when the enabled state of the edits is final.
  for (const auto& [label, control] : kLabelled)
    LayoutControl<TLabel>(Manager(), label)->SetEnabled(LayoutControl<TControl>(Manager(), control)->Enabled());
}

// Drops the leading letter of the class name and counts up until SetName accepts: a TStringField
// is tried as StringField, then StringField1, then StringField2. It relies on a taken name raising
// EComponentError.
void TFieldsPage::AssignUniqueName(TComponent* component) {
  const std::string base = component->ClassName().substr(1);
  for (int number = 0;; ++number) {
    try {
      component->SetName(number == 0 ? base : base + std::to_string(number));
      return;
    } catch (const EComponentError&) {
      // Taken: the next number.
    }
  }
}

// Afterwards each entry holds a field owned by the dataset's owner. An existing field with another
// owner is moved there, and a default entry gets a field made from its definition. Entries that
// are already right are passed over, so repeated calls make no duplicates.
void TFieldsPage::MakeFieldsPersistent() {
  if (fieldsDataSet_ == nullptr) return;
  Manager().PanelModified();
  TComponent* owner = fieldsDataSet_->Owner();
  TStrings* entries = Fields()->Items();
  for (int i = 0; i < entries->Count(); ++i) {
    if (auto* field = static_cast<TField*>(entries->Objects(i))) {
      if (field->Owner() != owner) owner->InsertComponent(field);
      continue;
    }
    TField* made = fieldsDataSet_->FieldDefs().Find(entries->Strings(i)).CreateField(owner);
    AssignUniqueName(made);
    // Registered by hand because the entry already exists and doesn't pass through AddEntry.
    made->FreeNotification(this);
    entries->PutObject(i, made);
  }
}

void TFieldsPage::SettingsChanged(bool needsText, const std::function<void(TField&)>& apply) {
  if (filling_) return;
  if (currentField_ == nullptr) {
    // Emptying the label of a default field must not make the whole list persistent.
    if (needsText && DisplayLabelEdit()->Text().empty()) return;
    // Keep what the user typed: showing the new field fills the edits.
    const std::string label = DisplayLabelEdit()->Text();
    const std::string format = DisplayFormatEdit()->Text();
    const Integer precision = PrecisionEdit()->Value();
    MakeFieldsPersistent();
    FieldsClick();
    // Putting the typed values back would run the change handlers again, so they are muted until
    // this block ends; the change itself is applied after it. Format and precision return only if
    // the new field's class enabled them.
    const TFlagScope filling(filling_);
    DisplayLabelEdit()->SetText(label);
    if (DisplayFormatEdit()->Enabled()) DisplayFormatEdit()->SetText(format);
    if (PrecisionEdit()->Enabled()) PrecisionEdit()->SetValue(precision);
  }
  // Still null when no entry is selected; the change is then dropped.
  if (currentField_ != nullptr) apply(*currentField_);
}

// The entry, the current field and the notification are all released before Free, so Notification
// has nothing left to do for this field. Whether it was a lookup field must be read while it still
// exists.
bool TFieldsPage::FreeEntry(int index) {
  TStrings* entries = Fields()->Items();
  auto* field = static_cast<TField*>(entries->Objects(index));
  entries->Delete(index);
  if (field == nullptr) return false;
  if (field == currentField_) currentField_ = nullptr;
  field->RemoveFreeNotification(this);
  const bool lookup = field->Lookup();
  field->Free();
  return lookup;
}

void TFieldsPage::HideClick() {
  Manager().PanelModified();
  const Integer index = Fields()->ItemIndex();
  if (index >= 0 && fieldsDataSet_ != nullptr) {
    try {
      const auto* field = static_cast<TField*>(Fields()->Items()->Objects(index));
      // A field is hidden by being absent among persistent ones, so default fields have to become
      // persistent before one can be taken away.
      if (field == nullptr || field->Owner() == fieldsDataSet_) MakeFieldsPersistent();
      // The name is read before FreeEntry deletes the entry that holds it.
      const std::string name = Fields()->Items()->Strings(index);
      // A lookup field isn't offered again, since there is no definition to make it from.
      if (!FreeEntry(index)) HiddenFields()->Items()->Add(name);
      // The selection stays in place or moves to the new last entry: removing index 2 of three
      // entries selects 1, and removing the only entry gives -1.
      Fields()->SetItemIndex(std::min<Integer>(index, Fields()->Items()->Count() - 1));
    } catch (const std::exception& error) {
      Application->ShowException(error);
    }
  }
  FieldsClick();
  UpdateButtons();
}

void TFieldsPage::HiddenFieldsDblClick() {
  const Integer index = HiddenFields()->ItemIndex();
  if (index < 0) return;
  const std::string name = HiddenFields()->Items()->Strings(index);
  HiddenFields()->Items()->Delete(index);
  // The entry goes in as a default one at the end of the list, and MakeFieldsPersistent then
  // creates its field from the definition. The selection is not moved to it.
  AddEntry(name, nullptr);
  MakeFieldsPersistent();
  UpdateButtons();
}

void TFieldsPage::DefaultClick() {
  Manager().PanelModified();
  if (fieldsDataSet_ == nullptr) return;
  // Counts down because FreeEntry deletes from the list being walked. Lookup fields are freed as
  // well; with no persistent fields left, ShowFields finds default ones at the next open.
  for (int i = Fields()->Items()->Count() - 1; i >= 0; --i) FreeEntry(i);
  ShowFields(fieldsDataSet_);
}

void TFieldsPage::LookUpClick() {
  if (fieldsDataSet_ == nullptr) return;
  auto dialog = std::unique_ptr<TfrmLookUp, TFreeDeleter>(Create<TfrmLookUp>(Application));
  Manager().PanelModified();
  dialog->DataSet = fieldsDataSet_;
  if (!dialog->Execute()) return;
  // Comes before the new field joins the dataset: once there is a persistent field the dataset
  // makes no default ones, and the other fields would be missing.
  MakeFieldsPersistent();
  TField* field = CreateFieldOfType(dialog->FieldType, fieldsDataSet_->Owner());
  field->SetFieldName(dialog->FieldName());
  field->SetSize(dialog->FieldSize());
  field->SetFieldKind(fkLookup);
  // The field is attached only after its name, size and kind are set, so the dataset receives it
  // as a complete lookup field.
  field->SetDataSet(fieldsDataSet_);
  AddEntry(field->FieldName(), field);
  Fields()->SetItemIndex(Fields()->Items()->Count() - 1);
  FieldsClick();
  // The new field has no link yet, so the user is taken to the page where it is set.
  FieldSettings()->SetActivePage(LinkPage());
}

void TFieldsPage::FieldSettingsChange() {
  Manager().PanelModified();
  // On the drag page the list starts drags by itself and the three buttons are off, so fields
  // can't be hidden or added there. The other pages restore manual mode.
  const bool dragging = FieldSettings()->ActivePage() == DragDropPage();
  for (TButton* button : {HideButton(), LookUpButton(), DefaultButton()}) button->SetEnabled(!dragging);
  Fields()->SetDragMode(dragging ? dmAutomatic : dmManual);
  Fields()->SetMultiSelect(false);
  if (FieldSettings()->ActivePage() == LinkPage() && currentField_ != nullptr && currentField_->Lookup())
    FillLookupLink();
}

// Offers the datasets that the form's designer can reach through data sources. Without a form
// designer or a current field the boxes are left as they were.
void TFieldsPage::FillLookupLink() {
  auto* form = ObjectAs<TForm>(Manager().DataSetOwner());
  auto* designer = form != nullptr ? dynamic_cast<TCustomFolDesigner*>(form->Designer()) : nullptr;
  if (designer == nullptr || currentField_ == nullptr) return;
  const TFlagScope filling(filling_);
  TField& field = *currentField_;
  KeyFieldsBox()->Items()->Assign(*Fields()->Items());
  SelectText(*KeyFieldsBox(), field.KeyFields());
  TStrings* dataSets = LookUpDataSetsBox()->Items();
  dataSets->Clear();
  designer->GetComponentNames(TDataSource::StaticClass(), [&](TComponent* component, const std::string&) {
    TDataSet* dataSet = static_cast<TDataSource*>(component)->DataSet();
    // Leaves out the dataset being edited, and lists a dataset with several data sources once.
    if (dataSet == nullptr || dataSet == fieldsDataSet_ || dataSets->IndexOfObject(dataSet) >= 0) return;
    std::string name;
    designer->GetComponentName(dataSet, name);
    dataSets->AddObject(name, dataSet);
  });
  LookUpDataSetsBox()->SetItemIndex(dataSets->IndexOfObject(field.LookupDataSet()));
  // Has to stand between the two selections: it reads the dataset of the field and empties both
  // boxes, so a key or result chosen earlier would be lost.
  FillLookupFieldLists();
  SelectText(*LookUpKeysBox(), field.LookupKeyFields());
  SelectText(*ResultFieldBox(), field.LookupResultField());
}

void TFieldsPage::FillLookupFieldLists() {
  const TFlagScope filling(filling_);
  TStrings* keys = LookUpKeysBox()->Items();
  TStrings* results = ResultFieldBox()->Items();
  keys->Clear();
  results->Clear();
  TDataSet* lookup = currentField_ != nullptr ? currentField_->LookupDataSet() : nullptr;
  if (lookup == nullptr) return;
  std::vector<std::string> names;
  // Existing field objects are preferred; otherwise the names come from the definitions, which are
  // read without opening the dataset. If that fails the user is told, and whatever definitions the
  // dataset still holds are listed.
  if (lookup->FieldCount() > 0) {
    for (int i = 0; i < lookup->FieldCount(); ++i) names.push_back(lookup->Fields()[i]->FieldName());
  } else {
    try {
      lookup->FieldDefs().Update();
    } catch (const std::exception& error) {
      Application->ShowException(error);
    }
    for (int i = 0; i < lookup->FieldDefs().Count(); ++i) names.push_back(lookup->FieldDefs()[i].Name());
  }
  for (const std::string& name : names) {
    keys->Add(name);
    results->Add(name);
  }
}

// Unlike SettingsChanged it doesn't make fields persistent: the link page shows only for a lookup
// field, and such an entry already has its field object.
void TFieldsPage::LinkChosen(const std::function<void(TField&, TComboBox&)>& apply, TComboBox& box) {
  if (filling_) return;
  Manager().PanelModified();
  if (currentField_ != nullptr) apply(*currentField_, box);
}
