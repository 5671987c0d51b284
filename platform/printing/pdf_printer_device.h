#pragma once
// The built-in "PDF file" printer: always in the list, every paper of the
// table and custom sizes, both orientations, no unprintable margin. Its
// documents go to PdfOutputFolder(). Internal to platform/.
#include "platform/printing/printer_device.h"

constexpr const char* kPdfPrinterName = "PDF file";
constexpr const char* kPdfPrinterDriver = "PDF";
constexpr const char* kPdfPrinterPort = "FILE:";
constexpr Integer kPdfPrinterResolution = 600;

class PdfPrinterDevice : public PrinterDevice {
 public:
  PdfPrinterDevice() : PrinterDevice(kPdfPrinterName, kPdfPrinterDriver, kPdfPrinterPort) {}

  TDeviceMode DefaultDeviceMode() const override;
  std::vector<Word> Papers() const override;
  TPageGeometry Geometry(const TDeviceMode& resolved) const override;
  std::unique_ptr<PrintJob> StartJob(const TDeviceMode& resolved, const std::string& title) const override;
};
