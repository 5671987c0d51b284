#pragma once
// Print-dialog data to and from Qt's printer and print dialog, for the
// dialog windows. Internal to platform/.
#include <QPrintDialog>
#include <QPrinter>

#include "platform/printing/print_dialog_data.h"

// The printer named by hDevNames ("PDF file": a PDF printer), its device
// mode, the page range, copies and collation.
void PrintDlgToQPrinter(const TPrintDlg& data, QPrinter& printer);
// The dialog's options, range and page limits, and its printer as above.
void PrintDlgToDialog(const TPrintDlg& data, QPrintDialog& dialog);
// What the user chose: names, device mode, range, pages, copies, collation.
// Flags other than the range, collation and print-to-file are kept.
void PrintDlgFromQPrinter(const QPrinter& printer, TPrintDlg& data);
