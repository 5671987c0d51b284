/*
 * Runs a report from start to end and sends it to a printer, a preview window or an export filter.
 * The print, preview and export entry points each put a printer object on the report, attach a
 * window for its messages and then hand over to CreateReport. That function prepares the bands and
 * printables, executes the top data level and closes the last page. The report's run state is
 * shared by all of them: its Available flag is False during a run, and a request that finds it so
 * returns without doing anything. Cleanup hangs on scope objects, so the order in which locals are
 * declared decides the order in which things are undone.
 */
#include "engine/run/band_engine.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/model/band.h"
#include "engine/model/controller.h"
#include "engine/model/page.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "engine/output/export_filter.h"
#include "engine/output/preview.h"
#include "engine/output/print_dialog.h"
#include "engine/output/progress_form.h"
#include "engine/output/report_printer.h"
#include "engine/output/report_printer_hooks.h"
#include "engine/output/report_printer_settings.h"
#include "engine/run/data_level_run.h"
#include "engine/run/page_layout.h"
#include "platform/controls/application.h"
#include "platform/controls/form.h"
#include "platform/controls/live_controls.h"
#include "platform/db/dataset.h"
#include "platform/db/statement_wait.h"
#include "platform/printing/printer.h"
#include "platform/rtl/scope_guard.h"

namespace {

using folian::controls::TControlRef;

bool Designing(const TComponent& component) { return component.ComponentState().Contains(csDesigning); }

// The cast is unchecked, so the reference must have been made from a TQRReport. A report that is
// gone comes back as null, which callers test.
TQRReport* LiveReport(const TControlRef& ref) { return static_cast<TQRReport*>(ref.Get()); }

// Every printable on the report, on its bands and on any panel below them.
void CollectPrintables(TWinControl& parent, std::vector<TControlRef>& printables) {
  for (Integer i = 0; i < parent.ControlCount(); ++i) {
    TControl* control = parent.Controls(i);
    // The two tests are independent: a control that is both printable and windowed is added first
    // and then searched for children.
    if (dynamic_cast<TQRPrintable*>(control) != nullptr) printables.emplace_back(control);
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) CollectPrintables(*windowed, printables);
  }
}

// A printer index the current machine has; another machine's index
// selects the default printer.
Integer UsablePrinterIndex(Integer index) {
  TPrinter& printer = ::Printer();
  // With three printers installed, 0 to 2 pass unchanged, while 3 or a negative index gives -1.
  return index >= 0 && index < static_cast<Integer>(printer.Printers().size()) ? index : -1;
}

// CreateReport calls this after switching the report to native units, so the page sizes read here
// are in those units.
void TakePrinterValues(TQRReport& report, TQRPrinter& printer) {
  const TQRPage& page = *report.Page();
  const TQRReportPrinterSettings& settings = *report.PrinterSettings();
  printer.SetPrinterIndex(UsablePrinterIndex(settings.PrinterIndex()));
  printer.SetPaperSize(page.PaperSize());
  // Asks the printer, not the page, so the size the printer holds after the call above decides
  // whether explicit dimensions are passed on.
  if (printer.GetPaperSize() == TQRPaperSize::Custom) {
    printer.SetPaperWidth(RoundToInteger(page.Width()));
    printer.SetPaperLength(RoundToInteger(page.Length()));
  }
  printer.SetOrientation(page.Orientation());
  printer.SetCopies(settings.Copies());
  printer.SetBin(settings.OutputBin());
  printer.SetFirstPage(settings.FirstPage());
  printer.SetLastPage(settings.LastPage());
  printer.SetTitle(report.ReportTitle());
  printer.SetCompression(report.Options().Contains(TQRReportOption::Compression));
}

