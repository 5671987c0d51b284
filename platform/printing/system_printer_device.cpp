/*
 * Presents one print-service queue through QPrinter objects built for the moment. Geometry and
 * StartJob both take theirs from Configured, so the page that is measured and the page that is
 * printed have the same setup. DefaultDeviceMode and Papers query the queue once and answer from
 * the object's own copies afterwards.
 */
#include "platform/printing/system_printer_device.h"

#include <algorithm>

#include <QPageLayout>

#include "platform/printing/paper.h"
#include "platform/printing/print_job.h"
#include "platform/printing/print_service.h"
#include "platform/printing/qt_printer_mapping.h"

SystemPrinterDevice::SystemPrinterDevice(const QPrinterInfo& info)
    : PrinterDevice(info.printerName().toStdString(), kSystemPrinterDriver, info.printerName().toStdString()), info_(info) {}

TDeviceMode SystemPrinterDevice::DefaultDeviceMode() const {
  if (defaults_) return *defaults_;
  QPrinter printer(info_, QPrinter::HighResolution);
  // Set before ReadDeviceMode, which reads paper and orientation back from the printer's page
  // layout.
  printer.setPageSize(info_.defaultPageSize());
  TDeviceMode mode = ReadDeviceMode(printer);
  // No bin: Qt hands the print service no paper source, so none would reach the queue.
  mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES;
  if (info_.supportsCustomPageSizes()) mode.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
  // A single supported mode leaves nothing to choose, so the field stays out and Resolve keeps the
  // default.
  if (info_.supportedDuplexModes().size() > 1) mode.dmFields |= DM_DUPLEX;
  defaults_ = mode;
  return mode;
}

std::vector<Word> SystemPrinterDevice::Papers() const {
  if (papers_) return *papers_;
  std::vector<Word> papers;
  for (const QPageSize& size : info_.supportedPageSizes()) {
    Word number = PaperNumberOfPageSize(size);
    // Sizes outside the paper table come back as DMPAPER_USER and are skipped; several Qt sizes
    // can share one number, which is listed once.
    if (number != DMPAPER_USER && std::find(papers.begin(), papers.end(), number) == papers.end())
      papers.push_back(number);
  }
  if (info_.supportsCustomPageSizes()) papers.push_back(DMPAPER_USER);
  papers_ = papers;
  return papers;
}

std::unique_ptr<QPrinter> SystemPrinterDevice::Configured(const TDeviceMode& resolved) const {
  auto printer = std::make_unique<QPrinter>(info_, QPrinter::HighResolution);
  ApplyDeviceMode(resolved, *printer);
  printer->setFullPage(false);
  // Comes after ApplyDeviceMode because the minimum margins belong to the paper then set. With
  // them the paint rectangle is the whole printable area.
  printer->setPageMargins(printer->pageLayout().minimumMargins(), printer->pageLayout().units());
  return printer;
}

TPageGeometry SystemPrinterDevice::Geometry(const TDeviceMode& resolved) const {
  // The page as the print service will make it, which may differ from the
  // request when the queue cannot take that paper.
  std::unique_ptr<QPrinter> printer = Configured(resolved);
  const int resolution = printer->resolution();
  const QRect sheet = printer->pageLayout().fullRectPixels(resolution);
  // Relative to the sheet: a sheet 5000 pixels wide with 100-pixel side margins gives offsetX 100
  // and printableWidth 4800.
  const QRect printable = printer->pageLayout().paintRectPixels(resolution);
  TPageGeometry page;
  page.pixelsPerInchX = page.pixelsPerInchY = resolution;
  page.physicalWidth = sheet.width();
  page.physicalHeight = sheet.height();
  page.offsetX = printable.left();
  page.offsetY = printable.top();
  page.printableWidth = printable.width();
  page.printableHeight = printable.height();
  return page;
}

std::unique_ptr<PrintJob> SystemPrinterDevice::StartJob(const TDeviceMode& resolved, const std::string& title) const {
  // Refused before a page is drawn rather than lost when it is sent.
  CheckQueueAcceptsJobs(Name());
  std::unique_ptr<QPrinter> printer = Configured(resolved);
  printer->setDocName(QString::fromStdString(title));
  return std::make_unique<PrintJob>(std::move(printer), nullptr);
}
