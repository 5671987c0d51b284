#pragma once
// TQRReport: the report, a panel showing one page at design time, with the
// bands on it and the printables on the bands. It owns its page, printer
// settings, band switches, description and its own data level; the bands
// belong to the report's owner (normally the form), never to the report.
//
// The band list is derived: every change of a band's type, links, level or
// membership sorts it again and lays the bands out from the top margin.
// It may be rebuilt while someone walks it: walk by index with BandCount /
// BandListItem, which read the current list at every step.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/band_type.h"
#include "engine/model/base_panel.h"
#include "engine/model/report_events.h"
#include "engine/model/report_run_state.h"
#include "engine/model/units.h"
#include "engine/output/report_printer.h"
#include "platform/classes/set.h"

class TDataSet;
class TDeviceContext;
class TQRBand;
class TQRController;
class TQRCustomBand;
class TQRPage;
class TQRReportBands;
class TQRReportPrinterSettings;
class TStringList;
class TStrings;

enum class TQRReportOption : int { FirstPageHeader, LastPageFooter, Compression };
FOLIAN_ENUM_NAMES(TQRReportOption, FirstPageHeader, LastPageFooter, Compression);
using TQRReportOptions = TSet<TQRReportOption>;

class TQRReport : public TQRBasePanel {
  FOLIAN_CLASS(TQRReport, TQRBasePanel)

 public:
  // White, at (0, 0), Arial 10 (the platform font under a Japanese
  // locale), the page on the current printer's paper; a form owner stops
  // scaling.
  explicit TQRReport(TComponent* owner);
  ~TQRReport() override;
  // The design view: sheet, ruler, margins, frame and column marks.
  void Paint() override;
  // AfterPrint, AfterPreview, Bands, BeforePrint, DataSet, Description,
  // OnEndPage, OnNeedData, OnPreview, OnStartPage, Options, Page,
  // PrintIfEmpty, PrinterSettings, ReportTitle, ShowProgress (when False),
  // SnapToGrid, Units, Zoom.
  static void DefineClass(TPropertyBuilder<TQRReport>& p);
  // Sorts and lays out the bands once everything is read.
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  // A Custom page takes a new pixel size of the control.
  void SetBounds(Integer left, Integer top, Integer width, Integer height) override;
  // 1..300; others are ignored.
  void SetZoom(Integer value) override;
  // The child controls; when the report is the root being written, also
  // the components it owns that sit on no parent.
  void GetChildren(const TGetChildProc& proc, TComponent* root) override;

  // The band list: the order of printing and of the design layout.
  Integer BandCount() const { return static_cast<Integer>(bandList_.size()); }
  // Null out of range.
  TQRCustomBand* BandListItem(Integer index) const;
  // A copy of the current list.
  std::vector<TQRCustomBand*> BandList() const { return bandList_; }
  // Whether the band list holds a child band: most reports have none, and
  // every band print asks.
  bool HasChildBands() const { return childBandCount_ > 0; }
  // The first band of that type in the band list, or null.
  TQRCustomBand* FindBand(TQRBandType type) const;
  // A plain band of that type on the report, owned by the report's owner
  // (the report itself when it has none), named after its type:
  // TitleBand1, TitleBand2, ...
  TQRBand* CreateBand(TQRBandType type);
  // Appends a band not yet listed, then sorts and lays out.
  void AddBand(TQRCustomBand* band);
  // Unless the report is being destroyed: drops a listed band, then sorts
  // and lays out.
  void RemoveBand(TQRCustomBand* band);
  // Orders the band list and rebuilds the data-level tree; nothing while
  // loading.
  void SortBands();
  // Stacks the bands from the top margin in band-list order and gives them
  // their widths; nothing while loading or being destroyed.
  void SetBandValues();

  TQRReportBands* Bands() const { return bands_.get(); }
  TQRPage* Page() const { return page_.get(); }
  TQRReportPrinterSettings* PrinterSettings() const { return printerSettings_.get(); }
  TStrings* Description() const;
  // Copies the lines.
  void SetDescription(TStrings* value);
  // The report's own data level.
  TQRController* Controller() const { return controller_.get(); }
  TDataSet* DataSet() const;
  void SetDataSet(TDataSet* value);
  bool PrintIfEmpty() const;
  void SetPrintIfEmpty(bool value);
  TQRReportOptions Options() const { return options_; }
  void SetOptions(TQRReportOptions value) { options_ = value; }
  const std::string& ReportTitle() const { return reportTitle_; }
  void SetReportTitle(const std::string& value) { reportTitle_ = value; }
  bool ShowProgress() const { return showProgress_; }
  void SetShowProgress(bool value) { showProgress_ = value; }
  bool SnapToGrid() const { return snapToGrid_; }
  void SetSnapToGrid(bool value) { snapToGrid_ = value; }
  // The page's unit; writing switches the page, every band and every
  // printable of the report.
  TQRUnit Units() const;
  void SetUnits(TQRUnit value);

  // Pixels of `text` in `font` on the report's measuring context, plus 1;
  // 0 when it cannot be measured.
  Integer TextWidth(TFont* font, std::string_view text);
  // Pixel height of "A" in `font`; 0 when it cannot be measured.
  Integer TextHeight(TFont* font, std::string_view text);

  // The printer object of the current run or preview; not owned here.
  TQRPrinter* QRPrinter() const { return qrPrinter_; }
  void SetQRPrinter(TQRPrinter* value) { qrPrinter_ = value; }
  TQRReportRunState& RunState() { return runState_; }
  const TQRReportRunState& RunState() const { return runState_; }

  TQRAfterPrintEvent AfterPrint;
  TQRAfterPreviewEvent AfterPreview;
  TQRReportBeforePrintEvent BeforePrint;
  TQRNotifyEvent OnEndPage;
  TQROnNeedDataEvent OnNeedData;
  TNotifyEvent OnPreview;
  TQRNotifyEvent OnStartPage;

 private:
  bool IsLoading() const { return ComponentState().Contains(csLoading); }
  bool IsDestroying() const { return ComponentState().Contains(csDestroying); }
  // Stacks the bands; the report is in Pixels meanwhile.
  void LayOutBands();
  // The paper size of the current printer, written to the page.
  void TakePrinterPaper();
  // Clears the ParentReport of every band and printable that names this
  // report, before the platform frees the child controls.
  void ReleaseReportReferences();

  // Counts the child bands in the band list, after it changed.
  void CountChildBands();
  // Selects `font` into the measuring context unless it is selected already.
  void SelectMeasuredFont(const TFont& font);

  std::vector<TQRCustomBand*> bandList_;
  Integer childBandCount_ = 0;
  std::unique_ptr<TStringList> description_;
  std::unique_ptr<TQRReportBands> bands_;
  std::unique_ptr<TQRPage> page_;
  std::unique_ptr<TQRReportPrinterSettings> printerSettings_;
  TObjectPtr<TQRController> controller_;
  std::unique_ptr<TDeviceContext> measureDC_;
  TFontIdentity measuredFont_;  // the font selected into measureDC_
  TQRPrinter* qrPrinter_ = nullptr;
  TQRReportRunState runState_;
  TQRReportOptions options_{TQRReportOption::FirstPageHeader, TQRReportOption::LastPageFooter};
  std::string reportTitle_;
  bool showProgress_ = true;
  bool snapToGrid_ = true;
};