// The end of a run, in the order the run undoes its steps. Finish runs on
// the normal way out and raises what fails there; the destructor runs it
// on the way out of an exception, where the first exception goes on.
class TRunEnd {
 public:
  explicit TRunEnd(TQRReport& report) : report_(report) {}
  // Runs during unwinding when Finish was not reached. Passing True keeps Finish from rethrowing,
  // since a second exception here would end the program.
  ~TRunEnd() {
    if (!finished_) Finish(true);
  }
  TRunEnd(const TRunEnd&) = delete;
  TRunEnd& operator=(const TRunEnd&) = delete;

  // Also marks that the printer's document has to be closed. A run refused by BeforePrint never
  // gets here, so its end leaves both units and printer alone.
  void UnitsSwitched(TQRUnit saved) {
    savedUnits_ = saved;
    unitsSwitched_ = true;
  }
  void LevelPrepared(TQRController* level) { level_ = level; }
  std::vector<TControlRef>& Printables() { return printables_; }

  void Finish(bool failed = false) {
    // Set before any step runs, so that a rethrow at the end does not make the destructor repeat
    // the whole sequence.
    finished_ = true;
    std::exception_ptr error;
    // Runs one step and keeps only the first error, so a failing step cannot stop the later ones
    // from being undone.
    auto step = [&error](const std::function<void()>& action) {
      try {
        action();
      } catch (...) {
        if (!error) error = std::current_exception();
      }
    };
    TQRReportRunState& run = report_.RunState();
    if (unitsSwitched_) step([this] { report_.SetUnits(savedUnits_); });
    for (const TControlRef& ref : printables_)
      step([&ref] {
        // A printable destroyed during the run yields null here and is passed over.
        if (auto* printable = static_cast<TQRPrintable*>(ref.Get())) printable->Unprepare();
      });
    if (level_ != nullptr) step([this] { UnprepareLevel(*level_); });
    if (unitsSwitched_)
      step([this, failed, &run] {
        // Exports set CanvasOutput to False, so even a successful export takes the Abort branch
        // below; its result comes from the filter instead.
        TQRPrinter* printer = report_.QRPrinter();
        if (printer == nullptr) return;
        // A failed run is not printed: its document is dropped.
        if (failed || printer->Cancelled() || !run.CanvasOutput)
          printer->Abort();
        else
          printer->EndDoc();
      });
    run.DataSets.reset();
    // Released only after every step, so no new run can start during the cleanup, yet before the
    // rethrow, so a failed end does not leave the report locked.
    run.Available = true;
    if (error && !failed) std::rethrow_exception(error);
  }

 private:
  TQRReport& report_;
  bool finished_ = false;
  bool unitsSwitched_ = false;
  // Meaningful only while unitsSwitched_ is True.
  TQRUnit savedUnits_ = TQRUnit::Native;
  TQRController* level_ = nullptr;
  std::vector<TControlRef> printables_;
};

// Clears the report's printer object when the scope ends, while the report
// is still there.
[[nodiscard]] auto ClearPrinterScope(TQRReport& report) {
  return ScopeExit([reportRef = TControlRef(&report)] {
    if (TQRReport* live = LiveReport(reportRef)) live->SetQRPrinter(nullptr);
  });
}

// The progress window of a print or export run; it receives the printer's
// progress messages.
TObjectPtr<TQRProgressForm> ShowProgressForm(TQRReport& report, TQRPrinter& printer) {
  TObjectPtr<TQRProgressForm> form(Create<TQRProgressForm>(Application));
  form->SetQRPrinter(&printer);
  // A hidden form still becomes the printer's client, so ShowProgress decides only whether the
  // window is seen. The caller must hold the returned form for as long as the run lasts.
  if (report.ShowProgress()) form->Show();
  printer.SetClient(form.get());
  return form;
}

// A preview still showing the printer lets go of it (the application is
// ending, or the run failed), before the printer object goes.
void DetachPreview(TQRPrinter& printer) {
  // The preview is told only if it still shows this very printer; one that has moved on to another
  // keeps it. Any other kind of client is simply dropped.
  if (auto* preview = dynamic_cast<TQRPreview*>(printer.Client()); preview != nullptr && preview->QRPrinter() == &printer)
    preview->SetQRPrinter(nullptr);
  printer.SetClient(nullptr);
}

