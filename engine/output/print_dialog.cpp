/*
 * Runs a print dialog as a round trip through one TPrintDlg record. Execute fills it from the
 * printer, adds flags and page numbers from the properties and passes it to the installed window
 * function; on OK the answers go back to the printer and the properties. The window function sits
 * in one slot shared by all dialogs, so it must be installed before a dialog runs.
 */
#include "engine/output/print_dialog.h"

#include <algorithm>
#include <utility>

#include "platform/printing/printer.h"

namespace {

// The static is built on first use, so a window can be installed even during static
// initialisation.
TPrintDialogWindow& InstalledWindow() {
  static TPrintDialogWindow window;
  return window;
}

// The record holds pages as 16-bit words: 70000 becomes 65535 instead of wrapping to 4464, and -1
// becomes 0.
Word DialogPage(Integer page) { return static_cast<Word>(std::clamp(page, 0, 0xFFFF)); }

}  // namespace

TPrintDialogWindow SetPrintDialogWindow(TPrintDialogWindow window) {
  return std::exchange(InstalledWindow(), std::move(window));
}

void TQRCommonDialog::DefineClass(TPropertyBuilder<TQRCommonDialog>& p) {
  p.Property("Ctl3D", &TQRCommonDialog::Ctl3D, &TQRCommonDialog::SetCtl3D).Default(true);
  p.Property("HelpContext", &TQRCommonDialog::HelpContext, &TQRCommonDialog::SetHelpContext).Default(0);
  p.Property("OnClose", &TQRCommonDialog::OnClose);
  p.Property("OnShow", &TQRCommonDialog::OnShow);
}

bool TQRCommonDialog::RunModal(TPrintDlg& data) {
  const TPrintDialogWindow& window = InstalledWindow();
  return window && window(*this, data);
}

void TQRCommonDialog::DoShow() {
  if (OnShow) OnShow(this);
}

void TQRCommonDialog::DoClose() {
  if (OnClose) OnClose(this);
}

TQRBasePrintDialog::TQRBasePrintDialog(TComponent* owner) : TQRCommonDialog(owner), printer_(&::Printer()) {}

void TQRPrintDialog::DefineClass(TPropertyBuilder<TQRPrintDialog>& p) {
  p.Property("Collate", &TQRPrintDialog::Collate, &TQRPrintDialog::SetCollate).Default(false);
  p.Property("Copies", &TQRPrintDialog::Copies, &TQRPrintDialog::SetCopies).Default(0);
  p.Property("FromPage", &TQRPrintDialog::FromPage, &TQRPrintDialog::SetFromPage).Default(0);
  p.Property("MinPage", &TQRPrintDialog::MinPage, &TQRPrintDialog::SetMinPage).Default(0);
  p.Property("MaxPage", &TQRPrintDialog::MaxPage, &TQRPrintDialog::SetMaxPage).Default(0);
  p.Property("Options", &TQRPrintDialog::Options, &TQRPrintDialog::SetOptions).Default(TPrintDialogOptions());
  p.Property("PrintRange", &TQRPrintDialog::PrintRange, &TQRPrintDialog::SetPrintRange).Default(prAllPages);
  p.Property("PrintToFile", &TQRPrintDialog::PrintToFile, &TQRPrintDialog::SetPrintToFile).Default(false);
  p.Property("ToPage", &TQRPrintDialog::ToPage, &TQRPrintDialog::SetToPage).Default(0);
}

void TQRPrintDialog::SetCopies(Integer value) {
  copies_ = value;
  if (Printer()) Printer()->SetCopies(value);
}

// Print to file, page numbers, selection and warnings are switched off by the absence of their
// option, so an empty option set hides or disables all four.
LongWord TQRPrintDialog::DialogFlags() const {
  LongWord flags = PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
  if (printRange_ == prSelection) flags |= PD_SELECTION;
  if (printRange_ == prPageNums) flags |= PD_PAGENUMS;
  if (collate_) flags |= PD_COLLATE;
  if (printToFile_) flags |= PD_PRINTTOFILE;
  if (!options_.Contains(poPrintToFile)) flags |= PD_HIDEPRINTTOFILE;
  if (!options_.Contains(poPageNums)) flags |= PD_NOPAGENUMS;
  if (!options_.Contains(poSelection)) flags |= PD_NOSELECTION;
  if (options_.Contains(poDisablePrintToFile)) flags |= PD_DISABLEPRINTTOFILE;
  if (options_.Contains(poHelp)) flags |= PD_SHOWHELP;
  if (!options_.Contains(poWarning)) flags |= PD_NOWARNING;
  return flags;
}

void TQRPrintDialog::TakeChoices(const TPrintDlg& data) {
  // The printer is updated first because the copies below may be read back from it: nCopies 1 with
  // 3 copies in the printer gives 3, while nCopies 2 gives 2.
  ApplyPrintDlgToPrinter(data, *Printer());
  collate_ = (data.Flags & PD_COLLATE) != 0;
  printToFile_ = (data.Flags & PD_PRINTTOFILE) != 0;
  // Selection wins if both flags are set. PD_ALLPAGES is zero and cannot be tested, so it is what
  // remains.
  if (data.Flags & PD_SELECTION)
    printRange_ = prSelection;
  else if (data.Flags & PD_PAGENUMS)
    printRange_ = prPageNums;
  else
    printRange_ = prAllPages;
  fromPage_ = data.nFromPage;
  toPage_ = data.nToPage;
  // A driver may keep the copies in its own device mode.
  copies_ = data.nCopies == 1 ? Printer()->Copies() : data.nCopies;
}

// Printer must not be null here. On cancel the record is dropped and the properties keep their
// values.
bool TQRPrintDialog::Execute() {
  TPrintDlg data;
  FillPrintDlgFromPrinter(*Printer(), data);
  data.Flags = DialogFlags();
  data.nFromPage = DialogPage(fromPage_);
  data.nToPage = DialogPage(toPage_);
  data.nMinPage = DialogPage(minPage_);
  data.nMaxPage = DialogPage(maxPage_);
  if (!RunModal(data)) return false;
  TakeChoices(data);
  return true;
}
