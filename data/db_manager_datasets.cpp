// The dataset list, the hosting of the edit panels and the pending-apply
// rule.
#include <memory>

#include "data/db_manager.h"
#include "data/fields_page.h"
#include "data/report_tab.h"
#include "data/show_data_dialog.h"
#include "designer/base/design_form.h"
#include "designer/base/edit_panel_registry.h"
#include "designer/base/fol_dsgn_panel.h"
#include "designer/base/fol_edit_panel.h"
#include "designer/base/main_form_base.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "designer/widgets/fol_button.h"
#include "platform/controls/application.h"
#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/db/dataset.h"
#include "platform/rtl/string_list.h"
#include "platform/rtl/string_utils.h"

namespace {

TFolDsgnPanel* DsgnPanel(TFolEditPanel* panel) { return FindDsgnPanel(panel); }

}  // namespace

void TfrmDbManager::FillDataSets() {
  TStrings* items = DataSets()->Items();
  items->Clear();
  if (TComponent* owner = DataSetOwner()) {
    for (int i = 0; i < owner->ComponentCount(); ++i)
      if (auto* dataSet = ObjectAs<TDataSet>(owner->Components(i))) items->AddObject(dataSet->Name(), dataSet);
  }
  if (items->Count() > 0) DataSets()->SetItemIndex(0);
  DataSetsClick();
}

void TfrmDbManager::HideCurrentPanel() {
  if (currentPanel_ == nullptr) return;
  currentPanel_->SetVisible(false);
  currentPanel_ = nullptr;
}

void TfrmDbManager::DataSetsClick() {
  const Integer index = DataSets()->ItemIndex();
  if (index < 0) {
    DeleteButton()->SetEnabled(false);
    if (currentPanel_ != nullptr) {
      Pages()->SetActivePage(PropertiesPage());
      DsgnPanel(currentPanel_)->SetComponent(nullptr);
      HideCurrentPanel();
    }
    return;
  }
  auto* dataSet = static_cast<TDataSet*>(DataSets()->Items()->Objects(index));
  if (currentPanel_ != nullptr && DsgnPanel(currentPanel_)->Component() == dataSet) return;
  const TClass panelClass = FindFolEditor(dataSet->ClassType());
  if (currentPanel_ != nullptr) {
    TComponent* edited = DsgnPanel(currentPanel_)->Component();
    try {
      DsgnPanel(currentPanel_)->DoPanelToComponent();
      DsgnPanel(currentPanel_)->SetComponent(nullptr);
    } catch (const std::exception&) {
      // The panel has shown its reaction; the list goes back to what it edits.
      const int back = DataSets()->Items()->IndexOfObject(edited);
      if (back >= 0) DataSets()->SetItemIndex(back);
      return;
    }
    // Two datasets of one class keep their panel on screen.
    if (currentPanel_->ClassType() != panelClass) currentPanel_->SetVisible(false);
    currentPanel_ = nullptr;
  }
  DeleteButton()->SetEnabled(true);
  ShowEditPanel(panelClass);
  if (currentPanel_ != nullptr) {
    Pages()->SetActivePage(PropertiesPage());
    DsgnPanel(currentPanel_)->SetComponent(nullptr);
    ClearPending();
    DsgnPanel(currentPanel_)->SetComponent(dataSet);
  }
}

void TfrmDbManager::ShowEditPanel(TClass panelClass) {
  for (TFolEditPanel* panel : panels_) {
    if (panel->ClassType() != panelClass) continue;
    currentPanel_ = panel;
    if (std::find(initializedPanels_.begin(), initializedPanels_.end(), panel) == initializedPanels_.end()) {
      initializedPanels_.push_back(panel);
      DsgnPanel(panel)->DoPanelInit();
    }
    panel->SetVisible(true);
    return;
  }
}

void TfrmDbManager::ClearPending() {
  pending_ = false;
  RefreshDataSetNames();
}

