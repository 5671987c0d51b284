// The design window's life: creation with its report, placing, the caption
// and modified flag, activation and the window's end.
#include "data/db_manager.h"
#include "designer/base/design_form.h"
#include "designer/base/fol_designer.h"
#include "designer/base/main_form_base.h"
#include "designer/files/fol_data_module.h"
#include "designer/files/modified_tag.h"
#include "designer/surface/deferred_delete.h"
#include "designer/texts/designer_settings.h"
#include "designer/texts/program_texts.h"
#include "engine/model/report.h"
#include "platform/classes/reader.h"
#include "platform/controls/application.h"
#include "platform/controls/screen.h"
#include "platform/rtl/exceptions.h"

TCustomFolDesignForm::TCustomFolDesignForm(TComponent* owner) : TForm(owner) {
  SetShowHint(true);
  dataSets_ = std::make_unique<TStringList>();
}

TCustomFolDesignForm::~TCustomFolDesignForm() = default;

void TCustomFolDesignForm::AfterConstruction() {
  TForm::AfterConstruction();
  auto* report = Create<TQRReport>(this);
  report->SetName("QRReport");
  report->SetBounds(0, 0, report->Width(), report->Height());
  SetReport(report);
  // The window fits the report if the screen has more than 20 pixels to spare, else it takes the
  // full screen width. A report 794 wide on a screen of 1024 passes, as 1024 exceeds 814.
  if (Screen->Width() > report->Width() + 20)
    SetClientWidth(report->Width());
  else
    SetWidth(Screen->Width());
  // These bounds stand when there is no main window; otherwise PlaceWindow replaces the top and
  // height.
  SetBounds(0, 4, Width(), Screen->Height());
  PlaceWindow();
  report->SetParent(this);
  if (FolMainForm != nullptr) FolMainForm->AddDesignForm(this);
}

void TCustomFolDesignForm::BeforeDestruction() {
  // The manager and the designer outlive this window, so both drop their reference to it before it
  // goes, each only if it is this window they work on.
  if (frmDbManager != nullptr && frmDbManager->DataSetOwner() == this) frmDbManager->SetDataOwner(nullptr);
  if (Designer() != nullptr && Designer()->Form() == this) {
    Designer()->SetForm(nullptr);
    SetDesigner(nullptr);
  }
  destroying_ = true;
  ClearParamList();
  const std::string keptFileName = fileName_;
  if (FolMainForm != nullptr) {
    FolMainForm->RemoveDesignForm(this);
    FolMainForm->DisableReportCommands();
    FolMainForm->HideSelectionEditor();
  }
  BeginUpdate();
  // Clears the selection while its controls still exist; the inherited call comes last for the
  // same reason.
  selection_.Clear();
  EndUpdate();
  if (FolMainForm != nullptr) FolMainForm->UpdateReopenList(0, false, keptFileName);
  TForm::BeforeDestruction();
}

// Keeps the free notification in step with the pointer: withdrawn from the old report, requested
// from the new. Null is allowed and just lets go.
void TCustomFolDesignForm::SetReport(TQRReport* report) {
  if (report_ != nullptr) report_->RemoveFreeNotification(this);
  report_ = report;
  if (report_ != nullptr) report_->FreeNotification(this);
}

void TCustomFolDesignForm::Notification(TComponent* component, TOperation operation) {
  TForm::Notification(component, operation);
  if (operation != opRemove) return;
  // Without this the window would keep pointers to freed components. SetReport and ReadDataModule
  // ask for the notice that leads here.
  if (component == report_) report_ = nullptr;
  if (component == dataModule_) dataModule_ = nullptr;
}

void TCustomFolDesignForm::DefineProperties(TFiler& filer) {
  TForm::DefineProperties(filer);
  // The property is read but not written: there is no write procedure and the last argument says
  // there is no data to store.
  filer.DefineProperty(
      "DataModule", [this](TReader& reader) { ReadDataModule(reader.ReadString()); }, nullptr, false);
}

