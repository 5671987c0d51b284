/*
 * Moves the run's cursor through columns and pages and prints the bands belonging to each change.
 * The calls nest: a forced break calls NewColumn, which calls NewPage after the last column, which
 * first calls EndPage for the old page. They share the report's run state (cursor, column and page
 * numbers, footer height). Each of the three also marks the report as changing page, and the
 * forced breaks test that mark, so a band printed by a change cannot start another.
 */
#include "engine/run/page_layout.h"

#include <algorithm>
#include <vector>

#include "engine/model/band.h"
#include "engine/model/child_band.h"
#include "engine/model/page.h"
#include "engine/model/printable.h"
#include "engine/model/report.h"
#include "engine/output/export_filter.h"
#include "engine/output/report_printer.h"
#include "platform/rtl/scope_guard.h"

namespace {

// Reports whose page or column change is printing bands now. Everything
// runs on the one user-interface thread.
std::vector<const TQRReport*>& ReportsChangingPage() {
  // A list with repeats, not a set: NewColumn, NewPage and EndPage nested in each other enter the
  // same report three times.
  static std::vector<const TQRReport*> reports;
  return reports;
}

// The report changes page or column until the scope ends.
[[nodiscard]] auto PageChangeScope(const TQRReport& report) {
  ReportsChangingPage().push_back(&report);
  return ScopeExit([&report] {
    auto& reports = ReportsChangingPage();
    // Removes one entry only, so the report stays marked until the outermost change ends. Entries
    // for one report are alike, so it does not matter which goes.
    reports.erase(std::find(reports.begin(), reports.end(), &report));
  });
}

bool Designing(const TComponent& component) { return component.ComponentState().Contains(csDesigning); }

// The paper's extent down the page, in 0.1 mm.
Extended PaperExtent(const TQRReport& report) {
  // Landscape turns the sheet, so its width runs down the page: paper of 2100 by 2970 gives 2100.
  // Without a printer object the page's own length serves.
  const TQRPrinter* printer = report.QRPrinter();
  if (printer == nullptr) return report.Page()->Length();
  return report.Page()->Orientation() == poLandscape ? printer->GetPaperWidth() : printer->GetPaperLength();
}

// The step from one column to the next: the detail band's width, or, for a
// report without one, the width each column gets of the page.
Extended ColumnStep(const TQRReport& report) {
  // Example without a detail band: width 2100, margins of 100 each, two columns 50 apart. Usable
  // is 2100 - 200 - 50 = 1850, a column is 925 and the step 975, so column 2 runs from 1075 to
  // 2000, the right margin. A column count below 1 is taken as 1, which keeps the division valid.
  const TQRPage& page = *report.Page();
  if (const TQRCustomBand* detail = report.FindBand(rbDetail)) return detail->Size()->Width() + page.ColumnSpace();
  const Integer columns = std::max<Integer>(page.Columns(), 1);
  const Extended usable = page.Width() - page.LeftMargin() - page.RightMargin() - (columns - 1) * page.ColumnSpace();
  return usable / columns + page.ColumnSpace();
}

// Does nothing unless an export is active with a filter set.
void NotifyFilter(TQRReport& report, void (TQRExportFilter::*operation)()) {
  const TQRReportRunState& run = report.RunState();
  if (run.ExportActive && run.ActiveFilter != nullptr) (run.ActiveFilter->*operation)();
}

}  // namespace

bool RunInProgress(const TQRReport& report) { return !report.RunState().Available; }

bool PageChangeInProgress(const TQRReport& report) {
  const auto& reports = ReportsChangingPage();
  return std::find(reports.begin(), reports.end(), &report) != reports.end();
}

void PageFooterSize(TQRReport& report) {
  Extended height = 0;
  for (Integer i = 0; i < report.ControlCount(); ++i) {
    // Controls that are not bands give null here and are skipped. A footer of 100 with a child of
    // 50 reserves 150.
    auto* footer = dynamic_cast<TQRCustomBand*>(report.Controls(i));
    if (footer == nullptr || footer->BandType() != rbPageFooter || !footer->BandEnabled()) continue;
    height += footer->Size()->Height();
    // The chain of a damaged report could loop; a band is counted once.
    std::vector<const TQRCustomBand*> seen{footer};
    for (TQRCustomBand* child = footer->ChildBand(); child != nullptr; child = child->ChildBand()) {
      if (std::find(seen.begin(), seen.end(), child) != seen.end()) break;
      seen.push_back(child);
      height += child->Size()->Height();
    }
  }
  report.RunState().PageFooterHeight = height;
}

// With a paper extent of 2970, a bottom margin of 100, footers of 150 and the cursor at 2500, 220
// is left. A band of exactly that height still fits, as MakeSpace breaks only when the height is
// greater.
Integer AvailableSpace(const TQRReport& report) {
  if (!RunInProgress(report)) return 0;
  const TQRReportRunState& run = report.RunState();
  return RoundToInteger(PaperExtent(report) - report.Page()->BottomMargin() - run.PageFooterHeight - run.CursorY);
}

