/*
 * Builds the lookup-field dialog from a layout table and keeps its controls in step with what is
 * typed. A change to the name, type or size ends in Validate, which works out the enabled state of
 * the type box, the size box, their labels and OK. The type box is tied by position to kTypes, so
 * the index of the chosen line gives the field type. DataSet has to be set before Execute, because
 * the checks on the name are made against it.
 */
#include "data/lookup_dialog.h"

#include "data/dialog_parts.h"
#include "designer/texts/control_texts.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/window_layout.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/spin_edit.h"
#include "platform/db/dataset.h"

namespace {

struct TypeEntry {
  const char* text;
  TFieldType type;
};
constexpr TypeEntry kTypes[] = {
    {"String", ftString},
    {"Small Integer", ftSmallint},
    {"Integer", ftInteger},
    {"Word", ftWord},
    {"Auto Increment", ftAutoInc},
    {"Float", ftFloat},
    {"Currency", ftCurrency},
    {"BCD", ftBCD},
    {"Boolean", ftBoolean},
    {"DateTime", ftDateTime},
    {"Date", ftDate},
    {"Time", ftTime},
    {"Blob", ftBlob},
    {"Memo", ftMemo},
    {"Graphic", ftGraphic},
};

bool HasSize(TFieldType type) { return type == ftString || type == ftBlob || type == ftMemo || type == ftGraphic; }

struct TextRow {
  const char* control;
  int text;
};
// In these rows text + 1 is the hint of the control the label points to: 32330 is the caption of
// lblType and 32331 becomes the hint of cbType.
constexpr TextRow kCaptionHints[] = {{"lblType", 32330}, {"lblSize", 32332}};
constexpr TextRow kCaptions[] = {{"lblName", 32284}, {"btnOk", 32237}, {"btnCancel", 32239}, {"btnHelp", 32241}};
constexpr int kCaptionText = 32334;

using folian_data::ModalButton;

void TypeList(TComboBox& box) {
  box.SetStyle(csDropDownList);
  box.SetEnabled(false);
  for (const TypeEntry& entry : kTypes) box.Items()->Add(entry.text);
  box.SetItemIndex(0);
}
void SizeBox(TSpinEdit& edit) {
  edit.SetMinValue(0);
  edit.SetMaxValue(254);
  edit.SetEnabled(false);
}
void DisabledOk(TButton& button) {
  ModalButton<mrOk>(button);
  button.SetEnabled(false);
}

constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TLabel>, "lblName", "", 8, 12, 40, 13, "Name", ""},
    {LayoutClass<TEdit>, "edName", "", 56, 8, 163, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lblType", "", 8, 36, 40, 13, "Type", ""},
    {LayoutClass<TComboBox, TypeList>, "cbType", "", 56, 32, 163, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lblSize", "", 8, 60, 40, 13, "Size", ""},
    {LayoutClass<TSpinEdit, SizeBox>, "seSize", "", 56, 56, 57, 22, nullptr, ""},
    {LayoutClass<TButton, DisabledOk>, "btnOk", "", 8, 84, 67, 25, "&Ok", ""},
    {LayoutClass<TButton, ModalButton<mrCancel>>, "btnCancel", "", 80, 84, 67, 25, "&Cancel", ""},
    {LayoutClass<TButton>, "btnHelp", "", 152, 84, 67, 25, "&Help", ""},
};

}  // namespace

void TfrmLookUp::InitComponents() {
  SetBorderStyle(bsToolWindow);
  SetPosition(poScreenCenter);
  SetShowHint(true);
  SetClientWidth(227);
  SetClientHeight(112);
  BuildLayout(*this, kLayout);
  // Language1Init and Validate both reach the type and size boxes through their label's
  // FocusControl, so these links have to exist before either of them runs.
  LayoutControl<TLabel>(*this, "lblName")->SetFocusControl(NameEdit());
  LayoutControl<TLabel>(*this, "lblType")->SetFocusControl(TypeBox());
  LayoutControl<TLabel>(*this, "lblSize")->SetFocusControl(SizeEdit());
  folian_data::AddLanguage(*this, [this] { Language1Init(); });
  NameEdit()->OnChange = [this](TObject*) { Validate(); };
  TypeBox()->OnChange = [this](TObject*) { TypeChosen(); };
  SizeEdit()->OnChange = [this](TObject*) { Validate(); };
}

void TfrmLookUp::Language1Init() {
  SetCaption(GetResText(kCaptionText));
  for (const TextRow& row : kCaptionHints) {
    auto* label = LayoutControl<TLabel>(*this, row.control);
    SetControlCaption(label, row.text);
    SetControlHint(label->FocusControl(), row.text + 1);
  }
  for (const TextRow& row : kCaptions) SetControlCaption(LayoutControl<TControl>(*this, row.control), row.text);
}

TEdit* TfrmLookUp::NameEdit() const { return LayoutControl<TEdit>(*this, "edName"); }
TComboBox* TfrmLookUp::TypeBox() const { return LayoutControl<TComboBox>(*this, "cbType"); }
TSpinEdit* TfrmLookUp::SizeEdit() const { return LayoutControl<TSpinEdit>(*this, "seSize"); }
TButton* TfrmLookUp::OkButton() const { return LayoutControl<TButton>(*this, "btnOk"); }

bool TfrmLookUp::Execute() {
  // The layout starts with the type box, the size box and OK disabled; this pass brings them in
  // line with the name and DataSet before the user sees them.
  Validate();
  return RunDialog(*this, [this] { return ShowModal(); }) == mrOk;
}

std::string TfrmLookUp::FieldName() const { return NameEdit()->Text(); }

int TfrmLookUp::FieldSize() const { return SizeEdit()->Enabled() ? SizeEdit()->Value() : 0; }

void TfrmLookUp::TypeChosen() {
  const Integer index = TypeBox()->ItemIndex();
  if (index < 0) {
    TypeBox()->SetItemIndex(0);
  } else {
    FieldType = kTypes[index].type;
  }
  Validate();
}

bool TfrmLookUp::NameIsFree(const std::string& name) const {
  // The empty name is refused before any lookup. Both lookups are needed, since a field definition
  // can exist without a field object made from it.
  return !name.empty() && DataSet->FindField(name) == nullptr && DataSet->FieldDefs().FindDef(name) == nullptr;
}

void TfrmLookUp::Validate() {
  if (DataSet == nullptr) return;
  // For a free name and ftString both boxes are enabled and OK waits for a size of 1 or more; for
  // ftInteger the size box is off and OK is on at once. For a name that is taken, sized is false
  // too, so type, size and OK are all disabled.
  const bool nameFree = NameIsFree(FieldName());
  const bool sized = nameFree && HasSize(FieldType);
  TypeBox()->SetEnabled(nameFree);
  SizeEdit()->SetEnabled(sized);
  OkButton()->SetEnabled(nameFree && (!sized || SizeEdit()->Value() >= 1));
  // The labels copy the state just given to their boxes, so this step comes last.
  for (const char* name : {"lblType", "lblSize"}) {
    auto* label = LayoutControl<TLabel>(*this, name);
    label->SetEnabled(label->FocusControl()->Enabled());
  }
}
