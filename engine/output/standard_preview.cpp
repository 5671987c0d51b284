/*
 * Builds the preview window and turns its buttons, keys and events into calls on the preview and
 * its printer. The handlers reach the printer through the preview, which lets go of it when the
 * form closes, so code that uses the printer tests it for null first. Printing and saving are
 * refused during a busy run, with the reason in the notice line. Loading instead cancels the run
 * and keeps the file name until a later page event finds the printer no longer busy.
 */
#include "engine/output/standard_preview.h"

#include <filesystem>

#include "engine/output/export_filter_library.h"
#include "engine/output/prepared_report_file_type.h"
#include "engine/output/preview.h"
#include "engine/output/preview_image.h"
#include "engine/output/qr_gauge.h"
#include "engine/output/report_printer.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/common_dialogs.h"
#include "platform/controls/label.h"
#include "platform/controls/panels.h"
#include "platform/controls/speed_button.h"
#include "platform/rtl/string_table.h"

namespace {

// Ids in the string table, looked up through LoadStr at each use; the messages further down are
// plain literals.
constexpr int kPageText = 36163;
constexpr int kOfText = 36164;
constexpr int kFileDoesNotExistText = 36246;

constexpr Integer kButtonSize = 25;
constexpr Integer kButtonTop = 4;
constexpr Integer kZoomGroup = 1;

const char* const kBusyText = "The report is still being generated; try again when it is complete.";
const char* const kNoPagesText = "There are no pages to save yet.";
const char* const kNotExportableText = "Pages loaded from a file cannot be exported; save them as a page file.";
const char* const kNoPrinterText = "No printer is installed.";

}  // namespace

TQRStandardPreview::TQRStandardPreview(TComponent* owner, TQRPrinter* printer)
    : TForm(owner), initialPrinter_(printer) {}

TQRStandardPreview::~TQRStandardPreview() = default;

TQRStandardPreview* TQRStandardPreview::CreatePreview(TComponent* owner, TQRPrinter* printer) {
  return Create<TQRStandardPreview>(owner, printer);
}

// Needs toolbar_ to exist, since it becomes the button's parent. The form owns the button, so the
// captured this lasts as long as the button can be clicked.
TSpeedButton* TQRStandardPreview::MakeButton(const char* name, Integer left, const char* hint, const char* glyph,
                                             void (TQRStandardPreview::*handler)()) {
  auto* button = Create<TSpeedButton>(this);
  button->SetName(name);
  button->SetParent(toolbar_);
  button->SetBounds(left, kButtonTop, kButtonSize, kButtonSize);
  button->SetHint(hint);
  button->Glyph()->LoadFromResourceName(glyph);
  button->OnClick = [this, handler](TObject*) { (this->*handler)(); };
  return button;
}

