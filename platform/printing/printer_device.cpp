/*
 * Turns a requested device mode into one the printer can use. Resolve starts from the printer's
 * defaults and replaces a setting only if the request holds it, the printer honours it and the
 * value is valid, so a bad value falls back silently instead of raising an error. OrientedPaper
 * then takes that result and applies the orientation to the paper's sides.
 */
#include "platform/printing/printer_device.h"

#include <algorithm>

#include "platform/printing/paper.h"

namespace {

bool KnownBin(std::int16_t bin) {
  return (bin >= DMBIN_UPPER && bin <= DMBIN_LARGECAPACITY) || bin == DMBIN_CASSETTE;
}

void SetNamedPaper(TDeviceMode& mode, const TPaperEntry& paper) {
  mode.dmPaperSize = static_cast<std::int16_t>(paper.number);
  mode.dmPaperWidth = static_cast<std::int16_t>(TenthMM(paper.widthMM));
  mode.dmPaperLength = static_cast<std::int16_t>(TenthMM(paper.lengthMM));
}

}  // namespace

TDeviceMode PrinterDevice::Resolve(const TDeviceMode& requested) const {
  TDeviceMode mode = DefaultDeviceMode();
  mode.dmDeviceName = name_;
  auto takes = [&](LongWord field) { return requested.Has(field) && mode.Has(field); };

  // The defaults may give only a paper number, so its sizes are filled in here and are right even
  // when the request names no paper.
  if (const TPaperEntry* paper = FindPaper(static_cast<Word>(mode.dmPaperSize))) SetNamedPaper(mode, *paper);
  if (takes(DM_PAPERSIZE)) {
    const std::vector<Word> papers = Papers();
    auto accepted = [&](Word number) { return std::find(papers.begin(), papers.end(), number) != papers.end(); };
    const Word number = static_cast<Word>(requested.dmPaperSize);
    // A custom size needs the paper number and both sides, each above zero. For a named paper the
    // requested sides are ignored and the table's sizes are used.
    if (number == DMPAPER_USER && accepted(DMPAPER_USER) && takes(DM_PAPERWIDTH) && takes(DM_PAPERLENGTH) &&
        requested.dmPaperWidth > 0 && requested.dmPaperLength > 0) {
      mode.dmPaperSize = static_cast<std::int16_t>(DMPAPER_USER);
      mode.dmPaperWidth = requested.dmPaperWidth;
      mode.dmPaperLength = requested.dmPaperLength;
    } else if (const TPaperEntry* paper = FindPaper(number); paper && accepted(number)) {
      SetNamedPaper(mode, *paper);
    }
  }
  if (takes(DM_ORIENTATION) &&
      (requested.dmOrientation == DMORIENT_PORTRAIT || requested.dmOrientation == DMORIENT_LANDSCAPE))
    mode.dmOrientation = requested.dmOrientation;
  if (takes(DM_COPIES) && requested.dmCopies >= 1) mode.dmCopies = requested.dmCopies;
  if (takes(DM_DEFAULTSOURCE) && KnownBin(requested.dmDefaultSource)) mode.dmDefaultSource = requested.dmDefaultSource;
  if (takes(DM_DUPLEX) && requested.dmDuplex >= DMDUP_SIMPLEX && requested.dmDuplex <= DMDUP_HORIZONTAL)
    mode.dmDuplex = requested.dmDuplex;
  return mode;
}

TPaperExtent OrientedPaper(const TDeviceMode& resolved) {
  // A4 is stored as 2100 by 2970, so landscape gives a width of 2970 and a length of 2100.
  if (resolved.dmOrientation == DMORIENT_LANDSCAPE) return {resolved.dmPaperLength, resolved.dmPaperWidth};
  return {resolved.dmPaperWidth, resolved.dmPaperLength};
}
