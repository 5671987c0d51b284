#pragma once
// TQRPrinter: the output device of one report run. The band engine opens a
// document (BeginDoc), asks for every page (NewPage), draws on Canvas at
// device coordinates from XPos/YPos/XSize/YSize and closes the document
// (EndDoc, or Abort). The Metafile destination records each page as an
// enhanced metafile into the page list (which the preview shows, prints,
// saves and exports); the Printer destination draws straight onto a
// printer object of its own, sheets only for pages in FirstPage..LastPage.
// Every length handed in is in 0.1 mm.
//
// It knows nothing of the report: the report fills the title, compression,
// printer index, paper, orientation, copies, bin and page range before
// BeginDoc, and routes the events it wants.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/output/paper_bin.h"
#include "engine/output/paper_size.h"
#include "engine/output/prepared_report_file.h"
#include "engine/output/printer_client.h"
#include "engine/output/printer_settings.h"
#include "platform/classes/event.h"
#include "platform/classes/persistent.h"
#include "platform/printing/printer.h"
#include "platform/rtl/float_math.h"

class TCanvas;
class TMetafile;
class TMetafileCanvas;
class TQRExportFilter;

// Carries the printer's errors "QRPrinter not ready" and "Illegal call to
// NewPage".
FOLIAN_EXCEPTION(EQRError, Exception);

enum class TQRPrinterDestination : Byte { Metafile, Printer };
enum class TQRPrinterStatus : Byte { Ready, Busy, Finished };

using TQRAfterPrintEvent = TNotifyEvent;
using TQRAfterPreviewEvent = TNotifyEvent;
using TQRPrintEvent = TEvent<void()>;
using TQRExportToFilterEvent = TEvent<void(TQRExportFilter* filter)>;

class TQRPrinter : public TPersistent {
  FOLIAN_CLASS(TQRPrinter, TPersistent)

 public:
  TQRPrinter();
  // With settings of a given kind (a stand-in for the printer's driver).
  explicit TQRPrinter(std::unique_ptr<TPrinterSettings> settings);
  ~TQRPrinter() override;

  // Ends a run still busy (cancelled, its document aborted), frees the
  // stored pages and makes the printer Ready again.
  void Cleanup();
  // Asks the run to stop; the band engine checks Cancelled after every record.
  void Cancel() { cancelled_ = true; }
  bool Cancelled() const { return cancelled_; }

