#pragma once
// TfrmDbManager: the one database manager window, which edits the datasets
// of one data owner at a time (a design window or a datamodule). The design
// windows reach it through frmDbManager: ShowDataManager makes a window the
// owner, a window that goes while it is the owner leaves it.
#include "platform/controls/form.h"

class TFolDataModule;

class TfrmDbManager : public TForm {
  FOLIAN_CLASS(TfrmDbManager, TForm)

 public:
  explicit TfrmDbManager(TComponent* owner) : TForm(owner) {}
  ~TfrmDbManager() override;

  // A design window, a datamodule or null; cleared when the owner goes.
  void SetDataOwner(TComponent* value);
  TComponent* DataOwner() const { return dataOwner_; }
  // The owner of the edited datasets; null when none.
  TComponent* DataSetOwner() const { return dataOwner_; }
  // The data owner when it is a datamodule.
  TFolDataModule* CurrentDataModule() const;
  void CloseDataModule() { SetDataOwner(nullptr); }

  void Notification(TComponent* component, TOperation operation) override;

 private:
  TComponent* dataOwner_ = nullptr;
};

// The program's manager; null until the main block makes it.
extern TfrmDbManager* frmDbManager;
