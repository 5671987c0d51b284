/*
 * Installs two callbacks that let the report printer reach the application and the print dialog
 * window without depending on them itself.
 */
#include "engine/output/platform_hooks.h"

#include "engine/output/print_dialog.h"
#include "engine/output/report_printer_hooks.h"
#include "platform/controls/application.h"
#include "platform/controls/print_dlg_window.h"

namespace {

bool ShowPrintDialogWindow(TQRCommonDialog& dialog, TPrintDlg& data) {
  try {
    TPrintDlgWindow window(dialog, data, dialog.HelpContext());
    // The window's show and close are passed on to the dialog object.
    window.OnShow = [&dialog](TObject*) { dialog.DoShow(); };
    window.OnClose = [&dialog](TObject*) { dialog.DoClose(); };
    return window.Execute();
  } catch (...) {
    // A dialog that fails tells the user and answers as cancelled.
    InitializeApplication()->HandleException(&dialog);
    return false;
  }
}

}  // namespace

void InstallReportPrinterHooks() {
  SetProcessMessagesHook([] {
    // Tested at each call, so the hooks can be installed before the application exists.
    if (Application != nullptr) Application->ProcessMessagesWhileBusy();
  });
  SetPrintDialogWindow(ShowPrintDialogWindow);
}
