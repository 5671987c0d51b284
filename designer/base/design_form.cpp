/*
 * Keeps a design window listed with the main window for its lifetime, and passes modified marks
 * and caption updates on to it when there is one.
 */
#include "designer/base/design_form.h"

#include "designer/base/main_form_base.h"
#include "designer/files/modified_tag.h"

void TCustomFolDesignForm::AfterConstruction() {
  TForm::AfterConstruction();
  if (FolMainForm != nullptr) FolMainForm->AddDesignForm(this);
}

void TCustomFolDesignForm::BeforeDestruction() {
  // Set first, so that code reached through RemoveDesignForm already sees the window as going.
  destroying_ = true;
  if (FolMainForm != nullptr) FolMainForm->RemoveDesignForm(this);
  TForm::BeforeDestruction();
}

void TCustomFolDesignForm::SetModified() {
  modified_ = true;
  SetModifiedTag(this, true);
  UpdateCaption();
}

void TCustomFolDesignForm::UpdateCaption() {
  if (FolMainForm != nullptr) FolMainForm->UpdateCaption();
}

// Steps before reading, so the start value -1 gives item 0.
TControl* TCustomFolDesignForm::SelectionNext() {
  ++selectionIndex_;
  return selectionIndex_ < selection_.Count() ? selection_.Items(selectionIndex_)->Control() : nullptr;
}

void TCustomFolDesignForm::DataSetsChanged() {
  dataSetsValid_ = false;
  SetModified();
}
