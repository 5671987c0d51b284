// Interim bodies of the design window's operations, so that the shell can
// make, load, save and close design windows before the design surface
// lands. The design surface's own definitions replace this whole file.
#include <memory>

#include "designer/base/design_form.h"
#include "designer/base/fol_designer.h"
#include "designer/base/main_form_base.h"
#include "designer/files/modified_tag.h"
#include "designer/files/report_files.h"
#include "designer/texts/designer_settings.h"
#include "designer/texts/program_texts.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/screen.h"

TCustomFolDesignForm::TCustomFolDesignForm(TComponent* owner)
    : TForm(owner), dataSets_(std::make_unique<TStringList>()) {}

TCustomFolDesignForm::~TCustomFolDesignForm() = default;

void TCustomFolDesignForm::DefineClass(TPropertyBuilder<TCustomFolDesignForm>& p) {}

// With a main window 120 high on a screen of 1000, the top is 120 and the height 880; with
// AutoHide they are 4 and 996. The top must be set first, because the height is worked out from
// it.
void TCustomFolDesignForm::PlaceWindow() {
  if (FolMainForm == nullptr) return;
  SetTop(AutoHide ? 4 : FolMainForm->Height());
  SetHeight(Screen->Height() - Top());
}

void TCustomFolDesignForm::AfterLoad() { PrepareDesignControls(); }

// Brings the report to the origin with its size kept, so the stored position does not depend on
// where it stood in the window.
void TCustomFolDesignForm::BeforeSave() {
  CloseDataSets();
  if (report_ != nullptr) report_->SetBounds(0, 0, report_->Width(), report_->Height());
}

void TCustomFolDesignForm::ShowDataManager() {}

void TCustomFolDesignForm::CloseDocument() { Close(); }

// False means that the file dialog was cancelled. SaveToFile returns nothing, so a failed write
// reaches the caller as an exception, and code that closes after saving has to handle both.
bool TCustomFolDesignForm::Save() {
  if (fileName_.empty()) return SaveAs();
  SaveToFile(fileName_);
  return true;
}

bool TCustomFolDesignForm::SaveAs() {
  auto dialog = std::unique_ptr<TSaveDialog, TFreeDeleter>(Create<TSaveDialog>(Application));
  dialog->SetFilter("Folian report as Text|*.FTX|Folian report as binary|*.FRP");
  dialog->SetDefaultExt("FTX");
  if (!dialog->Execute()) return false;
  SaveToFile(dialog->FileName());
  return true;
}

// The order matters: the grab handles go and BeforeSave runs before writing, so that neither
// handles nor window parts end up in the file; AfterSave and RecreateHandles bring them back
// afterwards.
void TCustomFolDesignForm::SaveToFile(const std::string& fileName) {
  if (fileName.empty()) return;
  selection_.FreeHandles();
  BeforeSave();
  if (FolMainForm != nullptr) FolMainForm->UpdateReopenList(0, true, fileName_);
  WriteReportFile(this, fileName);
  // The modified flag and the file name change only once WriteReportFile has returned, so a write
  // that throws leaves the document modified and under its previous name.
  modified_ = false;
  SetModifiedTag(this, false);
  fileName_ = fileName;
  AfterSave();
  selection_.RecreateHandles();
  UpdateCaption();
}

// Replaces the window's contents with the file's. The old components are gone before reading
// starts, so a failed read does not bring them back; it clears the file name, shows the error and
// returns false.
bool TCustomFolDesignForm::LoadFromFile(const std::string& fileName) {
  if (fileName.empty()) return false;
  BeforeLoad();
  fileName_ = fileName;
  ClearComponents();
  try {
    ReadReportFile(this, fileName);
  } catch (const Exception& e) {
    fileName_.clear();
    Application->ShowException(e);
    return false;
  }
  // Must come before AfterLoad, which needs the report pointer to put the report into its place in
  // the window.
  FixupReport();
  AfterLoad();
  PlaceWindow();
  if (FolMainForm != nullptr) FolMainForm->UpdateReopenList(0, true, fileName_);
  modified_ = IsModifiedTag(this);
  UpdateCaption();
  Show();
  return true;
}

bool TCustomFolDesignForm::OpenWithDialog() {
  auto dialog = std::unique_ptr<TOpenDialog, TFreeDeleter>(Create<TOpenDialog>(Application));
  dialog->SetFilter("Folian report|*.FRP;*.FTX");
  dialog->SetDefaultExt("FTX");
  return dialog->Execute() && LoadFromFile(dialog->FileName());
}

