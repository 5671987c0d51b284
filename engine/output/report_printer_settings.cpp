/*
 * Copies printing preferences between objects and names the ones that are streamed.
 */
#include "engine/output/report_printer_settings.h"

void TQRPrinterSettings::Assign(TPersistent* source) {
  auto* other = dynamic_cast<TQRPrinterSettings*>(source);
  if (!other) {
    // A null source or one of another class ends up here, with no field changed yet; the base
    // class decides what happens.
    inherited::Assign(source);
    return;
  }
  copies_ = other->copies_;
  duplex_ = other->duplex_;
  outputBin_ = other->outputBin_;
  printerIndex_ = other->printerIndex_;
  firstPage_ = other->firstPage_;
  lastPage_ = other->lastPage_;
}

// PrinterIndex is left out, so a streamed report does not carry it, although Assign copies it.
void TQRReportPrinterSettings::DefineClass(TPropertyBuilder<TQRReportPrinterSettings>& p) {
  p.Property("Copies", &TQRPrinterSettings::Copies, &TQRPrinterSettings::SetCopies);
  p.Property("Duplex", &TQRPrinterSettings::Duplex, &TQRPrinterSettings::SetDuplex);
  p.Property("FirstPage", &TQRPrinterSettings::FirstPage, &TQRPrinterSettings::SetFirstPage);
  p.Property("LastPage", &TQRPrinterSettings::LastPage, &TQRPrinterSettings::SetLastPage);
  p.Property("OutputBin", &TQRPrinterSettings::OutputBin, &TQRPrinterSettings::SetOutputBin);
}
