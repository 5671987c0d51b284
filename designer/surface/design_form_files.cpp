// The design window's documents: load, save, save as, and the report's
// band-name tags after a load or an activation.
#include <utility>
#include <vector>

#include "designer/base/design_form.h"
#include "designer/base/main_form_base.h"
#include "designer/base/qr_name.h"
#include "designer/files/report_files.h"
#include "designer/surface/owned_components.h"
#include "designer/texts/designer_settings.h"
#include "engine/model/band.h"
#include "engine/model/report.h"
#include "platform/controls/application.h"
#include "platform/controls/common_dialogs.h"
#include "platform/rtl/exceptions.h"

namespace {

// What a save sets aside so that the stream stores no caption or handler
// of the window; Restore puts it back.
struct TSetAsideWindowState {
  // Exchanging each handler for an empty one saves and clears it in one step. The caption is
  // cleared but not kept, because UpdateCaption builds it again after the save.
  explicit TSetAsideWindowState(TCustomFolDesignForm& window)
      : onClose(std::exchange(window.OnClose, {})),
        onCloseQuery(std::exchange(window.OnCloseQuery, {})),
        onKeyDown(std::exchange(window.OnKeyDown, {})),
        visible(window.Visible()) {
    window.SetCaption("");
  }
  // Moves the handlers back, so it can be used once per object.
  void Restore(TCustomFolDesignForm& window) {
    window.SetVisible(visible);
    window.OnClose = std::move(onClose);
    window.OnCloseQuery = std::move(onCloseQuery);
    window.OnKeyDown = std::move(onKeyDown);
  }

  TCloseEvent onClose;
  TCloseQueryEvent onCloseQuery;
  TKeyEvent onKeyDown;
  bool visible;
};

TQRName* FindBandName(const TQRCustomBand& band) {
  for (int i = 0; i < band.ComponentCount(); ++i)
    if (auto* tag = ObjectAs<TQRName>(band.Components(i))) return tag;
  return nullptr;
}

// Brings the band in line with ShowBandNames: a tag is freed when names are off and created when
// they are on and none exists. Calling it again changes nothing, so each activation may do so.
void FixupBandName(TQRCustomBand& band) {
  TQRName* tag = FindBandName(band);
  if (tag != nullptr && !ShowBandNames) tag->Free();
  if (tag == nullptr && ShowBandNames) Create<TQRName>(&band)->SetParent(&band);
}

// Raises instead of returning a result, so a save stops before it touches the window.
void RefuseWhileRunBusy(const TCustomFolDesignForm& window) {
  if (window.RunBusy())
    throw EInvalidOperation("The report \"" + window.Caption() + "\" cannot be saved while it is printed or previewed");
}

}  // namespace

void TCustomFolDesignForm::AfterLoad() { PrepareDesignControls(); }

void TCustomFolDesignForm::BeforeSave() {
  // The datasets are closed before writing, so the file does not store them as open.
  CloseDataSets();
  if (report_ != nullptr) report_->SetBounds(0, 0, report_->Width(), report_->Height());
}

bool TCustomFolDesignForm::Save() {
  // A document without a file name asks for one; false then means that the dialog was cancelled.
  if (fileName_.empty()) return SaveAs();
  SaveToFile(fileName_);
  return true;
}

bool TCustomFolDesignForm::SaveAs() {
  // Checked before the dialog, so nobody picks a file name for a save that is then refused.
  RefuseWhileRunBusy(*this);
  auto dialog = CreateUnique<TSaveDialog>(Application);
  dialog->SetFilter("Folian report as Text|*.FTX|Folian report as binary|*.FRP");
  dialog->SetDefaultExt("FTX");
  if (!dialog->Execute()) return false;
  SaveToFile(dialog->FileName());
  return true;
}

void TCustomFolDesignForm::SaveToFile(const std::string& fileName) {
  if (fileName.empty()) return;
  RefuseWhileRunBusy(*this);
  LockDrawing();
  try {
    // The selection's handles go for the duration of the write and are made again in restore.
    selection_.FreeHandles();
    BeforeSave();
    if (FolMainForm != nullptr) FolMainForm->UpdateReopenList(0, true, fileName_);
    TSetAsideWindowState setAside(*this);
    // Shared by success and failure, so the window gets its handlers, visibility, handles and
    // caption back in both cases.
    const auto restore = [&] {
      AfterSave();
      setAside.Restore(*this);
      selection_.RecreateHandles();
      UpdateCaption();
    };
    try {
      WriteReportFile(this, fileName);
    } catch (...) {
      restore();
      throw;
    }
    // Reached only once the file is written: after a failed write the old name and the modified
    // flag stay. Both are set before restore, because the caption is built from them.
    modified_ = false;
    fileName_ = fileName;
    restore();
  } catch (...) {
    // Pairs with LockDrawing on the failing path; without it the window would stay frozen after an
    // error.
    UnlockDrawing();
    throw;
  }
  UnlockDrawing();
}

bool TCustomFolDesignForm::LoadFromFile(const std::string& fileName) {
  if (fileName.empty()) return false;
  BeforeLoad();
  fileName_ = fileName;
  // The old content goes before the file is read, so a failed load does not bring the previous
  // document back.
  ClearComponents();
  try {
    ReadReportFile(this, fileName);
  } catch (const std::exception& e) {
    // The name is dropped so that a later Save asks for a file and does not overwrite the one that
    // could not be read.
    fileName_.clear();
    Application->MessageBox(e.what(), Application->Title(), MB_OK | MB_ICONERROR);
    return false;
  }
  // Must come before the placing and the caption, which both read report_.
  FixupReport();
  AfterLoad();
  PlaceWindow();
  if (FolMainForm != nullptr) FolMainForm->UpdateReopenList(0, true, fileName_);
  // Cleared after the steps above, which may have changed the window. UpdateCaption can still set
  // it again if the modified tag is present.
  modified_ = false;
  UpdateCaption();
  Show();
  return true;
}

bool TCustomFolDesignForm::OpenWithDialog() {
  auto dialog = CreateUnique<TOpenDialog>(Application);
  dialog->SetFilter("Folian report|*.FRP;*.FTX");
  dialog->SetDefaultExt("FTX");
  return dialog->Execute() && LoadFromFile(dialog->FileName());
}

void TCustomFolDesignForm::ClearComponents() {
  // The report pointer and the selection refer to components about to be freed, so they are let go
  // first.
  SetReport(nullptr);
  selection_.Clear();
  FreeOwnedComponents(*this, OwnedComponents(*this));
}

// Finds the report anew among the owned components; with several, the last one counts. Afterwards
// report_ is set in any case, since a window without a report gets a new one.
void TCustomFolDesignForm::FixupReport() {
  SetReport(nullptr);
  for (TComponent* component : OwnedComponents(*this)) {
    if (auto* band = ObjectAs<TQRCustomBand>(component)) FixupBandName(*band);
    if (auto* report = ObjectAs<TQRReport>(component)) {
      SetReport(report);
      if (report->Name().empty()) report->SetName("QRReport");
    }
  }
  if (report_ == nullptr) {
    auto* report = Create<TQRReport>(this);
    report->SetParent(this);
    SetReport(report);
  }
}