void TfrmDbManager::RefreshDataSetNames() {
  TStrings* items = DataSets()->Items();
  for (int i = 0; i < items->Count(); ++i) {
    const auto* dataSet = static_cast<const TComponent*>(items->Objects(i));
    if (SameText(items->Strings(i), dataSet->Name())) continue;
    // A sorted list takes no new text in place: the entry goes and comes
    // back under its new name, selected as it was.
    const bool selected = DataSets()->ItemIndex() == i;
    TObject* object = items->Objects(i);
    items->Delete(i);
    const int at = items->AddObject(dataSet->Name(), object);
    if (selected) DataSets()->SetItemIndex(at);
  }
}

void TfrmDbManager::PanelModified() {
  if (dataOwner_ == nullptr) return;
  SetModifiedTag(dataOwner_, true);
  if (auto* window = ObjectAs<TCustomFolDesignForm>(dataOwner_)) {
    window->DataSetsChanged();
  } else if (auto* dataModule = CurrentDataModule(); dataModule != nullptr && FolMainForm != nullptr) {
    FolMainForm->DataModuleChanged(dataModule);
  }
  pending_ = true;
  try {
    if (currentPanel_ != nullptr) {
      DsgnPanel(currentPanel_)->DoPanelToComponent();
      ClearPending();
    }
  } catch (const std::exception&) {
    // Stays pending: applied again at the next deactivation or save.
  }
  UpdateCaption();
}

void TfrmDbManager::ApplyPending() {
  if (!pending_ || currentPanel_ == nullptr) return;
  DsgnPanel(currentPanel_)->DoPanelToComponent();
  pending_ = false;
}

void TfrmDbManager::AddTDataSetClick(Integer tag) {
  if (currentPanel_ != nullptr) {
    DsgnPanel(currentPanel_)->SetComponent(nullptr);
    HideCurrentPanel();
  }
  ShowEditPanel(static_cast<TFolEditInfo*>(editorClasses_->Objects(tag))->PanelClass);
  if (currentPanel_ == nullptr) return;
  TComponent* made = nullptr;
  DsgnPanel(currentPanel_)->DoCreateObj(DataSetOwner(), nullptr, 0, 0, 0, 0, made);
  if (made != nullptr) {
    DataSets()->SetItemIndex(DataSets()->Items()->AddObject(made->Name(), made));
  } else {
    HideCurrentPanel();
  }
  DataSetsClick();
}

void TfrmDbManager::DeleteClick() {
  const Integer index = DataSets()->ItemIndex();
  if (index < 0 || currentPanel_ == nullptr) return;
  Pages()->SetActivePage(PropertiesPage());
  DsgnPanel(currentPanel_)->SetComponent(nullptr);
  bool deleted = false;
  DsgnPanel(currentPanel_)->DoDeleteObj(static_cast<TComponent*>(DataSets()->Items()->Objects(index)), deleted);
  HideCurrentPanel();
  if (deleted) DataSets()->Items()->Delete(index);
  DataSetsClick();
}

void TfrmDbManager::ShowDataClick() {
  const Integer index = DataSets()->ItemIndex();
  if (index < 0) return;
  auto browser = std::unique_ptr<TfrmShowData, TFreeDeleter>(Create<TfrmShowData>(Application));
  browser->ShowDataSet(static_cast<TDataSet*>(DataSets()->Items()->Objects(index)), true, true);
}

void TfrmDbManager::PagesChange() {
  if (DataSets()->ItemIndex() < 0) {
    if (dataOwner_ == nullptr) {
      ShowTabsFor(nullptr);
      Pages()->SetActivePage(nullptr);
    } else if (ReportPage()->TabVisible()) {
      Pages()->SetActivePage(ReportPage());
    } else if (DataModulePage()->TabVisible()) {
      Pages()->SetActivePage(DataModulePage());
    }
  }
  if (Pages()->ActivePage() == FieldsPage() && DataSets()->ItemIndex() >= 0) {
    try {
      fieldsPage_->ShowFields(static_cast<TDataSet*>(DataSets()->Items()->Objects(DataSets()->ItemIndex())));
    } catch (const std::exception& error) {
      Application->ShowException(error);
    }
  }
  if (Pages()->ActivePage() == ReportPage()) reportTab_->FillReportTab();
}
