/*
 * Presents a PDF file as a printer: it supplies default settings, the papers it takes and the page
 * they make, and starts the document in Qt's PDF format. Geometry and StartJob both expect a
 * device mode that has been through Resolve, and must agree on paper and resolution, or drawing
 * laid out for the one would not fit the other.
 */
#include "platform/printing/pdf_printer_device.h"

#include <QLocale>

#include "platform/printing/paper.h"
#include "platform/printing/pdf_output.h"
#include "platform/printing/print_job.h"
#include "platform/printing/qt_printer_mapping.h"

TDeviceMode PdfPrinterDevice::DefaultDeviceMode() const {
  TDeviceMode mode;
  mode.dmDeviceName = Name();
  // Resolve ignores a requested field whose bit is missing here, so a setting must be listed
  // before this printer can honour it.
  mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES | DM_DEFAULTSOURCE |
                  DM_DUPLEX;
  mode.dmOrientation = DMORIENT_PORTRAIT;
  mode.dmPaperSize = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? DMPAPER_LETTER : DMPAPER_A4;
  mode.dmCopies = 1;
  mode.dmDefaultSource = DMBIN_AUTO;
  mode.dmDuplex = DMDUP_SIMPLEX;
  return mode;
}

std::vector<Word> PdfPrinterDevice::Papers() const {
  std::vector<Word> papers;
  for (const TPaperEntry& paper : PaperTable()) papers.push_back(paper.number);
  papers.push_back(DMPAPER_USER);
  return papers;
}

TPageGeometry PdfPrinterDevice::Geometry(const TDeviceMode& resolved) const {
  const TPaperExtent paper = OrientedPaper(resolved);
  return ComputePageGeometry(paper.width, paper.length, kPdfPrinterResolution, kPdfPrinterResolution, {});
}

std::unique_ptr<PrintJob> PdfPrinterDevice::StartJob(const TDeviceMode& resolved, const std::string& title) const {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setResolution(kPdfPrinterResolution);
  // Full page with zero margins puts the painter's origin at the paper's corner, as Geometry
  // assumes.
  printer->setFullPage(true);
  printer->setPageMargins(QMarginsF(0, 0, 0, 0));
  printer->setDocName(QString::fromStdString(title));
  printer->setCreator(QStringLiteral("Folian"));
  ApplyDeviceMode(resolved, *printer);
  return std::make_unique<PrintJob>(std::move(printer), std::make_unique<PdfFileOutput>(PdfOutputFolder(), title));
}
