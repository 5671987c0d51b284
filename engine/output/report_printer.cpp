/*
 * Runs a report document either straight onto a printer or into a list of metafile pages that can
 * be previewed, saved, loaded and printed later. The status governs the calls: BeginDoc needs
 * Ready and makes it Busy, NewPage needs Busy, EndDoc or Abort makes it Finished, and Cleanup
 * returns it to Ready. NewPage closes the previous page before it opens the next, so a page is
 * announced to the client only when its successor starts or EndDoc is called.
 */
#include "engine/output/report_printer.h"

#include "engine/output/report_printer_hooks.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/gdi_constants.h"
#include "platform/graphics/metafile.h"
#include "platform/graphics/metafile_canvas.h"
#include "platform/graphics/screen_metrics.h"
#include "platform/rtl/float_math.h"

namespace {

// The factor is pixels per 0.1 mm: 96 pixels per inch give about 0.378, so 2100 units come to
// about 794 pixels.
Extended PerTenthMM(Integer pixelsPerInch) { return static_cast<Extended>(pixelsPerInch) / 254; }

// Sets a flag when the scope ends, however it ends.
class TAssignOnExit {
 public:
  TAssignOnExit(bool& target, bool value) : target_(target), value_(value) {}
  ~TAssignOnExit() { target_ = value_; }
  TAssignOnExit(const TAssignOnExit&) = delete;
  TAssignOnExit& operator=(const TAssignOnExit&) = delete;

 private:
  bool& target_;
  bool value_;
};

}  // namespace

TQRPrinter::TQRPrinter() : TQRPrinter(std::make_unique<TPrinterSettings>()) {}

TQRPrinter::TQRPrinter(std::unique_ptr<TPrinterSettings> settings)
    : ownPrinter_(std::make_unique<TPrinter>()),
      settings_(std::move(settings)),
      pageList_(std::make_unique<TQRPageList>()) {
  // The global printer supplies the list check and the selected index; documents themselves go to
  // ownPrinter_.
  TPrinter& global = ::Printer();
  printerOK_ = !global.Printers().empty();
  if (printerOK_) {
    settings_->SetPrinter(ownPrinter_.get());
    const Integer index = global.PrinterIndex();
    if (index < static_cast<Integer>(global.Printers().size())) ownPrinter_->SetPrinterIndex(index);
  }
  topOffset_ = settings_->TopOffset();
  leftOffset_ = settings_->LeftOffset();
}

TQRPrinter::~TQRPrinter() {
  if (status_ != TQRPrinterStatus::Ready) Cleanup();
}

void TQRPrinter::Cleanup() {
  // A running document is dropped first, so its open page and print job are gone before the page
  // stream is freed.
  if (status_ == TQRPrinterStatus::Busy) {
    Cancel();
    DropRun();
  }
  pageList_->FreeStream();
  status_ = TQRPrinterStatus::Ready;
}

// ---------------------------------------------------------------------------
// The document

bool TQRPrinter::InPrintRange(Integer page) const {
  // A bound of 0 or less is open: with firstPage_ 3 and lastPage_ 0, page 2 is out and every page
  // from 3 on is in.
  return !(firstPage_ > 0 && page < firstPage_) && !(lastPage_ > 0 && page > lastPage_);
}

void TQRPrinter::BeginDoc() {
  // Checked first: a running document keeps its page, its device mode and
  // its offsets.
  if (status_ != TQRPrinterStatus::Ready) throw EQRError("QRPrinter not ready");
  availablePages_ = 0;
  cancelled_ = false;
  // Applied before the printer's resolution is read below, so the scale factors are taken with the
  // chosen settings in place.
  if (destination_ == TQRPrinterDestination::Printer) settings_->ApplySettings();
  topOffset_ = GetTopOffset();
  leftOffset_ = GetLeftOffset();
  pageCount_ = 0;
  documentStarted_ = false;
  // Stored pages use the screen's resolution for both directions; a printer may have a different
  // one across and down, so its factors are read separately.
  if (destination_ == TQRPrinterDestination::Metafile) {
    pageList_->SetStream(std::make_unique<TQRStream>(TQRStream::kRunMemoryLimit));
    xFactor_ = yFactor_ = PerTenthMM(ScreenPixelsPerInch());
  } else {
    HDC dc = ownPrinter_->Handle();
    xFactor_ = PerTenthMM(dc->GetDeviceCaps(LOGPIXELSX));
    yFactor_ = PerTenthMM(dc->GetDeviceCaps(LOGPIXELSY));
  }
  // Set last, so an exception in the steps above leaves the printer Ready and BeginDoc can be
  // called again.
  status_ = TQRPrinterStatus::Busy;
}

