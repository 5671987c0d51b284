/*
 * Carries the printer choice from a printer object to the dialog's record and back.
 */
#include "platform/printing/print_dialog_data.h"

#include "platform/printing/printer.h"

void FillPrintDlgFromPrinter(TPrinter& printer, TPrintDlg& data) {
  TDevNames names;
  TDeviceModeHandle mode;
  printer.GetPrinter(names.device, names.driver, names.output, mode);
  data.hDevNames = names;
  // GetPrinter hands out a shared handle; without the copy, edits in the dialog would reach the
  // printer at once.
  data.hDevMode = mode.Duplicate();
}

void ApplyPrintDlgToPrinter(const TPrintDlg& data, TPrinter& printer) {
  if (data.hDevNames) printer.SetPrinter(data.hDevNames->device, data.hDevNames->driver, data.hDevNames->output, data.hDevMode);
}
