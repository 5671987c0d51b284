#pragma once
// The editor panels of the single-line text controls: edQrLabel (labels),
// edQrDbText (database texts, also for the duplicate-hiding database
// text), edQrSysData (system data) and edQrExpr (expressions).
class TfrmFolEditors;

void AddTextPanels(TfrmFolEditors& editors);
