#include "data/db_manager.h"

#include "designer/files/fol_data_module.h"

TfrmDbManager* frmDbManager = nullptr;

TfrmDbManager::~TfrmDbManager() {
  if (frmDbManager == this) frmDbManager = nullptr;
}

TFolDataModule* TfrmDbManager::CurrentDataModule() const { return ObjectAs<TFolDataModule>(dataOwner_); }

void TfrmDbManager::SetDataOwner(TComponent* value) {
  if (value == dataOwner_) return;
  if (dataOwner_ != nullptr) dataOwner_->RemoveFreeNotification(this);
  dataOwner_ = value;
  if (dataOwner_ != nullptr) dataOwner_->FreeNotification(this);
}

void TfrmDbManager::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation == opRemove && component == dataOwner_) dataOwner_ = nullptr;
}