// Makes no room itself; callers that need it call MakeSpace first. A bottom-aligned band moves the
// cursor so that the band ends where the page footers begin.
void PrintBand(TQRReport& report, TQRCustomBand* band) {
  if (band == nullptr) return;
  TQRReportRunState& run = report.RunState();
  if (band->AlignToBottom())
    run.CursorY = RoundToInteger(PaperExtent(report) - report.Page()->BottomMargin() - band->Size()->Height() -
                                 run.PageFooterHeight);
  band->Print();
}

void NewColumn(TQRReport& report) {
  const auto changing = PageChangeScope(report);
  TQRReportRunState& run = report.RunState();
  // Columns count from 1. Column and CursorX are reset before NewPage, because the old page's
  // footer and the new page's header both print at CursorX.
  if (run.ColumnNo >= report.Page()->Columns()) {
    run.ColumnNo = 1;
    run.CursorX = RoundToInteger(report.Page()->LeftMargin());
    NewPage(report);
  } else {
    run.CursorX += RoundToInteger(ColumnStep(report));
    // The next column starts below the page header, at the height NewPage recorded, not at the top
    // margin.
    run.CursorY = run.ColumnTopY;
    ++run.ColumnNo;
  }
  if (TQRCustomBand* header = report.FindBand(rbColumnHeader)) header->Print();
}

void NewPage(TQRReport& report) {
  const auto changing = PageChangeScope(report);
  TQRReportRunState& run = report.RunState();
  // Must run before the page number goes up, so that the old page's footer and OnEndPage still see
  // their own number.
  EndPage(report);
  NotifyFilter(report, &TQRExportFilter::NewPage);
  ++run.PageNo;
  // An export run draws nothing and keeps its first page open.
  if (run.CanvasOutput || run.PageNo == 1) report.QRPrinter()->NewPage();
  run.CursorY = RoundToInteger(report.Page()->TopMargin());
  // The handler runs with the new page number and the cursor at the top margin, before the page
  // header prints.
  if (report.OnStartPage && !Designing(report)) report.OnStartPage(&report);
  if (run.PageNo > 1 || report.Options().Contains(TQRReportOption::FirstPageHeader))
    if (TQRCustomBand* header = report.FindBand(rbPageHeader)) header->Print();
  // Taken after the header has moved the cursor; this is where columns 2 and up begin.
  run.ColumnTopY = run.CursorY;
  // The report level prints the title; the columns of page 1 start below it.
  if (run.PageNo == 1)
    if (TQRCustomBand* title = report.FindBand(rbTitle)) run.ColumnTopY += RoundToInteger(title->Size()->Height());
}

void EndPage(TQRReport& report) {
  const auto changing = PageChangeScope(report);
  TQRReportRunState& run = report.RunState();
  // Page 0 means that no page has been started, so there is nothing to close.
  if (run.PageNo > 0) {
    if (report.OnEndPage && !Designing(report)) report.OnEndPage(&report);
    // Jumps down to the strip kept free by PageFooterSize, however full the page is.
    run.CursorY =
        RoundToInteger(report.Page()->Length() - report.Page()->BottomMargin() - run.PageFooterHeight);
    if (!run.FinalPage || report.Options().Contains(TQRReportOption::LastPageFooter))
      if (TQRCustomBand* footer = report.FindBand(rbPageFooter)) footer->Print();
    PrintPageItems(report);
  }
  NotifyFilter(report, &TQRExportFilter::EndPage);
}

void PrintPageItems(TQRReport& report) {
  // Bands pass the cursor as origin; items placed on the report itself are measured from 0, 0.
  ForEachChildPrintable(&report, [](TQRPrintable* printable) { printable->Print(0, 0); });
  if (!report.RunState().CanvasOutput) return;
  TQRPrinter& printer = *report.QRPrinter();
  const TQRPage& page = *report.Page();
  const TRect margins{printer.XPos(page.LeftMargin()), printer.YPos(page.TopMargin()),
                      printer.XPos(page.Width() - page.RightMargin()),
                      printer.YPos(page.Length() - page.BottomMargin())};
  report.Frame()->PaintIt(printer.Canvas(), margins, printer.XFactor(), printer.YFactor());
}

void ForceNewColumn(TQRReport& report) {
  if (!RunInProgress(report) || PageChangeInProgress(report)) return;
  TQRReportRunState& run = report.RunState();
  // The first request made in column 1 is only remembered, so a first band that asks for a new
  // column does not leave column 1 empty. Any later request, or one from column 2 on, breaks.
  if (run.ColumnBreakSeen || run.ColumnNo > 1)
    NewColumn(report);
  else
    run.ColumnBreakSeen = true;
}

void ForceNewPage(TQRReport& report) {
  if (!RunInProgress(report) || PageChangeInProgress(report)) return;
  TQRReportRunState& run = report.RunState();
  if (!run.PageBreakSeen && run.PageNo <= 1) {
    run.PageBreakSeen = true;
    return;
  }
  // Steps through the columns left on the page: from column 2 of 3 it goes to column 3, then to
  // column 1 of the next page. The test comes last because the run may already be in column 1.
  do {
    NewColumn(report);
  } while (run.ColumnNo != 1);
}