void TQRStandardPreview::InitComponents() {
  // Lets the form see keys before the focused control does, which FormKeyDown needs to page
  // whatever has the focus.
  SetKeyPreview(true);
  SetPosition(poScreenCenter);
  SetShowHint(true);
  HorzScrollBar()->SetTracking(true);
  VertScrollBar()->SetTracking(true);
  toolbar_ = Create<TPanel>(this);
  toolbar_->SetName("Toolbar");
  toolbar_->SetParent(this);
  toolbar_->SetAlign(alTop);
  toolbar_->SetHeight(33);
  toolbar_->SetBevelOuter(bvNone);
  toolbar_->SetCaption("");
  toolbar_->SetShowHint(true);

  statusPanel_ = Create<TPanel>(this);
  statusPanel_->SetName("StatusPanel");
  statusPanel_->SetParent(this);
  statusPanel_->SetAlign(alBottom);
  statusPanel_->SetHeight(19);
  statusPanel_->SetCaption("");

  // Buttons of one group touch, and a gap of 5 separates groups: 4 + 25 = 29, 29 + 25 = 54, then
  // 54 + 25 + 5 = 84 for the first page button. Vertically, 4 + 25 leaves 4 of the toolbar's 33
  // below.
  zoomToFit_ = MakeButton("ZoomToFit", 4, "Zoom to fit", "QRZOOMTOFITBITMAP", &TQRStandardPreview::ZoomToFitClick);
  zoomTo100_ = MakeButton("ZoomTo100", 29, "Zoom to 100%", "QRZOOMTO100BITMAP", &TQRStandardPreview::ZoomTo100Click);
  zoomToWidth_ = MakeButton("ZoomToWidth", 54, "Zoom to page width", "QRZOOMTOWIDTHBITMAP",
                            &TQRStandardPreview::ZoomToWidthClick);
  // A shared non-zero group index makes the three act as radio buttons: pressing one releases the
  // others.
  for (TSpeedButton* zoom : {zoomToFit_, zoomTo100_, zoomToWidth_}) zoom->SetGroupIndex(kZoomGroup);
  firstPage_ = MakeButton("FirstPage", 84, "First Page", "QRFIRSTPAGEBITMAP", &TQRStandardPreview::FirstPageClick);
  prevPage_ = MakeButton("PrevPage", 109, "Previous page", "QRPREVPAGEBITMAP", &TQRStandardPreview::PrevPageClick);
  nextPage_ = MakeButton("NextPage", 134, "Next page", "QRNEXTPAGEBITMAP", &TQRStandardPreview::NextPageClick);
  lastPage_ = MakeButton("LastPage", 159, "Last page", "QRLASTPAGEBITMAP", &TQRStandardPreview::LastPageClick);
  printSetup_ =
      MakeButton("PrintSetup", 189, "Printer setup", "QRPRINTSETUPBITMAP", &TQRStandardPreview::PrintSetupClick);
  print_ = MakeButton("Print", 214, "Print", "QRPRINTBITMAP", &TQRStandardPreview::PrintClick);
  save_ = MakeButton("Save", 244, "Save", "QRSAVEBITMAP", &TQRStandardPreview::SaveClick);
  load_ = MakeButton("Load", 269, "Load", "QROPENBITMAP", &TQRStandardPreview::LoadClick);

  exit_ = Create<TBitBtn>(this);
  exit_->SetName("Exit");
  exit_->SetParent(toolbar_);
  exit_->SetBounds(300, kButtonTop, 75, kButtonSize);
  exit_->SetCaption("&Close");
  // Makes Esc press this button, so the key closes the window.
  exit_->SetCancel(true);
  exit_->OnClick = [this](TObject*) { Close(); };

  panel1_ = Create<TPanel>(this);
  panel1_->SetName("Panel1");
  panel1_->SetParent(statusPanel_);
  panel1_->SetAlign(alRight);
  panel1_->SetWidth(128);
  panel1_->SetCaption("");
  status_ = Create<TLabel>(this);
  status_->SetName("Status");
  status_->SetParent(panel1_);
  status_->SetBounds(4, 2, 120, 15);
  status_->SetCaption("Working...");

  notice_ = Create<TLabel>(this);
  notice_->SetName("Notice");
  notice_->SetParent(statusPanel_);
  // Starts at 108 to clear the gauge, which AfterConstruction places from 2 to 102 on the same
  // panel.
  notice_->SetBounds(108, 2, 400, 15);
  notice_->SetCaption("");

  preview_ = Create<TQRPreview>(this);
  preview_->SetName("QRPreview");
  preview_->SetParent(this);
  preview_->SetAlign(alClient);
  preview_->SetPageNumber(1);
  preview_->SetZoom(218);
  // The page argument is dropped because the handler reads the current count from the printer
  // itself.
  preview_->OnPageAvailable = [this](TObject*, Integer) { QRPreviewPageAvailable(); };
  preview_->OnProgressUpdate = [this](TObject*, Integer progress) { QRPreviewProgressUpdate(progress); };

  OnClose = [this](TObject*, TCloseAction& action) { FormClose(action); };
  OnResize = [this](TObject*) { preview_->LayOutImage(); };
  OnKeyDown = [this](TObject*, Word& key, TShiftState shift) { FormKeyDown(key, shift); };
}

// initialPrinter_ only carries the constructor's argument to this point, where the preview takes
// the printer over; later code asks the preview for it.
void TQRStandardPreview::AfterConstruction() {
  TForm::AfterConstruction();
  SetWindowState(wsMaximized);
  preview_->SetQRPrinter(initialPrinter_);
  if (initialPrinter_ != nullptr) SetCaption(initialPrinter_->Title());
  gauge_ = Create<TQRGauge>(this);
  gauge_->SetName("Gauge");
  gauge_->SetParent(statusPanel_);
  gauge_->SetBounds(2, 2, 100, statusPanel_->Height() - 3);
  gauge_->SetVisible(false);
  zoomToWidth_->SetDown(true);
}

