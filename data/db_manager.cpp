#include "data/db_manager.h"

TfrmDbManager* frmDbManager = nullptr;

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
