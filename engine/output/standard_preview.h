#pragma once
// TQRStandardPreview: the standard preview window. A toolbar with three
// zoom modes, first/previous/next/last page, printer setup, print, save,
// load and close; the preview; and a status line with the page text, a
// progress gauge while a run is busy, and a notice line that says why a
// command cannot act yet.
#include <string>

#include "platform/controls/form.h"

class TBitBtn;
class TLabel;
class TPanel;
class TQRGauge;
class TQRPreview;
class TQRPrinter;
class TSpeedButton;

class TQRStandardPreview : public TForm {
  FOLIAN_CLASS(TQRStandardPreview, TForm)

 public:
  // Use CreatePreview.
  TQRStandardPreview(TComponent* owner, TQRPrinter* printer);
  ~TQRStandardPreview() override;
  // A maximised preview of `printer` (may be null), captioned with its
  // title, at page width.
  static TQRStandardPreview* CreatePreview(TComponent* owner, TQRPrinter* printer);
  void AfterConstruction() override;

  // Shows the window and its status.
  void Show();
  // "Page <n> of <count>".
  void UpdateStatus();

  // The printer the preview shows (null once it was let go).
  TQRPrinter* QRPrinter() const;
  TQRPreview* QRPreview() const { return preview_; }
  TQRGauge* Gauge() const { return gauge_; }
  TLabel* Status() const { return status_; }
  TLabel* Notice() const { return notice_; }
  TPanel* Toolbar() const { return toolbar_; }
  TPanel* StatusPanel() const { return statusPanel_; }
  TSpeedButton* ZoomToFit() const { return zoomToFit_; }
  TSpeedButton* ZoomTo100() const { return zoomTo100_; }
  TSpeedButton* ZoomToWidth() const { return zoomToWidth_; }
  TSpeedButton* FirstPage() const { return firstPage_; }
  TSpeedButton* PrevPage() const { return prevPage_; }
  TSpeedButton* NextPage() const { return nextPage_; }
  TSpeedButton* LastPage() const { return lastPage_; }
  TSpeedButton* PrintSetup() const { return printSetup_; }
  TSpeedButton* Print() const { return print_; }
  TSpeedButton* Save() const { return save_; }
  TSpeedButton* Load() const { return load_; }
  TBitBtn* Exit() const { return exit_; }

 protected:
  void InitComponents() override;

 private:
  TSpeedButton* MakeButton(const char* name, Integer left, const char* hint, const char* glyph,
                           void (TQRStandardPreview::*handler)());
  void FormClose(TCloseAction& action);
  void FormKeyDown(Word& key, TShiftState shift);
  void ZoomToFitClick();
  void ZoomTo100Click();
  void ZoomToWidthClick();
  void FirstPageClick();
  void PrevPageClick();
  void NextPageClick();
  void LastPageClick();
  void PrintSetupClick();
  void PrintClick();
  void SaveClick();
  void LoadClick();
  void QRPreviewPageAvailable();
  void QRPreviewProgressUpdate(Integer progress);
  // Says why a command did not act; cleared by the next command.
  void Tell(const std::string& text);
  // True (after telling so) while the printer's run is busy.
  bool RefusedWhileBusy();
  // Loads the stored pages of `fileName` into the preview's printer.
  void LoadPages(const std::string& fileName);
  // A load asked for while a run was busy, done once the run has ended.
  void LoadWhenRunEnded();

  TQRPrinter* initialPrinter_;
  TPanel* toolbar_ = nullptr;
  TPanel* statusPanel_ = nullptr;
  TSpeedButton* zoomToFit_ = nullptr;
  TSpeedButton* zoomTo100_ = nullptr;
  TSpeedButton* zoomToWidth_ = nullptr;
  TSpeedButton* firstPage_ = nullptr;
  TSpeedButton* prevPage_ = nullptr;
  TSpeedButton* nextPage_ = nullptr;
  TSpeedButton* lastPage_ = nullptr;
  TSpeedButton* printSetup_ = nullptr;
  TSpeedButton* print_ = nullptr;
  TSpeedButton* save_ = nullptr;
  TSpeedButton* load_ = nullptr;
  TBitBtn* exit_ = nullptr;
  TPanel* panel1_ = nullptr;
  TLabel* status_ = nullptr;
  TLabel* notice_ = nullptr;
  TQRPreview* preview_ = nullptr;
  TQRGauge* gauge_ = nullptr;
  std::string pendingLoad_;
};
