#pragma once
// The printer object: a list of printers to choose from, the chosen one's
// device mode, and a print document drawn sheet by sheet on its Canvas.
// The application has one global Printer(); anything may make its own.
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/printing/device_mode.h"
#include "platform/rtl/types.h"

class TCanvas;

enum TPrinterOrientation { poPortrait, poLandscape };

class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The system's printers as it lists them now, then "PDF file" (always
  // there). The chosen printer stays chosen while it is listed.
  const std::vector<std::string>& Printers();
  // The selected printer's index; -1 selects the default one.
  Integer PrinterIndex();
  void SetPrinterIndex(Integer index);

  // The selected printer's names and device mode. The handle is the
  // printer's own: changes made through it reach the printer.
  void GetPrinter(std::string& device, std::string& driver, std::string& port, TDeviceModeHandle& deviceMode);
  // Selects the printer named `device` and takes `deviceMode` as its own;
  // an empty handle brings back the driver's defaults.
  void SetPrinter(const std::string& device, const std::string& driver, const std::string& port,
                  const TDeviceModeHandle& deviceMode);

  // The document: BeginDoc starts it with its first sheet, NewPage ends one
  // sheet and starts the next, EndDoc ends the last one and the document.
  void BeginDoc();
  void NewPage();
  void EndDoc();
  // Stops the document; nothing of it is printed or kept.
  void Abort();
  bool Printing() const;
  // The last document was stopped by Abort.
  bool Aborted() const;

  // The canvas of the current sheet; a new one after every NewPage.
  TCanvas* Canvas();
  // The device context for GetDeviceCaps and the escapes: the current
  // sheet's while printing, else one that only answers questions.
  HDC Handle();
  // The printable area in device pixels.
  Integer PageWidth();
  Integer PageHeight();

  const std::string& Title() const;
  void SetTitle(const std::string& title);
  Integer Copies();
  void SetCopies(Integer copies);
  TPrinterOrientation Orientation();
  void SetOrientation(TPrinterOrientation orientation);
  const std::vector<std::string>& Fonts();

  // The file the last finished document went to; empty when it was spooled.
  const std::string& OutputFileName() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The application's printer object.
TPrinter& Printer();