// The selection and the report pointer are let go first, so neither refers to a component being
// freed. The loop ends because a freed component leaves its owner's list; taking the last one each
// time avoids shifting the rest.
void TCustomFolDesignForm::ClearComponents() {
  selection_.Clear();
  SetReport(nullptr);
  while (ComponentCount() > 0) Components(ComponentCount() - 1)->Free();
}

// Takes the first report among the owned components and creates one when there is none, so a
// report is set once this returns.
void TCustomFolDesignForm::FixupReport() {
  TQRReport* found = nullptr;
  for (int i = 0; i < ComponentCount() && found == nullptr; ++i) found = ObjectAs<TQRReport>(Components(i));
  if (found == nullptr) {
    found = Create<TQRReport>(this);
    found->SetName("QRReport");
  }
  SetReport(found);
}

// A control that is already selected leaves the selection untouched; any other becomes the only
// one, whatever keys are held.
void TCustomFolDesignForm::SelectControl(TControl* control) {
  if (selection_.IndexOfControl(control) >= 0) return;
  selection_.Clear();
  selection_.Add(control);
  UpdateEditCommands();
}

void TCustomFolDesignForm::BuildDataSetList() {
  dataSets_->Clear();
  // Marks the list as built even though it is empty, so GetDataSetList does not build it again on
  // each call.
  dataSetsValid_ = true;
}

// The list is built on first demand and kept while dataSetsValid_ holds; the caller receives a
// copy of the entries.
void TCustomFolDesignForm::GetDataSetList(TStrings& list) {
  if (!dataSetsValid_) BuildDataSetList();
  list.Assign(*dataSets_);
}

void TCustomFolDesignForm::CopyToClipboard() { UpdateEditCommands(); }
void TCustomFolDesignForm::PasteFromClipboard() { UpdateEditCommands(); }

void TCustomFolDesignForm::UpdateEditCommands() {
  if (FolMainForm != nullptr) FolMainForm->UpdateEditCommands();
}

void TCustomFolDesignForm::SizeSelection(Integer dx, Integer dy) {}
void TCustomFolDesignForm::MoveSelection(Integer dx, Integer dy) {}

bool TCustomFolDesignForm::OpenDataSets() {
  dataSetsOpen_ = true;
  return true;
}

void TCustomFolDesignForm::CloseDataSets() { dataSetsOpen_ = false; }

void TCustomFolDesignForm::ClearParamList() { paramList_.reset(); }
void TCustomFolDesignForm::EnsureDataSources() {}

void TCustomFolDesignForm::DeleteSelection() {
  while (selection_.Count() > 0) {
    TControl* control = selection_.Items(0)->Control();
    selection_.Delete(0);
    if (control != report_) control->Free();
  }
  SetModified();
}

void TCustomFolDesignForm::GetEditState(Byte& state) {
  state = selection_.Count() == 0 ? 0 : kEditCopy | kEditDelete | kEditCut | kEditSendToBack | kEditBringToFront;
}

void TCustomFolDesignForm::UpdateGrabHandles() { selection_.UpdateAll(); }
void TCustomFolDesignForm::SendSelectionToBack() {}
void TCustomFolDesignForm::BringSelectionToFront() {}
void TCustomFolDesignForm::LockDrawing() { drawingLocked_ = true; }
void TCustomFolDesignForm::UnlockDrawing() { drawingLocked_ = false; }

void TCustomFolDesignForm::PrepareDesignControls() {
  for (int i = 0; i < ComponentCount(); ++i) Components(i)->SetDesigning(true);
}

// SetReport asks for this notice with FreeNotification. Setting the pointer to null when the
// report is destroyed is what lets the null checks on report_ elsewhere work.
void TCustomFolDesignForm::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation == opRemove && component == report_) report_ = nullptr;
}

void TCustomFolDesignForm::WndProc(TMessage& message) { TForm::WndProc(message); }

void TCustomFolDesignForm::SetReport(TQRReport* report) {
  report_ = report;
  if (report != nullptr) FreeNotification(report);
}

void SetControlDesigning(TControl* control) { control->SetDesigning(true); }

// False tells the control that the message was not taken, so it handles the message itself.
bool TFolDesigner::IsDesignMsg(TControl* sender, TMessage& message) { return false; }
void TFolDesigner::Modified() { NotifyModified(); }
// Marks the main window's active form, not a particular design window; without a main window it
// does nothing.
void TFolDesigner::NotifyModified() {
  if (FolMainForm != nullptr) FolMainForm->MarkActiveFormModified();
}
