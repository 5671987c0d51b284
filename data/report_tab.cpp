/*
 * Connects controls on two of the manager's panels with the design window or datamodule being
 * edited. Build must run first, since it stores the manager through which the controls and the
 * edited object are reached. FillReportTab rebuilds both lists from the window, each entry
 * carrying its component as the item's object, and the handlers work on those objects. The
 * filling_ flag is shared: while a method fills controls, the change handlers return early, so
 * showing a value does not write it back.
 */
#include "data/report_tab.h"

#include <memory>

#include "data/data_module_unlink.h"
#include "data/db_manager.h"
#include "data/dialog_parts.h"
#include "data/dm_link_dialog.h"
#include "designer/base/design_form.h"
#include "designer/base/fol_designer_base.h"
#include "designer/files/component_naming.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/texts/control_texts.h"
#include "designer/widgets/fol_button.h"
#include "designer/widgets/layout_setups.h"
#include "designer/widgets/window_layout.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edits.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/message_dialogs.h"
#include "platform/controls/page_control.h"
#include "platform/controls/window_functions.h"
#include "platform/db/dataset.h"
#include "platform/rtl/flag_scope.h"
#include "platform/rtl/string_list.h"

namespace {

// The first entry of the dataset box. It is added without an object, so choosing it gives the
// report a null dataset.
constexpr const char* kNoDataSet = "[ None ]";

void FlatButton(TFolButton& button) { button.SetFlat(true); }

// The parents pnlReport and pnlDataModule have no rows here, so they must already exist on the
// manager when Build runs.
constexpr TLayoutRow kLayout[] = {
    {LayoutClass<TLabel>, "lblDataSet", "pnlReport", 8, 8, 150, 13, "&Primary Report dataset", ""},
    {LayoutClass<TComboBox, DropDownList>, "rpDataSet", "pnlReport", 8, 24, 200, 21, nullptr, ""},
    {LayoutClass<TLabel>, "lblDataModules", "pnlReport", 8, 52, 150, 13, "&Datamodules", ""},
    {LayoutClass<TListBox>, "rpDataModules", "pnlReport", 8, 68, 200, 97, nullptr, ""},
    {LayoutClass<TFolButton, FlatButton>, "btnAdd", "pnlReport", 8, 170, 25, 25, "", ""},
    {LayoutClass<TFolButton, FlatButton>, "btnDelete", "pnlReport", 36, 170, 25, 25, "", ""},
    {LayoutClass<TLabel>, "lblDataModuleName", "pnlDataModule", 8, 8, 150, 13, "Name", ""},
    {LayoutClass<TEdit>, "edDataModuleName", "pnlDataModule", 8, 24, 200, 21, nullptr, ""},
};

struct TextRow {
  const char* control;
  int text;
};
constexpr TextRow kCaptionHints[] = {{"lblDataSet", 32280}, {"lblDataModules", 32282}, {"lblDataModuleName", 32284}};

}  // namespace

void TReportTab::Build(TfrmDbManager& manager) {
  // Set before anything else: the control accessors below go through Manager(), which dereferences
  // this pointer.
  manager_ = &manager;
  BuildLayout(manager, kLayout);
  LayoutControl<TLabel>(manager, "lblDataSet")->SetFocusControl(DataSetBox());
  LayoutControl<TLabel>(manager, "lblDataModules")->SetFocusControl(DataModules());
  LayoutControl<TLabel>(manager, "lblDataModuleName")->SetFocusControl(DataModuleName());
  AddButton()->LoadGlyph("FOLADD");
  DeleteButton()->LoadGlyph("FOLDELETE");
  DataSetBox()->OnChange = [this](TObject*) { DataSetChosen(); };
  DataModules()->OnClick = [this](TObject*) { DataModulesClick(); };
  DataModules()->OnDblClick = [this](TObject*) { DataModulesDblClick(); };
  AddButton()->OnClick = [this](TObject*) { AddClick(); };
  DeleteButton()->OnClick = [this](TObject*) { DeleteClick(); };
  DataModuleName()->OnChange = [this](TObject*) { DataModuleNameChanged(); };
}

void TReportTab::SetTexts() {
  for (const TextRow& row : kCaptionHints)
    SetControlCaptionHint(LayoutControl<TControl>(Manager(), row.control), row.text);
}

TComboBox* TReportTab::DataSetBox() const { return LayoutControl<TComboBox>(Manager(), "rpDataSet"); }
TListBox* TReportTab::DataModules() const { return LayoutControl<TListBox>(Manager(), "rpDataModules"); }
TFolButton* TReportTab::AddButton() const { return LayoutControl<TFolButton>(Manager(), "btnAdd"); }
TFolButton* TReportTab::DeleteButton() const { return LayoutControl<TFolButton>(Manager(), "btnDelete"); }
TEdit* TReportTab::DataModuleName() const { return LayoutControl<TEdit>(Manager(), "edDataModuleName"); }

TCustomFolDesignForm* TReportTab::DesignWindow() const { return ObjectAs<TCustomFolDesignForm>(Manager().DataOwner()); }