// Posts the page count once the run has ended, so that the window showing
// it sees the end of a cancelled run too.
void AnnounceRunEnd(TQRPrinter& printer) {
  if (TQRPrinterClient* client = printer.Client())
    client->PostPrinterMessage(QR_PAGE_AVAILABLE_MESSAGE, printer.AvailablePages());
}

}  // namespace

// The caller owns the result while the report holds a plain pointer to it, so the caller must
// clear or replace that pointer before the object goes. Returns null during a run.
TObjectPtr<TQRPrinter> NewReportPrinter(TQRReport& report) {
  if (!report.RunState().Available) return nullptr;
  TObjectPtr<TQRPrinter> printer = CreateUnique<TQRPrinter>();
  // Carries the old client over, so a window already listening also gets the new printer's
  // messages.
  if (TQRPrinter* previous = report.QRPrinter()) printer->SetClient(previous->Client());
  const TControlRef reportRef(&report);
  // The handlers hold a reference that can turn null instead of the report itself, because the
  // report may be destroyed before the printer object.
  printer->AfterPrint = [reportRef](TObject*) {
    if (TQRReport* live = LiveReport(reportRef); live != nullptr && live->AfterPrint) live->AfterPrint(live);
  };
  printer->AfterPreview = [reportRef](TObject*) {
    if (TQRReport* live = LiveReport(reportRef); live != nullptr && live->AfterPreview) live->AfterPreview(live);
  };
  report.SetQRPrinter(printer.get());
  return printer;
}

void PrintReport(TQRReport& report) {
  TObjectPtr<TQRPrinter> printer = NewReportPrinter(report);
  if (printer == nullptr) return;
  // Declared after the printer and therefore run before it is destroyed, so the report never keeps
  // a pointer to a dead object.
  const auto clear = ClearPrinterScope(report);
  if (!printer->PrinterOK()) return;
  printer->SetDestination(TQRPrinterDestination::Printer);
  TObjectPtr<TQRProgressForm> progress = ShowProgressForm(report, *printer);
  CreateReport(report);
}

void PreviewReport(TQRReport& report) {
  TObjectPtr<TQRPrinter> printer = NewReportPrinter(report);
  if (printer == nullptr) return;
  const auto clear = ClearPrinterScope(report);
  const TControlRef reportRef(&report);
  printer->SetDestination(TQRPrinterDestination::Metafile);
  // A preview can ask for these while its own report is still being built; Available is False
  // then, and the request ends without effect.
  printer->OnPrint = [reportRef] {
    if (TQRReport* live = LiveReport(reportRef)) PrintReport(*live);
  };
  printer->OnPrintSetup = [reportRef] {
    if (TQRReport* live = LiveReport(reportRef)) ReportPrinterSetup(*live);
  };
  printer->OnExportToFilter = [reportRef](TQRExportFilter* filter) {
    if (TQRReport* live = LiveReport(reportRef)) ExportReportToFilter(*live, filter);
  };
  printer->SetTitle(report.ReportTitle());
  if (report.OnPreview) printer->OnPreview = report.OnPreview;
  // Runs before the report's pointer is cleared and before the printer is destroyed, as it was
  // declared last.
  const auto detach = ScopeExit([&printer] { DetachPreview(*printer); });
  // The window opens before the run starts, and its pending messages are handled before
  // CreateReport takes over the thread.
  printer->Preview();
  ProcessPendingMessages();
  CreateReport(report);
  AnnounceRunEnd(*printer);
  // Keeps this function, and with it the printer object, alive while the preview shows its pages.
  // The report may be destroyed meanwhile, so nothing after the loop uses it directly.
  while (printer->ShowingPreview() && Application != nullptr && !Application->Terminated())
    Application->HandleMessage();
}