void TCustomFolDesignForm::ReadDataModule(const std::string& name) {
  if (dataModule_ != nullptr) dataModule_->RemoveFreeNotification(this);
  dataModule_ = nullptr;
  if (name.empty()) return;
  auto* dataModule = ObjectAs<TFolDataModule>(Application->FindComponent(name));
  // The module has to be loaded before the report that names it. The old link is already cleared
  // when this raises, so dataModule_ is null afterwards.
  if (dataModule == nullptr) throw Exception("DataModule " + name + " not loaded");
  dataModule_ = dataModule;
  dataModule_->FreeNotification(this);
}

void TCustomFolDesignForm::PlaceWindow() {
  if (FolMainForm == nullptr) return;
  // The window starts below the main window, or near the screen's top when that one hides itself.
  // A main window 120 high on a screen of 1080 gives top 120 and height 960.
  const Integer top = AutoHide ? 4 : FolMainForm->Height();
  SetBounds(Left(), top, Width(), Screen->Height() - top);
  // A client area taller than the report is cut to the report's height.
  if (report_ != nullptr && ClientHeight() > report_->Height()) SetClientHeight(report_->Height());
}

void TCustomFolDesignForm::SetModified() {
  modified_ = true;
  SetModifiedTag(this, true);
  UpdateCaption();
}

void TCustomFolDesignForm::UpdateCaption() {
  // The tag can turn the flag on but not off, so changes noted through the tag alone also reach
  // the caption.
  if (!modified_ && IsModifiedTag(this)) modified_ = true;
  std::string title = UntitledText;
  // The report's title goes before the file name, and the untitled text remains for a document
  // with neither.
  if (report_ != nullptr && !report_->ReportTitle().empty())
    title = report_->ReportTitle();
  else if (!fileName_.empty())
    title = fileName_;
  SetCaption(title + " " + ModifiedMark[modified_ ? 1 : 0]);
  if (FolMainForm != nullptr) FolMainForm->UpdateCaption();
}

void TCustomFolDesignForm::ShowDataManager() {
  // The run reads the datasets the manager would close and edit.
  if (runBusy_) return;
  // Closed before the test for the manager, so the datasets end up closed even if there is none to
  // show.
  CloseDataSets();
  if (frmDbManager == nullptr) return;
  frmDbManager->SetDataOwner(this);
  frmDbManager->Show();
}

void TCustomFolDesignForm::CloseDocument() { Close(); }

void TCustomFolDesignForm::UpdateEditCommands() {
  if (FolMainForm != nullptr) FolMainForm->UpdateEditCommands();
}

TControl* TCustomFolDesignForm::SelectionNext() {
  // Advances before reading: with the index at -1 the next call returns entry 0. Null means the
  // end of the selection, or an entry without a control.
  ++selectionIndex_;
  return selectionIndex_ < selection_.Count() ? selection_.Items(selectionIndex_)->Control() : nullptr;
}

void TCustomFolDesignForm::WndProc(TMessage& message) {
  if (message.Msg == WM_ACTIVATE) {
    // WMActivate passes the message to the base class itself, so it must not be passed on again
    // here.
    WMActivate(message);
    return;
  }
  // The request posted by PostDeleteSelection ends here and does not reach the base class.
  if (IsDeleteSelectionRequest(message)) {
    DeleteSelection();
    return;
  }
  TForm::WndProc(message);
}

void TCustomFolDesignForm::WMActivate(TMessage& message) {
  TForm::WndProc(message);
  // Runs on each activation and deactivation, so a changed ShowBandNames takes effect when the
  // user returns to the window.
  FixupReport();
  HideMainBar();
  // The low word holds the activation state; the high word tells whether the window is minimised
  // and must not count.
  active_ = LoWord(message.WParam) != WA_INACTIVE;
  // A run keeps the report out of design state, or its events stop.
  if (!runBusy_) PrepareDesignControls();
  if (active_ && FolMainForm != nullptr) {
    TFolDesigner* designer = FolMainForm->FolDesigner();
    // The designer is moved only when it works on another window, so returning to the same one
    // leaves it alone.
    if (designer != nullptr && designer->Form() != this) {
      designer->SetForm(this);
      SetDesigner(designer);
    }
    FolMainForm->EnableReportCommands();
    FolMainForm->SetActiveForm(this);
    FolMainForm->ShowSelectionEditor();
  }
  UpdateCaption();
}
