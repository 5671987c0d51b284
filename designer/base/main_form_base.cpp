/*
 * Tracks the open design windows, the active one and the names of recent files for the rest of the
 * program. A window enters through AddDesignForm, which also makes it active, and leaves through
 * RemoveDesignForm or, when destroyed, through Notification. The borrowed window and control
 * pointers are passed to Watch when they are stored; a new one needs both that call and a line in
 * Notification, or it will dangle.
 */
#include "designer/base/main_form_base.h"

#include <algorithm>
#include <iterator>

#include "designer/base/design_form.h"
#include "designer/base/fol_designer.h"
#include "designer/base/palette_registry.h"
#include "designer/files/data_module_link.h"
#include "designer/files/fol_data_module.h"
#include "designer/texts/program_texts.h"
#include "designer/widgets/fol_panel.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"
#include "platform/controls/edits.h"
#include "platform/rtl/files.h"

TCustomFolForm* FolMainForm = nullptr;

namespace {

constexpr int kMostReopenNames = 5;

}  // namespace

TCustomFolForm::TCustomFolForm(TComponent* owner) : TForm(owner) {}

TCustomFolForm::~TCustomFolForm() {
  // The test keeps a window that is not the current main window from clearing the pointer to the
  // one that is.
  if (FolMainForm == this) FolMainForm = nullptr;
}

void TCustomFolForm::AfterConstruction() {
  TForm::AfterConstruction();
  // The global and the lists come before LoadSettings and RebuildPalette, so overrides of these
  // can use them. The final call changes no list here, because an empty name returns early; it
  // matters only to an override.
  FolMainForm = this;
  folDesigner_ = std::make_unique<TFolDesigner>();
  designForms_.emplace();
  reportFiles_ = std::make_unique<TStringList>();
  projectFiles_ = std::make_unique<TStringList>();
  dataModuleFiles_ = std::make_unique<TStringList>();
  clipMemo_ = Create<TMemo>(this);
  LoadSettings();
  RebuildPalette();
  UpdateReopenList(0, true, "");
}

void TCustomFolForm::BeforeDestruction() {
  // Runs while the lists still exist, so an override can store them. Resetting designForms_
  // afterwards leaves the optional empty, and the methods that edit the list then skip it.
  SaveSettings();
  reportFiles_.reset();
  projectFiles_.reset();
  dataModuleFiles_.reset();
  designForms_.reset();
  TForm::BeforeDestruction();
}

std::vector<TCustomFolDesignForm*> TCustomFolForm::DesignForms() const {
  // Returns a copy, so a caller can loop over it while windows open or close.
  return designForms_.value_or(std::vector<TCustomFolDesignForm*>{});
}

void TCustomFolForm::SetElementControl(TControl* control) {
  elementControl_ = control;
  Watch(control);
}

void TCustomFolForm::MarkActiveFormModified() {
  if (activeForm_ != nullptr) activeForm_->SetModified();
}

void TCustomFolForm::UpdateCaption() {
  std::string caption = ProgramTitle;
  if (activeForm_ != nullptr) {
    const TQRReport* report = activeForm_->Report();
    const bool titled = report != nullptr && !report->ReportTitle().empty();
    caption += " [" + (titled ? report->ReportTitle() : activeForm_->Caption()) + "]";
  }
  SetCaption(caption);
}

TComponent* TCustomFolForm::FindDocument(const std::string& fileName) {
  for (int i = 0; i < Application->ComponentCount(); ++i) {
    TComponent* component = Application->Components(i);
    if (auto* window = ObjectAs<TCustomFolDesignForm>(component)) {
      // The first match ends the search even when the window is being destroyed; a datamodule of
      // the same name further on is not looked for.
      if (SameFileName(window->FileName(), fileName)) return window->Destroying() ? nullptr : window;
    } else if (auto* dataModule = ObjectAs<TFolDataModule>(component)) {
      if (SameFileName(dataModule->FileName, fileName)) return dataModule;
    }
  }
  return nullptr;
}

void TCustomFolForm::AddDesignForm(TCustomFolDesignForm* form) {
  // A window already listed keeps its place and is only made active again.
  if (designForms_ && std::find(designForms_->begin(), designForms_->end(), form) == designForms_->end()) {
    designForms_->push_back(form);
    Watch(form);
  }
  SetActiveForm(form);
  UpdateEditCommands();
}

