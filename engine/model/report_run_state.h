#pragma once
// What a report run keeps on the report while it is in progress: the page
// cursor (0.1 mm), the export target and the break flags.
#include <memory>
#include <vector>

#include "platform/rtl/types.h"

class TDataSet;
class TQRExportFilter;

struct TQRReportRunState {
  // True while no run is in progress.
  bool Available = true;
  Integer CursorX = 0;
  Integer CursorY = 0;
  Integer PageNo = 0;
  Integer ColumnNo = 0;
  Integer ColumnTopY = 0;
  Extended PageFooterHeight = 0;
  // The data sets of the run, for field lookup; exists only during a run.
  std::unique_ptr<std::vector<TDataSet*>> DataSets;
  TQRExportFilter* ActiveFilter = nullptr;
  bool ExportActive = false;
  // Bands and printables draw on the printer canvas (off while exporting).
  bool CanvasOutput = true;
  bool FinalPage = false;
  bool ColumnBreakSeen = false;
  bool PageBreakSeen = false;
};