// Null before the preview control exists and again after FormClose has detached the printer.
TQRPrinter* TQRStandardPreview::QRPrinter() const { return preview_ != nullptr ? preview_->QRPrinter() : nullptr; }

void TQRStandardPreview::Show() {
  TForm::Show();
  UpdateStatus();
}

// Runs after page moves and on every page event, so the count can grow while a report is
// generated. With page 3 of 12 shown, the numbers are 3 and 12; without a printer the count is 0.
void TQRStandardPreview::UpdateStatus() {
  const Integer count = QRPrinter() != nullptr ? QRPrinter()->PageCount() : 0;
  status_->SetCaption(LoadStr(kPageText) + " " + std::to_string(preview_->PageNumber()) + " " + LoadStr(kOfText) +
                      " " + std::to_string(count));
}

void TQRStandardPreview::Tell(const std::string& text) { notice_->SetCaption(text); }

void TQRStandardPreview::FormClose(TCloseAction& action) {
  // The form frees itself after closing, so a pointer obtained from CreatePreview is not usable
  // from then on.
  action = caFree;
  // Stops a run still busy now, not only when the window is freed.
  preview_->SetQRPrinter(nullptr);
}

void TQRStandardPreview::FormKeyDown(Word& key, TShiftState shift) {
  // Compares the whole shift state: Ctrl+PgUp goes to the first page, but Ctrl+Shift+PgUp counts
  // as plain PgUp. Home and End ignore the modifiers.
  const bool ctrlAlone = shift == TShiftState{ssCtrl};
  switch (key) {
    case VK_PRIOR:
      ctrlAlone ? FirstPageClick() : PrevPageClick();
      break;
    case VK_NEXT:
      ctrlAlone ? LastPageClick() : NextPageClick();
      break;
    case VK_HOME:
      FirstPageClick();
      break;
    case VK_END:
      LastPageClick();
      break;
    default:
      break;
  }
}

void TQRStandardPreview::ZoomToFitClick() {
  // Handles waiting messages first, so a pending resize has reached LayOutImage before the zoom
  // changes.
  Application->ProcessMessages();
  preview_->ZoomToFit();
}

void TQRStandardPreview::ZoomTo100Click() {
  Application->ProcessMessages();
  preview_->SetZoom(100);
}

void TQRStandardPreview::ZoomToWidthClick() {
  Application->ProcessMessages();
  preview_->ZoomToWidth();
}

void TQRStandardPreview::FirstPageClick() {
  Tell("");
  preview_->SetPageNumber(1);
  UpdateStatus();
}

void TQRStandardPreview::PrevPageClick() {
  Tell("");
  // No range check here: on page 1 this asks for 0 and leaves the answer to the preview.
  // UpdateStatus then reads the number back, so the status shows what the preview kept.
  preview_->SetPageNumber(preview_->PageNumber() - 1);
  UpdateStatus();
}

void TQRStandardPreview::NextPageClick() {
  Tell("");
  preview_->SetPageNumber(preview_->PageNumber() + 1);
  UpdateStatus();
}

void TQRStandardPreview::LastPageClick() {
  Tell("");
  if (QRPrinter() != nullptr) preview_->SetPageNumber(QRPrinter()->PageCount());
  UpdateStatus();
}

void TQRStandardPreview::PrintSetupClick() {
  Tell("");
  if (QRPrinter() != nullptr) QRPrinter()->PrinterSetup();
}

// Returns false for a missing printer too, so callers that go on to use the printer test for null
// themselves, before this call.
bool TQRStandardPreview::RefusedWhileBusy() {
  if (QRPrinter() == nullptr || QRPrinter()->Status() != TQRPrinterStatus::Busy) return false;
  Tell(kBusyText);
  return true;
}

void TQRStandardPreview::PrintClick() {
  Tell("");
  if (QRPrinter() == nullptr || RefusedWhileBusy()) return;
  if (!QRPrinter()->PrinterOK()) {
    Tell(kNoPrinterText);
    return;
  }
  QRPrinter()->Print();
}

