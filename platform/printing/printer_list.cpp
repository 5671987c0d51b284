#include <QPrinterInfo>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>

#include "platform/graphics/qt_application.h"

#include "platform/printing/pdf_printer_device.h"
#include "platform/printing/print_service.h"
#include "platform/printing/printer_device.h"
#include "platform/printing/system_printer_device.h"

namespace {

struct SystemPrinters {
  QList<QPrinterInfo> printers;
  std::string defaultName;
  std::string server;
  // Goes up whenever the printers or their server differ from the answer before.
  std::uint64_t version = 0;
};

bool SamePrinters(const QList<QPrinterInfo>& a, const QList<QPrinterInfo>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const QPrinterInfo& x, const QPrinterInfo& y) { return x.printerName() == y.printerName(); });
}

// Asking the print system goes over a socket to its server, for the list
// and again for the default; every run makes printer objects of its own,
// so an answer younger than this is used again, unless the server changed.
constexpr std::chrono::seconds kAnswerLife{2};

SystemPrinters AskSystem() {
  static std::mutex mutex;
  static SystemPrinters answer;
  static std::chrono::steady_clock::time_point asked;
  static bool answered = false;
  std::lock_guard<std::mutex> lock(mutex);
  const auto now = std::chrono::steady_clock::now();
  std::string server = PrintServerName();
  if (!answered || now - asked >= kAnswerLife || server != answer.server) {
    QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
    const bool changed = !answered || server != answer.server || !SamePrinters(printers, answer.printers);
    answer = {std::move(printers), QPrinterInfo::defaultPrinterName().toStdString(), std::move(server),
              answer.version + (changed ? 1 : 0)};
    asked = now;
    answered = true;
  }
  return answer;
}

}  // namespace

std::vector<std::unique_ptr<PrinterDevice>> ListPrinterDevices() {
  folian::platform::EnsureGuiApplication();
  std::vector<std::unique_ptr<PrinterDevice>> devices;
  for (const QPrinterInfo& info : AskSystem().printers) devices.push_back(std::make_unique<SystemPrinterDevice>(info));
  devices.push_back(std::make_unique<PdfPrinterDevice>());
  return devices;
}

std::uint64_t PrinterListVersion() {
  folian::platform::EnsureGuiApplication();
  return AskSystem().version;
}

Integer DefaultPrinterIndex(const std::vector<std::unique_ptr<PrinterDevice>>& devices) {
  const std::string systemDefault = AskSystem().defaultName;
  for (std::size_t i = 0; i + 1 < devices.size(); ++i) {
    if (devices[i]->Name() == systemDefault) return static_cast<Integer>(i);
  }
  return static_cast<Integer>(devices.size()) - 1;
}