void TQRPrinter::OpenMetafilePage() {
  page_ = CreateUnique<TMetafile>();
  page_->SetWidth(XSize(OrientedPaperWidth()));
  page_->SetHeight(YSize(OrientedPaperLength()));
  pageCanvas_ = CreateUnique<TMetafileCanvas>(page_.get(), nullptr);
  canvas_ = pageCanvas_.get();
}

void TQRPrinter::OpenPage() {
  // NewPage has already counted this page, so pageCount_ is the number of the page being opened.
  if (destination_ == TQRPrinterDestination::Metafile || !InPrintRange(pageCount_)) {
    // Out of the print range the page is drawn as usual and thrown away.
    OpenMetafilePage();
    return;
  }
  // The print job starts with the first page in range, not in BeginDoc. With firstPage_ 3, pages 1
  // and 2 go to discarded metafiles, page 3 starts the job and page 4 asks for a new sheet. A run
  // with no page in range starts no job.
  if (!documentStarted_) {
    ownPrinter_->SetTitle(title_);
    ownPrinter_->BeginDoc();
    documentStarted_ = true;
  } else {
    ownPrinter_->NewPage();
  }
  canvas_ = ownPrinter_->Canvas();
}

void TQRPrinter::ClosePage(bool store) {
  canvas_ = nullptr;
  if (!page_) return;  // a printed sheet ends with the printer's next sheet
  pageCanvas_.reset();  // completes the metafile
  // Moved out before storing, so page_ is empty again even if AddPage throws.
  TObjectPtr<TMetafile> page = std::move(page_);
  if (store && destination_ == TQRPrinterDestination::Metafile) pageList_->AddPage(std::move(*page));
}

// While a page is open this count is one behind pageCount_: the third NewPage announces 2 and then
// opens page 3.
void TQRPrinter::AnnouncePage() {
  ++availablePages_;
  Post(QR_PAGE_AVAILABLE_MESSAGE, availablePages_);
}

void TQRPrinter::NewPage() {
  if (status_ != TQRPrinterStatus::Busy) throw EQRError("Illegal call to NewPage");
  if (pageCount_ > 0) {
    ClosePage(true);
    AnnouncePage();
  }
  ++pageCount_;
  OpenPage();
}

void TQRPrinter::DropRun() {
  ClosePage(false);
  if (!documentStarted_) return;
  // Cleared before the abort, so a second call finds no job to stop.
  documentStarted_ = false;
  if (ownPrinter_->Printing()) ownPrinter_->Abort();
}

void TQRPrinter::EndDoc() {
  // Does nothing unless a run is under way, so a call after Abort is harmless.
  if (status_ != TQRPrinterStatus::Busy) return;
  if (destination_ == TQRPrinterDestination::Printer) {
    ClosePage(false);
    if (documentStarted_) {
      documentStarted_ = false;
      ownPrinter_->EndDoc();
    }
  } else {
    ClosePage(true);
  }
  // A run without pages has no last page to announce.
  if (pageCount_ > 0) AnnouncePage();
  // Set before AfterPrint, so the handler sees a finished document. The handler is called for
  // printed runs only; a stored run writes its header instead.
  status_ = TQRPrinterStatus::Finished;
  if (destination_ == TQRPrinterDestination::Metafile)
    pageList_->WriteFileHeader();
  else if (AfterPrint)
    AfterPrint(this);
}