// Safe to repeat, as both lists are emptied first. Without a design window the dataset box holds
// just the "[ None ]" entry and the link list stays empty.
void TReportTab::FillReportTab() {
  const TFlagScope filling(filling_);
  TStrings* dataSets = DataSetBox()->Items();
  TStrings* links = DataModules()->Items();
  links->Clear();
  dataSets->Clear();
  dataSets->Add(kNoDataSet);
  TCustomFolDesignForm* window = DesignWindow();
  auto* designer = window != nullptr ? dynamic_cast<TCustomFolDesigner*>(window->Designer()) : nullptr;
  if (designer != nullptr) {
    designer->GetComponentNames(TDataSet::StaticClass(), [dataSets](TComponent* dataSet, const std::string& name) {
      dataSets->AddObject(name, dataSet);
    });
    TDataSet* current = window->Report() != nullptr ? window->Report()->DataSet() : nullptr;
    // No dataset selects entry 0, "[ None ]". A dataset missing from the list gives -1, which
    // leaves the box without a selection rather than showing a wrong one.
    DataSetBox()->SetItemIndex(current == nullptr ? 0 : dataSets->IndexOfObject(current));
    // The window's own links (the designer's walk stands a link for its
    // datamodule's components).
    for (int i = 0; i < window->ComponentCount(); ++i)
      if (auto* link = ObjectAs<TFolDataModuleLink>(window->Components(i))) links->AddObject(link->DmName(), link);
  }
  // Rebuilding the list drops its selection, so the Delete button's state is worked out again.
  DataModulesClick();
}

// The cast relies on FillReportTab having put nothing but datasets, or no object for entry 0, into
// this box. An index of -1 leaves the report's dataset as it was.
void TReportTab::DataSetChosen() {
  if (filling_) return;
  const Integer index = DataSetBox()->ItemIndex();
  TCustomFolDesignForm* window = DesignWindow();
  if (index >= 0 && window != nullptr && window->Report() != nullptr)
    window->Report()->SetDataSet(static_cast<TDataSet*>(DataSetBox()->Items()->Objects(index)));
  Manager().PanelModified();
}

void TReportTab::DataModulesClick() { DeleteButton()->SetEnabled(DataModules()->ItemIndex() >= 0); }

void TReportTab::DataModulesDblClick() {
  const Integer index = DataModules()->ItemIndex();
  if (index < 0) return;
  auto* link = static_cast<TFolDataModuleLink*>(DataModules()->Items()->Objects(index));
  // Hands the manager over to the linked datamodule for editing. A link whose module is not a
  // TFolDataModule does nothing.
  if (auto* dataModule = ObjectAs<TFolDataModule>(link->DataModule())) Manager().SetDataOwner(dataModule);
}

// Any answer but Yes leaves the link in place. The link pointer is taken before its list entry
// goes, and the entry goes before the unlinking, so the list no longer refers to the link at that
// point. The final refill also picks up datasets that left with the datamodule.
void TReportTab::DeleteClick() {
  const Integer index = DataModules()->ItemIndex();
  if (index < 0) return;
  auto* link = static_cast<TFolDataModuleLink*>(DataModules()->Items()->Objects(index));
  if (MessageDlg("Remove datamodule : " + link->DmName(), mtConfirmation, {mbYes, mbNo}, 0) != mrYes) return;
  DataModules()->Items()->Delete(index);
  UnlinkDataModule(link);
  Manager().PanelModified();
  FillReportTab();
}

void TReportTab::AddClick() {
  TCustomFolDesignForm* window = DesignWindow();
  if (window == nullptr) return;
  auto dialog = std::unique_ptr<TfrmDmLink, TFreeDeleter>(Create<TfrmDmLink>(Application));
  dialog->SetForm(window);
  dialog->Execute();
  // Runs whatever Execute returned, so the lists match the window's links even when nothing was
  // added.
  FillReportTab();
  Manager().UpdateCaption();
}

// With no datamodule being edited the box is emptied. The flag keeps SetText from coming back
// through DataModuleNameChanged as a rename.
void TReportTab::ShowDataModuleName() {
  const TFlagScope filling(filling_);
  TFolDataModule* dataModule = Manager().CurrentDataModule();
  DataModuleName()->SetText(dataModule != nullptr ? dataModule->Name() : std::string());
}

// Runs on each change of the box's text, so half-typed names arrive here too. A name that SetName
// refuses causes a beep and no modified mark, and the typed text stays in the box for the user to
// go on with.
void TReportTab::DataModuleNameChanged() {
  TFolDataModule* dataModule = Manager().CurrentDataModule();
  if (filling_ || dataModule == nullptr) return;
  try {
    const std::string text = DataModuleName()->Text();
    // Compared before the rename, because afterwards the two would be equal and the change would
    // go unreported.
    const bool differs = text != dataModule->Name();
    dataModule->SetName(text);
    // Emptying the box must not leave the datamodule nameless: with "Sales" deleted to "", a
    // default name is given at once while the box stays empty.
    if (dataModule->Name().empty()) SetDefaultComponentName(dataModule);
    if (differs) Manager().PanelModified();
  } catch (const std::exception&) {
    MessageBeep(0);
  }
}
