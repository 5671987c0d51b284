#pragma once
// TPrinterSettings: the bridge between a report and a platform TPrinter's
// device mode. ReadSettings takes what the driver reports (resolution,
// copies, bin, duplex, printing offset, paper, physical page size, the
// papers it lists); the setters take a value only where the driver
// supports it; ApplySettings writes the chosen values back into the device
// mode before a run that prints directly. Lengths are in 0.1 mm.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/output/paper_bin.h"
#include "engine/output/paper_size.h"
#include "platform/graphics/geometry.h"
#include "platform/printing/device_mode.h"
#include "platform/printing/printer.h"

// What a printer driver tells besides its device mode.
struct TPrinterDriverFacts {
  Integer pixelsX = 0;  // LOGPIXELSX
  Integer pixelsY = 0;  // LOGPIXELSY
  std::optional<TPoint> printingOffset;    // GETPRINTINGOFFSET, device pixels
  std::optional<TPoint> physicalPageSize;  // GETPHYSPAGESIZE, device pixels
  std::vector<Word> papers;                // DC_PAPERS
};

class TPrinterSettings {
 public:
  TPrinterSettings() = default;
  virtual ~TPrinterSettings() = default;
  TPrinterSettings(const TPrinterSettings&) = delete;
  TPrinterSettings& operator=(const TPrinterSettings&) = delete;

  // Attaches the printer object (not owned); reads its settings when it
  // lists at least one printer. Null detaches.
  void SetPrinter(TPrinter* printer);
  TPrinter* Printer() const { return printer_; }

  void ReadSettings();
  void ApplySettings();
  // A printer is attached and its device mode honours the DM_ field.
  bool Supports(LongWord field) const;

  Integer Copies() const { return copies_; }
  void SetCopies(Integer value);
  bool Duplex() const { return duplex_; }
  TPrinterOrientation Orientation() const { return orientation_; }
  void SetOrientation(TPrinterOrientation value);
  TQRBin OutputBin() const { return outputBin_; }
  void SetOutputBin(TQRBin value);
  TQRPaperSize PaperSize() const { return paperSize_; }
  // Default is always taken; another size only when the driver lists it.
  void SetPaperSize(TQRPaperSize value);
  bool PaperSupported(TQRPaperSize size) const;
  // The physical or custom size for Default and Custom, else the table's.
  Integer GetPaperWidth() const;
  Integer GetPaperLength() const;
  // Taken only while the paper size is Custom.
  void SetPaperWidth(Integer value);
  void SetPaperLength(Integer value);
  Integer PixelsX() const { return pixelsX_; }
  Integer PixelsY() const { return pixelsY_; }
  Integer TopOffset() const { return topOffset_; }
  Integer LeftOffset() const { return leftOffset_; }

 protected:
  // Asks the driver of `printer` (its device context's capabilities and
  // escapes, and its paper list).
  virtual TPrinterDriverFacts QueryDriver(TPrinter& printer, const std::string& device, const std::string& port);

 private:
  // The printer's names and device mode, asked a second time when it has
  // no device mode yet.
  TDeviceModeHandle TakeDeviceMode(std::string& device, std::string& driver, std::string& port);

  TPrinter* printer_ = nullptr;
  TDeviceModeHandle deviceMode_;
  Integer copies_ = 0;
  bool duplex_ = false;
  TPrinterOrientation orientation_ = poPortrait;
  TQRBin outputBin_ = TQRBin::First;
  TQRPaperSize paperSize_ = TQRPaperSize::A4;
  std::array<bool, kPaperSizeCount> paperSupported_{};
  Integer paperWidth_ = 0;
  Integer paperLength_ = 0;
  Integer pixelsX_ = 0;
  Integer pixelsY_ = 0;
  Integer topOffset_ = 0;
  Integer leftOffset_ = 0;
};

// Selects the printer's own device, driver and port again without a device
// mode, so that it fetches the driver's defaults.
void ResetPrinterDevMode(TPrinter& printer);

// Round(pixels / pixelsPerInch × 254): device pixels as 0.1 mm; 0 for a
// resolution of 0 or less.
Integer PixelsToTenthMM(Integer pixels, Integer pixelsPerInch);
