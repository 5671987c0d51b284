#pragma once
// What the print and printer-setup dialogs take and give back: flags, page
// numbers, copies, and the chosen printer's names and device mode.
#include <optional>
#include <string>

#include "platform/classes/properties.h"
#include "platform/classes/set.h"
#include "platform/printing/device_mode.h"
#include "platform/rtl/types.h"

constexpr LongWord PD_ALLPAGES = 0x00000000;
constexpr LongWord PD_SELECTION = 0x00000001;
constexpr LongWord PD_PAGENUMS = 0x00000002;
constexpr LongWord PD_NOSELECTION = 0x00000004;
constexpr LongWord PD_NOPAGENUMS = 0x00000008;
constexpr LongWord PD_COLLATE = 0x00000010;
constexpr LongWord PD_PRINTTOFILE = 0x00000020;
constexpr LongWord PD_PRINTSETUP = 0x00000040;
constexpr LongWord PD_NOWARNING = 0x00000080;
constexpr LongWord PD_SHOWHELP = 0x00000800;
constexpr LongWord PD_ENABLEPRINTHOOK = 0x00001000;
constexpr LongWord PD_ENABLESETUPHOOK = 0x00002000;
constexpr LongWord PD_DISABLEPRINTTOFILE = 0x00080000;
constexpr LongWord PD_HIDEPRINTTOFILE = 0x00100000;

// The print dialogs' published choices.
FOLIAN_ENUM(TPrintRange, prAllPages, prSelection, prPageNums);
FOLIAN_ENUM(TPrintDialogOption, poPrintToFile, poPageNums, poSelection, poWarning, poHelp, poDisablePrintToFile);
using TPrintDialogOptions = TSet<TPrintDialogOption>;

// The printer's names, as the dialog hands them over.
struct TDevNames {
  std::string driver;
  std::string device;
  std::string output;  // the port
  bool operator==(const TDevNames&) const = default;
};

struct TPrintDlg {
  LongWord Flags = 0;
  Word nFromPage = 0;
  Word nToPage = 0;
  Word nMinPage = 0;
  Word nMaxPage = 0;
  Word nCopies = 0;
  TDeviceModeHandle hDevMode;
  std::optional<TDevNames> hDevNames;
};

class TPrinter;

// hDevMode a copy of the printer's device mode and hDevNames its names.
void FillPrintDlgFromPrinter(TPrinter& printer, TPrintDlg& data);
// The chosen names and device mode go to the printer.
void ApplyPrintDlgToPrinter(const TPrintDlg& data, TPrinter& printer);
