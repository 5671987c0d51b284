#include <QPrinterInfo>

#include "platform/graphics/qt_application.h"

#include "platform/printing/pdf_printer_device.h"
#include "platform/printing/printer_device.h"
#include "platform/printing/system_printer_device.h"

std::vector<std::unique_ptr<PrinterDevice>> ListPrinterDevices() {
  folian::platform::EnsureGuiApplication();
  std::vector<std::unique_ptr<PrinterDevice>> devices;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
    devices.push_back(std::make_unique<SystemPrinterDevice>(info));
  devices.push_back(std::make_unique<PdfPrinterDevice>());
  return devices;
}

Integer DefaultPrinterIndex(const std::vector<std::unique_ptr<PrinterDevice>>& devices) {
  const std::string systemDefault = QPrinterInfo::defaultPrinterName().toStdString();
  for (std::size_t i = 0; i + 1 < devices.size(); ++i) {
    if (devices[i]->Name() == systemDefault) return static_cast<Integer>(i);
  }
  return static_cast<Integer>(devices.size()) - 1;
}
