// Closing the edited datamodule: the window's close query and the shell's
// Close command while the manager is the active window.
#include <string>

#include "data/db_manager.h"
#include "designer/base/fol_dsgn_panel.h"
#include "designer/base/fol_edit_panel.h"
#include "designer/base/main_form_base.h"
#include "designer/files/fol_data_module.h"
#include "platform/controls/application.h"
#include "shell/question_window.h"

namespace {

constexpr Byte kDataModuleReopenList = 1;

}  // namespace

void TfrmDbManager::QueryCloseDataModule() {
  TFolDataModule* dataModule = CurrentDataModule();
  if (dataModule == nullptr) return;
  if (Create<TfrmYNC>(Application)->QueryCloseDataModule(dataModule) != mrYes) return;
  SetDataOwner(nullptr);
  const std::string fileName = dataModule->FileName;
  dataModule->Free();
  if (FolMainForm != nullptr) FolMainForm->UpdateReopenList(kDataModuleReopenList, false, fileName);
}

bool TfrmDbManager::FormCloseQuery() {
  try {
    if (currentPanel_ != nullptr) {
      FindDsgnPanel(currentPanel_)->DoPanelToComponent();
      ClearPending();
    }
    QueryCloseDataModule();
    return true;
  } catch (...) {
    Application->HandleException(this);
    return false;
  }
}

void TfrmDbManager::CloseDataModule() { FormCloseQuery(); }