  TQRPrinterDestination Destination() const { return destination_; }
  void SetDestination(TQRPrinterDestination value) { destination_ = value; }
  bool Compression() const { return pageList_->Compression(); }
  void SetCompression(bool value) { pageList_->SetCompression(value); }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& value) { title_ = value; }
  // 0: no bound.
  Integer FirstPage() const { return firstPage_; }
  void SetFirstPage(Integer value) { firstPage_ = value; }
  Integer LastPage() const { return lastPage_; }
  void SetLastPage(Integer value) { lastPage_ = value; }

  // The document. BeginDoc raises EQRError "QRPrinter not ready" unless
  // Ready; NewPage raises EQRError "Illegal call to NewPage" unless Busy.
  // EndDoc and Abort finish the last page; outside a run they do nothing.
  void BeginDoc();
  void NewPage();
  void EndDoc();
  void Abort();
  // The canvas of the page being drawn; take it again after every NewPage.
  TCanvas* Canvas() const { return canvas_; }
  // Page n (1..PageCount) while Busy (completed pages) or Finished; null
  // otherwise. The caller owns it.
  TObjectPtr<TMetafile> GetPage(Integer n);
  // Posts the percent to the client.
  void SetProgress(Integer percent);
  Integer Progress() const { return progress_; }

  // Lengths in 0.1 mm to device pixels, rounded halves to even; positions
  // are moved into the printable area by the offsets.
  Integer XPos(Extended x) const { return static_cast<Integer>(Round((x - leftOffset_) * xFactor_)); }
  Integer YPos(Extended y) const { return static_cast<Integer>(Round((y - topOffset_) * yFactor_)); }
  Integer XSize(Extended width) const { return static_cast<Integer>(Round(width * xFactor_)); }
  Integer YSize(Extended height) const { return static_cast<Integer>(Round(height * yFactor_)); }
  Extended XFactor() const { return xFactor_; }
  Extended YFactor() const { return yFactor_; }
  Integer LeftOffset() const { return leftOffset_; }
  Integer TopOffset() const { return topOffset_; }
  // The printing offsets when printing directly, else 0.
  Integer GetLeftOffset() const;
  Integer GetTopOffset() const;

  // Paper and device, through PrinterSettings (taken where the driver
  // supports the value).
  TQRPaperSize GetPaperSize() const { return settings_->PaperSize(); }
  void SetPaperSize(TQRPaperSize value) { settings_->SetPaperSize(value); }
  Integer GetPaperWidth() const { return settings_->GetPaperWidth(); }
  Integer GetPaperLength() const { return settings_->GetPaperLength(); }
  void SetPaperWidth(Integer value) { settings_->SetPaperWidth(value); }
  void SetPaperLength(Integer value) { settings_->SetPaperLength(value); }
  TPrinterOrientation GetOrientation() const { return settings_->Orientation(); }
  void SetOrientation(TPrinterOrientation value) { settings_->SetOrientation(value); }
  void SetCopies(Integer value) { settings_->SetCopies(value); }
  void SetBin(TQRBin value) { settings_->SetOutputBin(value); }
  // The paper as laid out on the page: width and length swapped in landscape.
  Integer OrientedPaperWidth() const;
  Integer OrientedPaperLength() const;
  // Selects a printer (-1: the system's default) with its driver's default
  // device mode and reads its settings again.
  void SetPrinterIndex(Integer index);

  // Stored pages. Load raises the file layer's error for a file it cannot
  // open and EQRFileError for a damaged one; a Busy printer cancels its run
  // and raises EQRError "QRPrinter not ready" instead of loading. Save works
  // only when Finished.
  void Load(const std::string& fileName);
  void Save(const std::string& fileName);
  void Print();
  void Preview();
  void PrinterSetup();
  void ExportToFilter(TQRExportFilter* filter);

  bool ShowingPreview() const { return showingPreview_; }
  // True → False: cancels a busy run and calls AfterPreview.
  void SetShowingPreview(bool value);

  // The window that receives the messages; a client destroyed meanwhile
  // reads as none.
  TQRPrinterClient* Client() const;
  void SetClient(TQRPrinterClient* client);

  Integer AvailablePages() const { return availablePages_; }
  Integer PageCount() const { return pageCount_; }
  bool PrinterOK() const { return printerOK_; }
  TQRPrinterStatus Status() const { return status_; }
  TQRPageList& PageList() { return *pageList_; }
  TPrinterSettings& PrinterSettings() { return *settings_; }

  // The font names of the application's printer object, or the screen's
  // when no printer is installed.
  static std::vector<std::string> GetPrinterFonts();

  TQRAfterPrintEvent AfterPrint;
  TQRAfterPreviewEvent AfterPreview;
  TQRPrintEvent OnPrint;
  TQRExportToFilterEvent OnExportToFilter;
  TNotifyEvent OnPreview;
  TQRPrintEvent OnPrintSetup;

 private:
  bool InPrintRange(Integer page) const;
  void OpenMetafilePage();
  void OpenPage();
  // Ends the page being drawn; `store` keeps a metafile page in the list.
  void ClosePage(bool store);
  void AnnouncePage();
  // Drops the page being drawn and aborts the print document, if any.
  void DropRun();
  void Post(Cardinal message, Integer value) const;
  void GuessPaper(TMetafile& firstPage, Extended factor);
  void PrintStoredPages();

  std::unique_ptr<TPrinter> ownPrinter_;
  std::unique_ptr<TPrinterSettings> settings_;
  std::unique_ptr<TQRPageList> pageList_;
  TObjectPtr<TMetafile> page_;
  TObjectPtr<TMetafileCanvas> pageCanvas_;
  TCanvas* canvas_ = nullptr;
  bool documentStarted_ = false;
  std::weak_ptr<TQRPrinterClient* const> client_;

  Integer availablePages_ = 0;
  bool cancelled_ = false;
  TQRPrinterDestination destination_ = TQRPrinterDestination::Metafile;
  Integer firstPage_ = 0;
  Integer lastPage_ = 0;
  Integer leftOffset_ = 0;
  Integer topOffset_ = 0;
  Integer pageCount_ = 0;
  bool printerOK_ = false;
  Integer progress_ = 0;
  std::string title_;
  bool showingPreview_ = false;
  TQRPrinterStatus status_ = TQRPrinterStatus::Ready;
  Extended xFactor_ = 1.0;
  Extended yFactor_ = 1.0;
};
