/*
 * Carries settings between a report and a printer driver. Attaching a printer reads its device
 * mode and driver facts into plain members; the setters then change those members only, and
 * nothing reaches the printer until ApplySettings writes them into a freshly fetched device mode
 * and selects it again. The device mode kept from the last read or apply is what decides whether
 * copies, orientation and bin can be set, so those setters have no effect before a successful
 * read.
 */
#include "engine/output/printer_settings.h"

#include <algorithm>

#include "platform/graphics/gdi_constants.h"
#include "platform/printing/printer_escape.h"
#include "platform/rtl/float_math.h"

namespace {

// Support is asked for first, and no answer gives an empty result, so a caller can tell it from a
// real offset of 0.
std::optional<TPoint> AskEscape(HDC dc, Integer escape) {
  if (Escape(dc, QUERYESCSUPPORT, &escape, nullptr) <= 0) return std::nullopt;
  TPoint result{};
  if (Escape(dc, escape, nullptr, &result) <= 0) return std::nullopt;
  return result;
}

// Device mode fields are signed 16-bit: 40000 becomes 32767 rather than -25536.
std::int16_t DeviceModeShort(Integer value) { return static_cast<std::int16_t>(std::clamp(value, 0, 32767)); }

}  // namespace

// An inch is 254 tenths of a millimetre, so 300 pixels at 600 per inch give 0.5 × 254 = 127, or
// 12.7 mm.
Integer PixelsToTenthMM(Integer pixels, Integer pixelsPerInch) {
  if (pixelsPerInch <= 0) return 0;
  return static_cast<Integer>(Round(static_cast<Extended>(pixels) / pixelsPerInch * 254));
}

void TPrinterSettings::SetPrinter(TPrinter* printer) {
  printer_ = printer;
  // Dropped before reading, so Supports never answers from the previous printer's device mode.
  deviceMode_ = {};
  if (printer_ && !printer_->Printers().empty()) ReadSettings();
}

TDeviceModeHandle TPrinterSettings::TakeDeviceMode(std::string& device, std::string& driver, std::string& port) {
  TDeviceModeHandle mode;
  printer_->GetPrinter(device, driver, port, mode);
  if (!mode) printer_->GetPrinter(device, driver, port, mode);
  return mode;
}

TPrinterDriverFacts TPrinterSettings::QueryDriver(TPrinter& printer, const std::string& device,
                                                  const std::string& port) {
  TPrinterDriverFacts facts;
  HDC dc = printer.Handle();
  facts.pixelsX = dc->GetDeviceCaps(LOGPIXELSX);
  facts.pixelsY = dc->GetDeviceCaps(LOGPIXELSY);
  facts.printingOffset = AskEscape(dc, GETPRINTINGOFFSET);
  facts.physicalPageSize = AskEscape(dc, GETPHYSPAGESIZE);
  if (DeviceCapabilities(device, port, DC_PAPERS, &facts.papers) < 0) facts.papers.clear();
  return facts;
}

// A field the device mode does not mark as present falls back: one copy, the first bin, no duplex,
// default paper. Offsets and physical size become 0 when the driver gives none. The orientation is
// not read and keeps the value set earlier.
void TPrinterSettings::ReadSettings() {
  if (!printer_) return;
  std::string device, driver, port;
  const TDeviceModeHandle handle = TakeDeviceMode(device, driver, port);
  const TDeviceModeLock mode(handle);
  const TPrinterDriverFacts facts = QueryDriver(*printer_, device, port);
  deviceMode_ = handle;

  pixelsX_ = facts.pixelsX;
  pixelsY_ = facts.pixelsY;
  copies_ = mode->Has(DM_COPIES) ? mode->dmCopies : 1;
  outputBin_ = TQRBin::First;
  if (mode->Has(DM_DEFAULTSOURCE))
    outputBin_ = BinOfNumber(static_cast<Word>(mode->dmDefaultSource)).value_or(TQRBin::First);
  duplex_ = mode->Has(DM_DUPLEX) && mode->dmDuplex != DMDUP_SIMPLEX;

  leftOffset_ = topOffset_ = 0;
  if (facts.printingOffset) {
    leftOffset_ = PixelsToTenthMM(facts.printingOffset->X, pixelsX_);
    topOffset_ = PixelsToTenthMM(facts.printingOffset->Y, pixelsY_);
  }
  paperSize_ = TQRPaperSize::Default;
  if (mode->Has(DM_PAPERSIZE))
    paperSize_ = PaperSizeOfNumber(static_cast<Word>(mode->dmPaperSize)).value_or(TQRPaperSize::Default);
  paperWidth_ = paperLength_ = 0;
  if (facts.physicalPageSize) {
    paperWidth_ = PixelsToTenthMM(facts.physicalPageSize->X, pixelsX_);
    paperLength_ = PixelsToTenthMM(facts.physicalPageSize->Y, pixelsY_);
  }
  // Cleared first so that papers of an earlier printer do not linger; driver numbers without a
  // matching TQRPaperSize are skipped.
  paperSupported_.fill(false);
  for (Word number : facts.papers)
    if (auto size = PaperSizeOfNumber(number)) paperSupported_[static_cast<std::size_t>(*size)] = true;
}

