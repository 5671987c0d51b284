#pragma once
// Connects the report printer to the windowing layer: pending messages are
// handled through the application, and the print dialogs show the system's
// print dialog (through the dialog hook, so tests answer it).
void InstallReportPrinterHooks();
