// Which object owns the edited datasets, and the moves of a datamodule's
// components between the datamodule and the working form.
#include <vector>

#include "data/db_manager.h"
#include "data/fields_page.h"
#include "data/report_tab.h"
#include "designer/base/fol_designer_base.h"
#include "designer/base/fol_dsgn_panel.h"
#include "designer/base/fol_edit_panel.h"
#include "designer/base/main_form_base.h"
#include "designer/files/component_naming.h"
#include "designer/files/fol_data_module.h"
#include "designer/surface/fields_drag_hooks.h"
#include "designer/widgets/fol_button.h"
#include "platform/controls/application.h"
#include "platform/controls/list_box.h"
#include "platform/controls/page_control.h"
#include "platform/rtl/scope_guard.h"

namespace {

// Save, Save as, Close and the fourth datamodule command.
const TCommandSet kDataModuleCommands{21, 22, 23, 24};

}  // namespace

TComponent* TfrmDbManager::DataSetOwner() const {
  return workForm_ != nullptr ? static_cast<TComponent*>(workForm_) : dataOwner_;
}

TFolDataModule* TfrmDbManager::CurrentDataModule() const { return ObjectAs<TFolDataModule>(dataOwner_); }

void TfrmDbManager::SetDataOwner(TComponent* value) {
  if (value != dataOwner_) {
    ReleaseDataOwner();
    dataOwner_ = value;
    if (dataOwner_ != nullptr) dataOwner_->FreeNotification(this);
    if (auto* dataModule = CurrentDataModule()) {
      if (dataModule->Name().empty()) SetDefaultComponentName(dataModule);
      AttachDataModule();
      reportTab_->ShowDataModuleName();
    }
    DeleteButton()->SetEnabled(false);
    AddButton()->SetEnabled(dataOwner_ != nullptr);
    FillDataSets();
    if (dataOwner_ != nullptr) {
      Show();
      BringToFront();
    }
    UpdateCaption();
    ShowTabsFor(value);
  }
  PagesChange();
}

void TfrmDbManager::ShowTabsFor(TComponent* owner) {
  const bool dataModule = ObjectAs<TFolDataModule>(owner) != nullptr;
  ReportPage()->SetTabVisible(owner != nullptr && !dataModule);
  DataModulePage()->SetTabVisible(dataModule);
}

void TfrmDbManager::MoveAllComponents(TComponent* from, TComponent* to) {
  std::vector<TComponent*> lastFirst;
  for (int i = from->ComponentCount() - 1; i >= 0; --i) lastFirst.push_back(from->Components(i));
  to->InsertComponents(lastFirst);
}

void TfrmDbManager::AttachDataModule() {
  TFolDataModule* dataModule = CurrentDataModule();
  workForm_ = Create<TForm>(this);
  MoveAllComponents(dataModule, workForm_);
  savedOnDestroy_ = dataModule->OnDestroy;
  dataModule->OnDestroy = [this](TObject*) { ReleaseDataOwner(); };
  workForm_->SetDesigner(workDesigner_.get());
  workDesigner_->SetForm(workForm_);
}

void TfrmDbManager::ReleaseDataOwner() {
  if (dataOwner_ == nullptr) return;
  if (currentPanel_ != nullptr) {
    try {
      FindDsgnPanel(currentPanel_)->SetComponent(nullptr);
    } catch (const std::exception&) {
      // The panel has shown why its change failed; the owner goes all the same.
    }
    currentPanel_->SetVisible(false);
  }
  DataSets()->Items()->Clear();
  fieldsPage_->ShowFields(nullptr);
  if (auto* dataModule = CurrentDataModule()) {
    MoveAllComponents(workForm_, dataModule);
    workDesigner_->SetForm(nullptr);
    workForm_->SetDesigner(nullptr);
    workForm_->Free();
    workForm_ = nullptr;
    dataModule->OnDestroy = savedOnDestroy_;
    savedOnDestroy_ = nullptr;
    if (FolMainForm != nullptr) FolMainForm->DisableReportCommands();
  }
  dataOwner_->RemoveFreeNotification(this);
  dataOwner_ = nullptr;
  currentPanel_ = nullptr;
  UpdateCaption();
  FillDataSets();
  ShowTabsFor(nullptr);
  if (Pages()->ActivePage() != nullptr && !Pages()->ActivePage()->TabVisible())
    Pages()->SetActivePage(PropertiesPage());
}

void TfrmDbManager::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  // A design window that goes without telling the manager: nothing of it
  // may be touched any more.
  if (operation == opRemove && component == dataOwner_ && CurrentDataModule() == nullptr) {
    dataOwner_ = nullptr;
    DataSets()->Items()->Clear();
    HideCurrentPanel();
    UpdateCaption();
  }
}

void TfrmDbManager::Activate() {
  TForm::Activate();
  FieldsDragOverHook = [this](TObject* sender, TObject* source, Integer x, Integer y, TDragState state, bool& accept) {
    FieldsDragOver(sender, source, x, y, state, accept);
  };
  FieldsDragDropHook = [this](TObject* sender, TObject* source, Integer x, Integer y) {
    FieldsDragDrop(sender, source, x, y);
  };
  if (CurrentDataModule() != nullptr && FolMainForm != nullptr) {
    FolMainForm->DisableReportCommands();
    FolMainForm->EnableCommands(kDataModuleCommands);
    FolMainForm->SetActiveWindow(this);
    FolMainForm->HideSelectionEditor();
  }
  UpdateCaption();
  MoveComponentsToWorkForm();
}

void TfrmDbManager::Deactivate() {
  TForm::Deactivate();
  FieldsDragOverHook = nullptr;
  FieldsDragDropHook = nullptr;
  try {
    MoveComponentsToDataModule();
  } catch (const std::exception& error) {
    UpdateCaption();
    Application->ShowException(error);
  }
}

void TfrmDbManager::MoveComponentsToDataModule() {
  // The components go home also when the pending change cannot be applied.
  const auto home = ScopeExit([this] {
    if (auto* dataModule = CurrentDataModule(); dataModule != nullptr && workForm_ != nullptr)
      MoveAllComponents(workForm_, dataModule);
  });
  ApplyPending();
}

void TfrmDbManager::MoveComponentsToWorkForm() {
  if (auto* dataModule = CurrentDataModule(); dataModule != nullptr && workForm_ != nullptr && Active())
    MoveAllComponents(dataModule, workForm_);
  UpdateCaption();
}

void TfrmDbManager::MoveDataModuleComponents(bool starting) {
  if (frmDbManager == nullptr) return;
  try {
    if (starting) {
      frmDbManager->MoveComponentsToDataModule();
    } else {
      frmDbManager->MoveComponentsToWorkForm();
    }
  } catch (const std::exception&) {
    // The change stays pending (and shown); the file holds what applied.
    frmDbManager->UpdateCaption();
  }
}