void TPrinterSettings::ApplySettings() {
  if (!printer_) return;
  std::string device, driver, port;
  const TDeviceModeHandle handle = TakeDeviceMode(device, driver, port);
  {
    const TDeviceModeLock mode(handle);
    // Only fields the driver already marks in dmFields are written; the others are passed over
    // silently.
    const LongWord supported = mode->dmFields;
    auto write = [&](LongWord field, std::int16_t& target, std::int16_t value) {
      if (!(supported & field)) return;
      target = value;
      mode->dmFields |= field;
    };
    // The device mode also measures custom paper in 0.1 mm, so the lengths need no conversion.
    if (paperSize_ == TQRPaperSize::Custom) {
      write(DM_PAPERLENGTH, mode->dmPaperLength, DeviceModeShort(paperLength_));
      write(DM_PAPERWIDTH, mode->dmPaperWidth, DeviceModeShort(paperWidth_));
    }
    // Written only when on; otherwise the driver's own duplex choice stays. Default paper is
    // likewise left to the driver.
    if (duplex_) write(DM_DUPLEX, mode->dmDuplex, DMDUP_HORIZONTAL);
    if (paperSize_ != TQRPaperSize::Default)
      write(DM_PAPERSIZE, mode->dmPaperSize, static_cast<std::int16_t>(PaperNumber(paperSize_)));
    write(DM_COPIES, mode->dmCopies, DeviceModeShort(copies_));
    write(DM_DEFAULTSOURCE, mode->dmDefaultSource, static_cast<std::int16_t>(BinNumber(outputBin_)));
    write(DM_ORIENTATION, mode->dmOrientation,
          orientation_ == poLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT);
  }
  // The inner scope has ended the lock by now, so the printer receives the handle with the writing
  // finished.
  printer_->SetPrinter(device, driver, port, handle);
  deviceMode_ = handle;
}

bool TPrinterSettings::Supports(LongWord field) const {
  if (!printer_ || !deviceMode_) return false;
  const TDeviceModeLock mode(deviceMode_);
  return mode->Has(field);
}

void TPrinterSettings::SetCopies(Integer value) {
  if (Supports(DM_COPIES)) copies_ = value;
}

void TPrinterSettings::SetOrientation(TPrinterOrientation value) {
  if (Supports(DM_ORIENTATION)) orientation_ = value;
}

void TPrinterSettings::SetOutputBin(TQRBin value) {
  if (Supports(DM_DEFAULTSOURCE)) outputBin_ = value;
}

bool TPrinterSettings::PaperSupported(TQRPaperSize size) const {
  return size != TQRPaperSize::Default && paperSupported_[static_cast<std::size_t>(size)];
}

void TPrinterSettings::SetPaperSize(TQRPaperSize value) {
  if (value == TQRPaperSize::Default || PaperSupported(value)) paperSize_ = value;
}

// The table is in millimetres, so a named paper 210 mm wide gives 2100; Default and Custom use the
// stored width.
Integer TPrinterSettings::GetPaperWidth() const {
  return IsNamedPaper(paperSize_) ? static_cast<Integer>(Round(PaperWidthMM(paperSize_) * 10)) : paperWidth_;
}

Integer TPrinterSettings::GetPaperLength() const {
  return IsNamedPaper(paperSize_) ? static_cast<Integer>(Round(PaperLengthMM(paperSize_) * 10)) : paperLength_;
}

void TPrinterSettings::SetPaperWidth(Integer value) {
  if (paperSize_ == TQRPaperSize::Custom) paperWidth_ = value;
}

void TPrinterSettings::SetPaperLength(Integer value) {
  if (paperSize_ == TQRPaperSize::Custom) paperLength_ = value;
}

void ResetPrinterDevMode(TPrinter& printer) {
  std::string device, driver, port;
  TDeviceModeHandle mode;
  printer.GetPrinter(device, driver, port, mode);
  printer.SetPrinter(device, driver, port, TDeviceModeHandle());
}
