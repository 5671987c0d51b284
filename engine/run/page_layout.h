#pragma once
// The page cursor of a report run: where the next band goes, how much room
// is left above the page footers, and how columns and pages begin and end
// (page header, column header, page footers with their child bands, the
// printables placed on the report itself, the report frame), with the
// forced breaks that bands ask for. Positions are 0.1 mm on the page; the
// report is in the Native unit while a run is in progress.
//
// A break that would re-enter a page or column change in progress (a band
// printed by that change asking for a break, or growing past the room
// left) is ignored: the band prints where it is.
#include "platform/rtl/types.h"

class TQRCustomBand;
class TQRReport;

// True between the start and the end of a run of the report.
bool RunInProgress(const TQRReport& report);
// True while a new column, new page or page end of the report is printing
// its bands.
bool PageChangeInProgress(const TQRReport& report);

// Reserves the heights of the enabled page footers and their child chains.
void PageFooterSize(TQRReport& report);
// The room left above the page footers (may be negative); 0 outside a run.
Integer AvailableSpace(const TQRReport& report);
// Places the band (at the bottom of the room when AlignToBottom) and
// prints it; nil does nothing.
void PrintBand(TQRReport& report, TQRCustomBand* band);
// The next column, or the first column of a new page after the last one;
// the column header prints at the top.
void NewColumn(TQRReport& report);
// Ends the current page (when there is one) and begins the next with its
// page header.
void NewPage(TQRReport& report);
// The page footer and the report's own printables of the current page.
void EndPage(TQRReport& report);
void PrintPageItems(TQRReport& report);
// The breaks bands ask for; the first of each kind on the first column or
// page of a run is swallowed. Nothing outside a run.
void ForceNewColumn(TQRReport& report);
void ForceNewPage(TQRReport& report);