void TCustomFolForm::RemoveDesignForm(TCustomFolDesignForm* form) {
  if (designForms_ && std::erase(*designForms_, form) > 0) {
    HideSelectionEditor();
    if (form == activeForm_) {
      activeForm_ = nullptr;
      // With A, B and C open and C active, removing C shows B. Nothing here makes B active; that
      // takes a call to SetActiveForm.
      if (!designForms_->empty()) {
        designForms_->back()->Show();
        designForms_->back()->BringToFront();
      }
    }
  }
  UpdateEditCommands();
  UpdateCaption();
}

void TCustomFolForm::SetActiveForm(TCustomFolDesignForm* form) {
  activeForm_ = form;
  activeWindow_ = form;
  Watch(form);
  UpdateCaption();
}

void TCustomFolForm::SetActiveWindow(TForm* window) {
  activeWindow_ = window != nullptr ? window : activeForm_;
  Watch(activeWindow_);
  UpdateEditCommands();
}

void TCustomFolForm::ShowSelectionEditor() {
  // Cleared first, so each way out without a selected control leaves no panel behind.
  selectionEditPanel_ = nullptr;
  if (activeForm_ == nullptr) return;
  // Rewinds the selection walk, so that the next call returns the first control. A walk the caller
  // has under way is lost.
  activeForm_->SelectionFirst();
  if (TControl* control = activeForm_->SelectionNext()) {
    selectionEditPanel_ = PaletteRegistry().GetClassEditPanel(control->ClassName());
    Watch(selectionEditPanel_);
  }
}

void TCustomFolForm::HideSelectionEditor() { selectionEditPanel_ = nullptr; }

void TCustomFolForm::UpdateReopenList(Byte kind, bool remove, const std::string& fileName) {
  TStringList* list = ReopenList(kind);
  if (fileName.empty() || list == nullptr) return;
  for (int i = list->Count() - 1; i >= 0; --i) {
    if (!SameFileName(list->Strings(i), fileName)) continue;
    if (remove) list->Delete(i);
    return;
  }
  // Reached only when the name was not found. With five names listed, a new one makes six and the
  // last, the oldest, is dropped.
  if (!remove) list->Insert(0, fileName);
  while (list->Count() > kMostReopenNames) list->Delete(list->Count() - 1);
}

void TCustomFolForm::SelectionFirst() {
  if (activeForm_ != nullptr) activeForm_->SelectionFirst();
}

TControl* TCustomFolForm::SelectionNext() { return activeForm_ == nullptr ? nullptr : activeForm_->SelectionNext(); }

void TCustomFolForm::DataModuleChanged(TDataModule* dataModule) {
  // Goes through the application's components, not designForms_, so it also works while that list
  // is not made.
  for (int i = 0; i < Application->ComponentCount(); ++i) {
    auto* window = ObjectAs<TCustomFolDesignForm>(Application->Components(i));
    if (window != nullptr && HoldsLinkTo(*window, dataModule)) window->DataSetsChanged();
  }
}

void TCustomFolForm::RefreshActiveSelection() {
  if (activeForm_ != nullptr) activeForm_->UpdateGrabHandles();
}

void TCustomFolForm::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation != opRemove) return;
  // Only addresses are compared, as the component is already being destroyed. One window may match
  // several of these, so the tests are not exclusive.
  if (component == activeForm_) activeForm_ = nullptr;
  if (component == activeWindow_) activeWindow_ = nullptr;
  if (component == selectionEditPanel_) selectionEditPanel_ = nullptr;
  if (component == elementControl_) elementControl_ = nullptr;
  if (designForms_) std::erase(*designForms_, component);
}

TStringList* TCustomFolForm::ReopenList(Byte kind) const {
  // The order is the kind number and differs from the order of the members: kind 1 is the
  // datamodules, 2 the projects, and 3 or more gives null. Pointers are stored because a
  // unique_ptr cannot be copied.
  const std::unique_ptr<TStringList>* lists[] = {&reportFiles_, &dataModuleFiles_, &projectFiles_};
  return kind < std::size(lists) ? lists[kind]->get() : nullptr;
}

void TCustomFolForm::Watch(TComponent* component) {
  if (component != nullptr) FreeNotification(component);
}