void ReportPrinterSetup(TQRReport& report) {
  TObjectPtr<TQRPrintDialog> dialog(Create<TQRPrintDialog>(Application));
  // The dialog works on a printer object of its own; the choices reach the report only after
  // Execute returns True.
  TPrinter dialogPrinter;
  dialogPrinter.SetPrinterIndex(UsablePrinterIndex(report.PrinterSettings()->PrinterIndex()));
  dialog->SetPrinter(&dialogPrinter);
  dialog->SetMinPage(0);
  dialog->SetMaxPage(9999);
  TQRPrinter* previous = report.QRPrinter();
  // After a finished run of 12 pages the dialog offers 1 to 12 with the full range filled in;
  // otherwise the wide limits above stay.
  if (previous != nullptr && previous->Status() == TQRPrinterStatus::Finished) {
    dialog->SetMinPage(1);
    dialog->SetMaxPage(previous->PageCount());
    dialog->SetToPage(previous->PageCount());
    dialog->SetFromPage(1);
  }
  // The printer probe is ours; the report gets its previous printer object
  // back, so that nothing is left to dangle.
  TObjectPtr<TQRPrinter> probe = NewReportPrinter(report);
  // Null means a run is in progress, and then the dialog is not shown.
  if (probe == nullptr) return;
  const auto restore = ScopeExit([&report, previous] { report.SetQRPrinter(previous); });
  if (!probe->PrinterOK()) return;
  dialog->SetOptions({poPageNums, poSelection, poWarning});
  dialogPrinter.SetOrientation(report.Page()->Orientation());
  dialog->SetCopies(report.PrinterSettings()->Copies());
  if (!dialog->Execute()) return;
  TQRReportPrinterSettings& settings = *report.PrinterSettings();
  settings.SetCopies(dialog->Copies());
  settings.SetPrinterIndex(dialogPrinter.PrinterIndex());
  report.Page()->SetOrientation(dialogPrinter.Orientation());
  // Any choice other than a page range stores 0 and 0, which removes a range left by an earlier
  // setup.
  if (dialog->PrintRange() == prPageNums) {
    settings.SetFirstPage(dialog->FromPage());
    settings.SetLastPage(dialog->ToPage());
  } else {
    settings.SetFirstPage(0);
    settings.SetLastPage(0);
  }
}

void ExportReportToFilter(TQRReport& report, TQRExportFilter* filter) {
  // Changing the export state under a run in progress would break it.
  if (!report.RunState().Available) return;
  // The export state and the printer object go back however the export ends.
  TQRReportRunState& run = report.RunState();
  // The previous printer is captured here, before the report gets the new one. The other three
  // values return to fixed defaults, not to saved ones.
  const auto restore = ScopeExit([&report, &run, previous = report.QRPrinter()] {
    run.ActiveFilter = nullptr;
    run.ExportActive = false;
    run.CanvasOutput = true;
    report.SetQRPrinter(previous);
  });
  run.ActiveFilter = filter;
  // With a null filter the run still takes place, but CreateReport makes no filter calls and the
  // document is aborted at the end.
  run.ExportActive = filter != nullptr;
  run.CanvasOutput = false;
  TObjectPtr<TQRPrinter> printer = CreateUnique<TQRPrinter>();
  report.SetQRPrinter(printer.get());
  TObjectPtr<TQRProgressForm> progress = ShowProgressForm(report, *printer);
  CreateReport(report);
}