void TQRStandardPreview::SaveClick() {
  Tell("");
  if (QRPrinter() == nullptr || RefusedWhileBusy()) return;
  // Busy was ruled out above, so this catches a printer that is still Ready and has no finished
  // pages.
  if (QRPrinter()->Status() != TQRPrinterStatus::Finished) {
    Tell(kNoPagesText);
    return;
  }
  TObjectPtr<TSaveDialog> dialog = CreateUnique<TSaveDialog>(nullptr);
  dialog->SetFilter(ExportFilterLibrary->SaveDialogFilter());
  dialog->SetDefaultExt(kPreparedReportExtension);
  TOpenOptions options = dialog->Options();
  options.Include(ofOverwritePrompt);
  dialog->SetOptions(options);
  if (!dialog->Execute()) return;
  // Dialog filter indexes count from 1. The first entry writes the stored pages with Save; from 2
  // on, the library creates an export filter for the chosen index and file name.
  if (dialog->FilterIndex() <= 1) {
    QRPrinter()->Save(dialog->FileName());
    return;
  }
  const std::unique_ptr<TQRExportFilter> filter =
      ExportFilterLibrary->CreateForDialogIndex(dialog->FilterIndex(), dialog->FileName());
  if (filter == nullptr) return;
  // Exporting depends on a handler assigned to the printer; without one the user is told and no
  // export starts.
  if (!QRPrinter()->OnExportToFilter) {
    Tell(kNotExportableText);
    return;
  }
  // The filter is destroyed when this method returns, so the handler has to finish with it during
  // the call.
  QRPrinter()->ExportToFilter(filter.get());
}

void TQRStandardPreview::LoadClick() {
  Tell("");
  TObjectPtr<TOpenDialog> dialog = CreateUnique<TOpenDialog>(nullptr);
  dialog->SetFilter(PreparedReportOpenFilter());
  if (!dialog->Execute()) return;
  if (!std::filesystem::exists(dialog->FileName())) {
    Application->MessageBox(LoadStr(kFileDoesNotExistText));
    return;
  }
  // Status is read after the dialog has closed, so it reflects the run as it is now. Loading into
  // a busy printer would raise EQRError, hence the detour through pendingLoad_.
  if (QRPrinter() != nullptr && QRPrinter()->Status() == TQRPrinterStatus::Busy) {
    // The run that draws the pages is below this call: it is stopped, and
    // the pages are loaded once it has ended.
    pendingLoad_ = dialog->FileName();
    QRPrinter()->Cancel();
    return;
  }
  LoadPages(dialog->FileName());
}

void TQRStandardPreview::LoadPages(const std::string& fileName) {
  if (QRPrinter() == nullptr) return;
  // If Load raises, the lines below are skipped, and the page number and status text are not
  // updated.
  QRPrinter()->Load(fileName);
  // Back to page 1 in both the preview and its image, as the page shown before may not exist in
  // the loaded file.
  preview_->SetPageNumber(1);
  preview_->PreviewImage()->SetPageNumber(1);
  UpdateStatus();
}

void TQRStandardPreview::LoadWhenRunEnded() {
  // Called on every page event: it does nothing without a waiting file name, and keeps the name
  // while the run is still busy, so a later event tries again.
  if (pendingLoad_.empty() || QRPrinter() == nullptr || QRPrinter()->Status() == TQRPrinterStatus::Busy) return;
  const std::string fileName = std::move(pendingLoad_);
  // A moved-from string has no guaranteed content, so it is cleared explicitly. Doing so before
  // LoadPages means a page event raised during the load finds nothing waiting and cannot start a
  // second one, and a failed load is not repeated.
  pendingLoad_.clear();
  LoadPages(fileName);
}

void TQRStandardPreview::QRPreviewPageAvailable() {
  UpdateStatus();
  LoadWhenRunEnded();
}

void TQRStandardPreview::QRPreviewProgressUpdate(Integer progress) {
  gauge_->SetPosition(progress);
  // Shown for 1 to 99 only; both 0 and 100 hide the gauge.
  gauge_->SetVisible(progress > 0 && progress < 100);
}
