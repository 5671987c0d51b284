/*
 * Translates between the dialog's record and Qt's printer and print dialog. On the way in,
 * PrintDlgToDialog sets the page limits, lets PrintDlgToQPrinter load the dialog's printer, and
 * then sets range and options; on the way out, PrintDlgFromQPrinter rebuilds names, device mode,
 * flags and numbers from the printer. Zero page numbers or copies in the record mean that Qt's own
 * values stay.
 */
#include "platform/printing/qt_print_dialog.h"

#include <algorithm>

#include "platform/printing/pdf_output.h"
#include "platform/printing/pdf_printer_device.h"
#include "platform/printing/qt_printer_mapping.h"
#include "platform/printing/system_printer_device.h"

namespace {

// A range the flags also switch off is no range to start with.
QPrinter::PrintRange RangeOfFlags(LongWord flags) {
  // Selection is tested first, so it wins when both ranges are asked for.
  if ((flags & PD_SELECTION) && !(flags & PD_NOSELECTION)) return QPrinter::Selection;
  if ((flags & PD_PAGENUMS) && !(flags & PD_NOPAGENUMS)) return QPrinter::PageRange;
  return QPrinter::AllPages;
}

// Values outside a Word are held at its ends instead of wrapping: 70000 becomes 65535 and -1
// becomes 0.
Word ToWord(int value) { return static_cast<Word>(std::clamp(value, 0, 0xFFFF)); }

}  // namespace

void PrintDlgToQPrinter(const TPrintDlg& data, QPrinter& printer) {
  if (data.hDevNames) {
    // The PDF printer is not a queue of the print system, so it is chosen by output format and
    // file name instead of by printer name.
    if (data.hDevNames->device == kPdfPrinterName) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(PdfOutputPath(PdfOutputFolder(), printer.docName().toStdString(), 1)));
    } else {
      printer.setOutputFormat(QPrinter::NativeFormat);
      printer.setPrinterName(QString::fromStdString(data.hDevNames->device));
    }
  }
  if (data.hDevMode) {
    TDeviceModeLock mode(data.hDevMode);
    ApplyDeviceMode(*mode, printer);
  }
  printer.setPrintRange(RangeOfFlags(data.Flags));
  // Pages 3 to 7 are passed on; a reversed pair such as 7 to 3, or a start of 0, is ignored.
  if (data.nFromPage > 0 && data.nToPage >= data.nFromPage) printer.setFromTo(data.nFromPage, data.nToPage);
  // Coming after the device mode, a count given here has the last word on copies.
  if (data.nCopies > 0) printer.setCopyCount(data.nCopies);
  printer.setCollateCopies((data.Flags & PD_COLLATE) != 0);
}

void PrintDlgToDialog(const TPrintDlg& data, QPrintDialog& dialog) {
  if (data.nMaxPage > 0 && data.nMinPage <= data.nMaxPage) dialog.setMinMax(data.nMinPage, data.nMaxPage);
  PrintDlgToQPrinter(data, *dialog.printer());
  // The cast relies on Qt numbering the ranges alike in both enums.
  dialog.setPrintRange(static_cast<QAbstractPrintDialog::PrintRange>(RangeOfFlags(data.Flags)));
  // Last: setting the range and the page limits turns options back on.
  QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize |
                                                     QAbstractPrintDialog::PrintCollateCopies;
  if (!(data.Flags & PD_NOSELECTION)) options |= QAbstractPrintDialog::PrintSelection;
  if (!(data.Flags & PD_NOPAGENUMS)) options |= QAbstractPrintDialog::PrintPageRange;
  if (!(data.Flags & (PD_HIDEPRINTTOFILE | PD_DISABLEPRINTTOFILE))) options |= QAbstractPrintDialog::PrintToFile;
  dialog.setOptions(options);
}

void PrintDlgFromQPrinter(const QPrinter& printer, TPrintDlg& data) {
  const bool pdf = printer.outputFormat() == QPrinter::PdfFormat;
  TDevNames names;
  if (pdf) {
    names = {kPdfPrinterDriver, kPdfPrinterName, kPdfPrinterPort};
  } else {
    const std::string queue = printer.printerName().toStdString();
    // A system printer's queue name serves as both device and port.
    names = {kSystemPrinterDriver, queue, queue};
  }
  TDeviceMode mode = ReadDeviceMode(printer);
  // The device mode must name the same printer as hDevNames, whatever name was read from Qt.
  mode.dmDeviceName = names.device;
  data.hDevNames = names;
  data.hDevMode = TDeviceModeHandle::Allocate(mode);

  // Only the flags answered below are cleared, so the caller's others, such as PD_NOSELECTION,
  // survive the dialog.
  data.Flags &= ~(PD_SELECTION | PD_PAGENUMS | PD_COLLATE | PD_PRINTTOFILE);
  if (printer.printRange() == QPrinter::Selection) data.Flags |= PD_SELECTION;
  if (printer.printRange() == QPrinter::PageRange) data.Flags |= PD_PAGENUMS;
  if (printer.collateCopies()) data.Flags |= PD_COLLATE;
  // A PDF document has a file name as a matter of course, so only a system printer with one counts
  // as printing to file.
  if (!pdf && !printer.outputFileName().isEmpty()) data.Flags |= PD_PRINTTOFILE;
  data.nFromPage = ToWord(printer.fromPage());
  data.nToPage = ToWord(printer.toPage());
  data.nCopies = ToWord(printer.copyCount());
}