void TQRPrinter::Abort() {
  if (status_ != TQRPrinterStatus::Busy) return;
  if (destination_ == TQRPrinterDestination::Printer) {
    DropRun();
  } else {
    // The page being drawn is kept as it stands, so the stored pages agree with pageCount_.
    ClosePage(true);
    // The header holds the final count, so saved pages of a cancelled run
    // load again.
    pageList_->WriteFileHeader();
  }
  status_ = TQRPrinterStatus::Finished;
}

TObjectPtr<TMetafile> TQRPrinter::GetPage(Integer n) {
  // During a run pageCount_ includes the open page, which has not reached the page list yet.
  if (status_ == TQRPrinterStatus::Ready || n < 1 || n > pageCount_) return nullptr;
  return pageList_->GetPage(n);
}

void TQRPrinter::SetProgress(Integer percent) {
  progress_ = percent;
  Post(QR_PROGRESS_MESSAGE, percent);
}

TQRPrinterClient* TQRPrinter::Client() const {
  const auto link = client_.lock();
  return link ? *link : nullptr;
}

void TQRPrinter::SetClient(TQRPrinterClient* client) {
  client_ = client ? client->Link() : std::weak_ptr<TQRPrinterClient* const>();
}

void TQRPrinter::Post(Cardinal message, Integer value) const {
  if (TQRPrinterClient* client = Client()) client->PostPrinterMessage(message, value);
}

// ---------------------------------------------------------------------------
// Units and paper

Integer TQRPrinter::GetLeftOffset() const {
  // Only a printer has an unprintable margin to allow for; stored pages start at 0.
  return destination_ == TQRPrinterDestination::Printer ? settings_->LeftOffset() : 0;
}

Integer TQRPrinter::GetTopOffset() const {
  return destination_ == TQRPrinterDestination::Printer ? settings_->TopOffset() : 0;
}

Integer TQRPrinter::OrientedPaperWidth() const {
  // Landscape swaps the sides: paper of 2100 by 2970 is 2970 wide.
  return GetOrientation() == poLandscape ? GetPaperLength() : GetPaperWidth();
}

Integer TQRPrinter::OrientedPaperLength() const {
  return GetOrientation() == poLandscape ? GetPaperWidth() : GetPaperLength();
}

void TQRPrinter::SetPrinterIndex(Integer index) {
  if (!printerOK_) return;
  ownPrinter_->SetPrinterIndex(index);
  // The old device mode is dropped after the new printer is chosen and before the settings are
  // read, so they describe the new printer's defaults.
  ResetPrinterDevMode(*ownPrinter_);
  settings_->ReadSettings();
}

// ---------------------------------------------------------------------------
// Stored pages

void TQRPrinter::GuessPaper(TMetafile& firstPage, Extended factor) {
  if (factor <= 0) return;
  // The page in whole 4 mm steps; the horizontal factor serves both ways.
  const Int64 width = Trunc(firstPage.Width() / factor * 0.025L);
  const Int64 length = Trunc(firstPage.Height() / factor * 0.025L);
  // No early exit: the last matching size decides.
  for (int i = static_cast<int>(kFirstNamedPaper); i <= static_cast<int>(kLastNamedPaper); ++i) {
    const auto size = static_cast<TQRPaperSize>(i);
    // Whole steps absorb pixel rounding. A4 at 96 pixels per inch is about 794 by 1123 pixels,
    // which gives 52 by 74 steps, and its 210 by 297 mm give the same; 74 by 52 would match as
    // landscape.
    const Int64 w = Trunc(PaperWidthMM(size) * 0.25L);
    const Int64 l = Trunc(PaperLengthMM(size) * 0.25L);
    if (w == width && l == length) {
      SetPaperSize(size);
      SetOrientation(poPortrait);
    }
    if (w == length && l == width) {
      SetPaperSize(size);
      SetOrientation(poLandscape);
    }
  }
}

