#pragma once
// The band engine: the four ways to run a report (print, preview, export,
// and the printer set-up that belongs to them) and the run itself, which
// turns the report and its data sets into pages on the report's printer
// object. A run started while another run of the same report is in
// progress does nothing.
//
// However a run ends (also by an exception, which then goes on to the
// caller), the report is left ready for the next run: its unit, its
// printables, its group evaluators, its availability, its canvas output,
// export filter and printer object are as they were before.
#include "platform/classes/object.h"
#include "platform/rtl/types.h"

class TQRExportFilter;
class TQRPrinter;
class TQRReport;

// A fresh printer object for the report, which becomes its QRPrinter (the
// caller owns it): it keeps the window link of the previous printer object
// and calls the report's AfterPrint and AfterPreview. Null while a run is
// in progress.
TObjectPtr<TQRPrinter> NewReportPrinter(TQRReport& report);
// Runs the report straight to the printer, with the progress window when
// the report's ShowProgress is on; nothing when no printer is installed.
void PrintReport(TQRReport& report);
// Runs the report into stored pages shown by the preview (the printer's
// OnPreview, or the standard preview window) and returns when the preview
// closes or the application ends.
void PreviewReport(TQRReport& report);
// The print dialog for the report's printer settings.
void ReportPrinterSetup(TQRReport& report);
// Runs the report into `filter` (made and freed by the caller): the texts
// go to the filter, nothing is drawn.
void ExportReportToFilter(TQRReport& report, TQRExportFilter* filter);
// One run into the report's current QRPrinter.
void CreateReport(TQRReport& report);
