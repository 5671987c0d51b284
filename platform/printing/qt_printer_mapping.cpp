#include "platform/printing/qt_printer_mapping.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QPageLayout>

#include "platform/printing/paper.h"

namespace {

// Bins in the order a number is looked up; DMBIN_UPPER and DMBIN_ONLYONE
// share Qt's OnlyOne.
constexpr std::array<std::pair<std::int16_t, QPrinter::PaperSource>, 12> kBins = {{
    {DMBIN_ONLYONE, QPrinter::OnlyOne},
    {DMBIN_LOWER, QPrinter::Lower},
    {DMBIN_MIDDLE, QPrinter::Middle},
    {DMBIN_MANUAL, QPrinter::Manual},
    {DMBIN_ENVELOPE, QPrinter::Envelope},
    {DMBIN_ENVMANUAL, QPrinter::EnvelopeManual},
    {DMBIN_AUTO, QPrinter::Auto},
    {DMBIN_TRACTOR, QPrinter::Tractor},
    {DMBIN_SMALLFMT, QPrinter::SmallFormat},
    {DMBIN_LARGEFMT, QPrinter::LargeFormat},
    {DMBIN_LARGECAPACITY, QPrinter::LargeCapacity},
    {DMBIN_CASSETTE, QPrinter::Cassette},
}};

constexpr std::array<std::pair<std::int16_t, QPrinter::DuplexMode>, 3> kDuplex = {{
    {DMDUP_SIMPLEX, QPrinter::DuplexNone},
    {DMDUP_VERTICAL, QPrinter::DuplexLongSide},
    {DMDUP_HORIZONTAL, QPrinter::DuplexShortSide},
}};

QSizeF PaperSizeMM(const TPaperEntry& paper) {
  return QSizeF(static_cast<double>(paper.widthMM), static_cast<double>(paper.lengthMM));
}

// Page sizes reach the PDF in whole points and Qt keeps its own sizes in
// rounded millimetres; papers of the table that differ at all differ by more.
bool SameSize(const QSizeF& a, const QSizeF& b) {
  return std::abs(a.width() - b.width()) < 0.25 && std::abs(a.height() - b.height()) < 0.25;
}

// The paper a Qt size stands for: by the table's name (kept by sizes made
// here), else the first paper of that size.
const TPaperEntry* TablePaperOf(const QPageSize& size) {
  const QSizeF mm = size.size(QPageSize::Millimeter);
  for (const TPaperEntry& paper : PaperTable()) {
    if (size.name() == QString::fromUtf8(paper.name) && SameSize(mm, PaperSizeMM(paper))) return &paper;
  }
  for (const TPaperEntry& paper : PaperTable()) {
    if (SameSize(mm, PaperSizeMM(paper))) return &paper;
  }
  return nullptr;
}

std::int16_t ToTenthMM(double mm) { return static_cast<std::int16_t>(std::clamp(std::nearbyint(mm * 10), 0.0, 32767.0)); }

}  // namespace

QPageSize PageSizeOfDeviceMode(const TDeviceMode& mode) {
  if (mode.Has(DM_PAPERSIZE) && mode.dmPaperSize == DMPAPER_USER)
    return QPageSize(QSizeF(mode.dmPaperWidth / 10.0, mode.dmPaperLength / 10.0), QPageSize::Millimeter, QString(),
                     QPageSize::ExactMatch);
  const TPaperEntry* paper = mode.Has(DM_PAPERSIZE) ? FindPaper(static_cast<Word>(mode.dmPaperSize)) : nullptr;
  // Qt takes its own paper where the size is one; the name stays the table's.
  return paper ? QPageSize(PaperSizeMM(*paper), QPageSize::Millimeter, QString::fromUtf8(paper->name),
                           QPageSize::ExactMatch)
               : QPageSize();
}

Word PaperNumberOfPageSize(const QPageSize& size) {
  const TPaperEntry* paper = TablePaperOf(size);
  return paper ? paper->number : DMPAPER_USER;
}

void ApplyDeviceMode(const TDeviceMode& mode, QPrinter& printer) {
  QPageSize size = PageSizeOfDeviceMode(mode);
  if (size.isValid()) printer.setPageSize(size);
  if (mode.Has(DM_ORIENTATION))
    printer.setPageOrientation(mode.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
  if (mode.Has(DM_COPIES)) printer.setCopyCount(mode.dmCopies);
  if (mode.Has(DM_DEFAULTSOURCE)) {
    for (const auto& [bin, source] : kBins) {
      if (bin == mode.dmDefaultSource) {
        printer.setPaperSource(source);
        break;
      }
    }
  }
  if (mode.Has(DM_DUPLEX)) {
    for (const auto& [duplex, qtDuplex] : kDuplex) {
      if (duplex == mode.dmDuplex) printer.setDuplex(qtDuplex);
    }
  }
}

TDeviceMode ReadDeviceMode(const QPrinter& printer) {
  TDeviceMode mode;
  mode.dmDeviceName = printer.printerName().toStdString();
  mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES | DM_DEFAULTSOURCE |
                  DM_DUPLEX;
  QPageLayout layout = printer.pageLayout();
  mode.dmOrientation = layout.orientation() == QPageLayout::Landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  if (const TPaperEntry* paper = TablePaperOf(layout.pageSize())) {
    mode.dmPaperSize = static_cast<std::int16_t>(paper->number);
  } else {
    QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    mode.dmPaperSize = DMPAPER_USER;
    mode.dmPaperWidth = ToTenthMM(mm.width());
    mode.dmPaperLength = ToTenthMM(mm.height());
  }
  mode.dmCopies = static_cast<std::int16_t>(std::clamp(printer.copyCount(), 1, 32767));
  mode.dmDefaultSource = DMBIN_AUTO;
  for (const auto& [bin, source] : kBins) {
    if (source == printer.paperSource()) {
      mode.dmDefaultSource = bin;
      break;
    }
  }
  // DuplexAuto: both sides, along the long edge unless told otherwise.
  mode.dmDuplex = DMDUP_VERTICAL;
  for (const auto& [duplex, qtDuplex] : kDuplex) {
    if (qtDuplex == printer.duplex()) mode.dmDuplex = duplex;
  }
  return mode;
}