void TQRPrinter::Load(const std::string& fileName) {
  if (status_ == TQRPrinterStatus::Busy) {
    // The run that writes the pages is still under way below this call:
    // it is asked to stop, and its pages stay until it has ended.
    Cancel();
    throw EQRError("QRPrinter not ready");
  }
  if (status_ != TQRPrinterStatus::Ready) Cleanup();
  // Loaded into a separate list, so pageList_ is replaced only after the load succeeds. An
  // exception here leaves the printer Ready with no page available.
  auto pages = std::make_unique<TQRPageList>();
  pages->LoadFromFile(fileName);
  const Extended factor = PerTenthMM(ScreenPixelsPerInch());
  if (pages->PageCount() > 0) GuessPaper(*pages->GetPage(1), factor);
  pageList_ = std::move(pages);
  pageCount_ = pageList_->PageCount();
  xFactor_ = yFactor_ = factor;
  // Finished, as after a run, so that GetPage, Save and Print accept the loaded pages.
  status_ = TQRPrinterStatus::Finished;
  // These handlers belong to the earlier report. With OnPrint empty, Print goes on to the stored
  // pages.
  OnPrint.Clear();
  OnExportToFilter.Clear();
  OnPrintSetup.Clear();
}

void TQRPrinter::Save(const std::string& fileName) {
  if (status_ == TQRPrinterStatus::Finished) pageList_->SaveToFile(fileName);
}

void TQRPrinter::PrintStoredPages() {
  // A job of its own: an earlier run's cancel does not stop it, and the
  // pages go on the paper they were laid out for.
  cancelled_ = false;
  ownPrinter_->SetTitle(title_);
  if (ownPrinter_->Printing()) ownPrinter_->Abort();
  settings_->ApplySettings();
  ownPrinter_->BeginDoc();
  try {
    for (Integer n = 1; n <= pageCount_; ++n) {
      // Handling messages before each page lets a cancel request arrive while this loop runs.
      ProcessPendingMessages();
      if (TObjectPtr<TMetafile> page = GetPage(n))
        ownPrinter_->Canvas()->StretchDraw(Rect(0, 0, ownPrinter_->PageWidth(), ownPrinter_->PageHeight()),
                                           page.get());
      // The last page needs no further sheet: three pages make two calls.
      if (n < pageCount_) ownPrinter_->NewPage();
      if (cancelled_) {
        ownPrinter_->Abort();
        break;
      }
    }
  } catch (...) {
    // The job is closed before the exception goes on, so the printer is not left in the middle of
    // a document.
    if (ownPrinter_->Printing()) ownPrinter_->EndDoc();
    throw;
  }
  // The check skips EndDoc for a job that was aborted above.
  if (ownPrinter_->Printing()) ownPrinter_->EndDoc();
}

void TQRPrinter::Print() {
  // A handler replaces the printing of stored pages altogether.
  if (OnPrint) {
    OnPrint();
    return;
  }
  // A run printed directly has no stored pages to print again.
  if (status_ == TQRPrinterStatus::Finished && printerOK_ && pageList_->Stream()) PrintStoredPages();
}

void TQRPrinter::Preview() {
  if (OnPreview)
    OnPreview(this);
  else
    ShowStandardPreview(*this);
}

void TQRPrinter::PrinterSetup() {
  if (OnPrintSetup) OnPrintSetup();
}

void TQRPrinter::ExportToFilter(TQRExportFilter* filter) {
  if (OnExportToFilter) OnExportToFilter(filter);
}

void TQRPrinter::SetShowingPreview(bool value) {
  const bool closing = showingPreview_ && !value;
  // The flag changes only on leaving, so AfterPreview still sees the preview as showing, and it
  // changes even if the handler throws.
  TAssignOnExit assign(showingPreview_, value);
  if (!closing) return;
  if (status_ == TQRPrinterStatus::Busy) Cancel();
  if (AfterPreview) AfterPreview(this);
}

std::vector<std::string> TQRPrinter::GetPrinterFonts() {
  // Fonts come from the application's printer, not ownPrinter_; without any printer the screen's
  // fonts stand in.
  TPrinter& global = ::Printer();
  if (!global.Printers().empty()) return global.Fonts();
  return ScreenFontNames();
}
