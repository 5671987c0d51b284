#pragma once
// A printer of the system's print service, through Qt's printer support.
// Where the queue and a device mode disagree the queue's defaults apply: a
// paper it does not list, a custom size where it takes none, duplex where
// it has one mode. It honours no bin, since none reaches the queue.
// A document starts only on a queue that accepts jobs. Internal to platform/.
#include <memory>
#include <optional>

#include <QPrinterInfo>

#include "platform/printing/printer_device.h"

constexpr const char* kSystemPrinterDriver = "CUPS";

class SystemPrinterDevice : public PrinterDevice {
 public:
  explicit SystemPrinterDevice(const QPrinterInfo& info);

  TDeviceMode DefaultDeviceMode() const override;
  std::vector<Word> Papers() const override;
  TPageGeometry Geometry(const TDeviceMode& resolved) const override;
  std::unique_ptr<PrintJob> StartJob(const TDeviceMode& resolved, const std::string& title) const override;

 private:
  // A Qt printer for this queue set up with the device mode, painting on the
  // printable area.
  std::unique_ptr<QPrinter> Configured(const TDeviceMode& resolved) const;

  QPrinterInfo info_;
  // Asking the print service is slow; a device's defaults do not change
  // while the list that holds it lives.
  mutable std::optional<TDeviceMode> defaults_;
  mutable std::optional<std::vector<Word>> papers_;
};