void CreateReport(TQRReport& report) {
  TQRReportRunState& run = report.RunState();
  if (!run.Available) return;
  TQRPrinter* printer = report.QRPrinter();
  if (printer == nullptr) return;
  // Locks the report before anything else changes; the TRunEnd declared next unlocks it on every
  // way out.
  run.Available = false;
  TRunEnd end(report);
  run.FinalPage = false;
  run.ColumnBreakSeen = false;
  run.PageBreakSeen = false;
  // Holds the datasets that are direct components of the parent form. If the parent is not a form
  // the list stays empty, but it exists for the length of the run.
  run.DataSets = std::make_unique<std::vector<TDataSet*>>();
  if (auto* form = dynamic_cast<TForm*>(report.Parent()))
    for (Integer i = 0; i < form->ComponentCount(); ++i)
      if (auto* dataSet = dynamic_cast<TDataSet*>(form->Components(i))) run.DataSets->push_back(dataSet);

  bool printReport = true;
  // The handler can set printReport to False to refuse the run; it is not called in the designer.
  if (report.BeforePrint && !Designing(report)) report.BeforePrint(&report, printReport);
  if (!printReport) {
    end.Finish();
    return;
  }

  // Recorded before the switch, so the old units return even if the switch itself throws.
  end.UnitsSwitched(report.Units());
  report.SetUnits(TQRUnit::Native);
  TakePrinterValues(report, *printer);
  printer->BeginDoc();

  const TQRPage& page = *report.Page();
  run.CursorY = RoundToInteger(page.Length());
  run.PageNo = 0;
  run.ColumnNo = 1;
  if (run.ExportActive && run.ActiveFilter != nullptr)
    run.ActiveFilter->Start(RoundToInteger(page.Width()), RoundToInteger(page.Length()), report.Font());

  PageFooterSize(report);
  for (Integer i = 0; i < report.ControlCount(); ++i) {
    TControl* control = report.Controls(i);
    if (auto* band = dynamic_cast<TQRCustomBand*>(control)) band->SetParentReport(&report);
    if (auto* printable = dynamic_cast<TQRPrintable*>(control)) printable->SetParentReport(&report);
  }
  run.CursorX = RoundToInteger(page.LeftMargin());
  TQRController& level = *report.Controller();
  level.SetDetail(report.FindBand(rbDetail));
  level.SetHeader(report.FindBand(rbTitle));
  level.SetFooter(report.FindBand(rbSummary));
  // Recorded before PrepareLevel, so a preparation that fails halfway is undone too.
  end.LevelPrepared(&level);
  PrepareLevel(level);
  level.OnNeedData = report.OnNeedData;

  // The list is complete before the first Prepare. If one throws, every collected printable is
  // unprepared, including those not yet reached.
  CollectPrintables(report, end.Printables());
  for (const TControlRef& ref : end.Printables())
    if (auto* printable = static_cast<TQRPrintable*>(ref.Get())) printable->Prepare();

  NewPage(report);
  {
    // Cancel in the progress window also ends a statement the run waits
    // for; the run then ends as a cancelled one does.
    const TControlRef reportRef(&report);
    // The callback handles messages so that a click on Cancel is noticed during the wait. It also
    // asks to stop when the report or its printer object is gone.
    folian::db::StatementWaitScope cancellable([reportRef] {
      ProcessPendingMessages();
      const TQRReport* live = LiveReport(reportRef);
      return live == nullptr || live->QRPrinter() == nullptr || live->QRPrinter()->Cancelled();
    });
    try {
      ExecuteLevel(level);
    } catch (const EStatementCancelled&) {
      // Only a cancel by the user is absorbed; a statement that ended for another reason fails the
      // run.
      if (!printer->Cancelled()) throw;
    }
  }

  run.CursorX = RoundToInteger(page.LeftMargin());
  // Must be set before EndPage, so that the page being closed is known to be the last.
  run.FinalPage = true;
  if (!printer->Cancelled()) EndPage(report);
  // Reached after a cancel as well, so a started filter is finished then too; an exception skips
  // it.
  if (run.ExportActive && run.ActiveFilter != nullptr) run.ActiveFilter->Finish();
  // Called here rather than left to the destructor, so that an error while ending the document
  // reaches the caller.
  end.Finish();
}
