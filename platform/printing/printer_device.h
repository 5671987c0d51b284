#pragma once
// One printer of the list: its names, its defaults and what it accepts, the
// page it makes of a device mode, and how a document starts on it.
// Internal to platform/.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/printing/device_mode.h"
#include "platform/printing/page_geometry.h"

class PrintJob;

class PrinterDevice {
 public:
  PrinterDevice(std::string name, std::string driver, std::string port)
      : name_(std::move(name)), driver_(std::move(driver)), port_(std::move(port)) {}
  virtual ~PrinterDevice() = default;

  const std::string& Name() const { return name_; }
  const std::string& Driver() const { return driver_; }
  const std::string& Port() const { return port_; }

  // The driver's defaults; dmFields lists every field the printer honours.
  virtual TDeviceMode DefaultDeviceMode() const = 0;
  // Paper numbers it accepts (DMPAPER_USER when it takes custom sizes).
  virtual std::vector<Word> Papers() const = 0;
  virtual TPageGeometry Geometry(const TDeviceMode& resolved) const = 0;
  virtual std::unique_ptr<PrintJob> StartJob(const TDeviceMode& resolved, const std::string& title) const = 0;

  // The device mode the printer will print with: each field the request
  // holds and the printer honours, when valid; the defaults for the rest.
  // dmPaperWidth and dmPaperLength always hold the portrait paper size.
  TDeviceMode Resolve(const TDeviceMode& requested) const;

 private:
  std::string name_, driver_, port_;
};

// The paper as it lies: width and length in 0.1 mm after orientation.
struct TPaperExtent {
  Integer width = 0, length = 0;
};
TPaperExtent OrientedPaper(const TDeviceMode& resolved);

// The system's printers and, last, the "PDF file" printer.
std::vector<std::unique_ptr<PrinterDevice>> ListPrinterDevices();
// Changes whenever the system's printers, or the server they are listed
// by, change: a list made under an older version is out of date.
std::uint64_t PrinterListVersion();
// Index of the system's default printer in that list; the "PDF file"
// printer when the system has none.
Integer DefaultPrinterIndex(const std::vector<std::unique_ptr<PrinterDevice>>& devices);
