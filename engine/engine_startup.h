#pragma once
// The engine's start-up steps, run once before the program's main work (and
// by the tests), in this order:
//   1. the export filter library (InitExportFilterLibrary), then the
//      function library with the built-in functions (InitFunctionLibrary);
//   2. the text export: its filter, then the report classes for streaming
//      (RegisterReportClasses, the printables with them);
//   3. the report unit's settings: the design view's colour scheme
//      (ChooseDesignColors), then the inch or metric default (InitReportUnits);
//   4. the report printer's window hooks: pending messages and the print
//      dialog window (InstallReportPrinterHooks), then the standard preview
//      (InstallPreviewHooks).
// Each step may run again; registering a class twice is accepted.
void StartEngine();

// Registers every streamable class of the report model, printables
// included, with the class registry.
void RegisterReportClasses();
