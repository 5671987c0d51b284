#pragma once
// The report's own panel: title, copies, ruler, the report setup window
// and the report's frame.
class TfrmFolEditors;

void AddReportPanel(TfrmFolEditors& editors);
