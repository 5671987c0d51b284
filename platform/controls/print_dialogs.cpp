/*
 * Runs both dialogs through one path: a record is filled from the printer, RunPrintDlg shows it
 * and on acceptance applies it to the printer object, and only then does TPrintDialog read it back
 * into its properties. That order matters, since ReadDialogData may ask the printer for its
 * copies. The setup dialog reads nothing back, so its result is the changed printer alone.
 */
#include "platform/controls/print_dialogs.h"

#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

#include "platform/controls/qt_control_support.h"
#include "platform/printing/printer.h"
#include "platform/printing/qt_print_dialog.h"

namespace {

// The record's page and copy fields are filled with Words, so values outside that range stick at
// its ends: -1 gives 0 and 70000 gives 65535.
Word ToWord(Integer value) { return static_cast<Word>(std::clamp<Integer>(value, 0, 0xFFFF)); }

}  // namespace

// ---------------------------------------------------------------------------
// TBasePrintDialog

TPrinter* TBasePrintDialog::Printer() const { return printer_ != nullptr ? printer_ : &::Printer(); }

// The QPrinter inside is a scratch object that carries the choices from the Qt dialog into the
// record; the printer object is changed only after acceptance.
bool TBasePrintDialog::RunPrintDlg(TPrintDlg& data) {
  // DialogData is the record only while the dialog runs.
  struct Showing {
    TPrintDlg*& field;
    Showing(TPrintDlg*& f, TPrintDlg& d) : field(f) { field = &d; }
    // Clearing in a destructor makes the field null again even when the dialog throws.
    ~Showing() { field = nullptr; }
  } showing(data_, data);
  const bool accepted = RunModal([&data] {
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, folian::controls::DialogParent());
    PrintDlgToDialog(data, dialog);
    if (dialog.exec() != QDialog::Accepted) return mrCancel;
    PrintDlgFromQPrinter(printer, data);
    return mrOk;
  });
  if (accepted) ApplyPrintDlgToPrinter(data, *Printer());
  return accepted;
}

// ---------------------------------------------------------------------------
// TPrintDialog

void TPrintDialog::DefineClass(TPropertyBuilder<TPrintDialog>& p) {
  p.Property("Collate", &TPrintDialog::Collate, &TPrintDialog::SetCollate).Default(false);
  p.Property("Copies", &TPrintDialog::Copies, &TPrintDialog::SetCopies).Default(0);
  p.Property("FromPage", &TPrintDialog::FromPage, &TPrintDialog::SetFromPage).Default(0);
  p.Property("MaxPage", &TPrintDialog::MaxPage, &TPrintDialog::SetMaxPage).Default(0);
  p.Property("MinPage", &TPrintDialog::MinPage, &TPrintDialog::SetMinPage).Default(0);
  p.Property("Options", &TPrintDialog::Options, &TPrintDialog::SetOptions).Default(TPrintDialogOptions{});
  p.Property("PrintRange", &TPrintDialog::PrintRange, &TPrintDialog::SetPrintRange).Default(prAllPages);
  p.Property("PrintToFile", &TPrintDialog::PrintToFile, &TPrintDialog::SetPrintToFile).Default(false);
  p.Property("ToPage", &TPrintDialog::ToPage, &TPrintDialog::SetToPage).Default(0);
}

void TPrintDialog::SetCopies(Integer value) {
  copies_ = value;
  Printer()->SetCopies(value);
}

TPrintDlg TPrintDialog::MakeDialogData() {
  TPrintDlg data;
  FillPrintDlgFromPrinter(*Printer(), data);
  if (printRange_ == prSelection) data.Flags |= PD_SELECTION;
  if (printRange_ == prPageNums) data.Flags |= PD_PAGENUMS;
  data.Flags |= PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK;
  if (collate_) data.Flags |= PD_COLLATE;
  if (printToFile_) data.Flags |= PD_PRINTTOFILE;
  // These options work in reverse: the flag takes a feature away, so it is set when the option is
  // absent. An empty option set therefore hides print-to-file and rules out page numbers and
  // selection.
  if (!options_.Contains(poPrintToFile)) data.Flags |= PD_HIDEPRINTTOFILE;
  if (!options_.Contains(poPageNums)) data.Flags |= PD_NOPAGENUMS;
  if (!options_.Contains(poSelection)) data.Flags |= PD_NOSELECTION;
  if (options_.Contains(poDisablePrintToFile)) data.Flags |= PD_DISABLEPRINTTOFILE;
  if (options_.Contains(poHelp)) data.Flags |= PD_SHOWHELP;
  if (!options_.Contains(poWarning)) data.Flags |= PD_NOWARNING;
  data.nFromPage = ToWord(fromPage_);
  data.nToPage = ToWord(toPage_);
  data.nMinPage = ToWord(minPage_);
  data.nMaxPage = ToWord(maxPage_);
  data.nCopies = ToWord(copies_);
  return data;
}

void TPrintDialog::ReadDialogData(const TPrintDlg& data) {
  collate_ = (data.Flags & PD_COLLATE) != 0;
  printToFile_ = (data.Flags & PD_PRINTTOFILE) != 0;
  // Selection wins if both range flags are set; neither means all pages.
  printRange_ = (data.Flags & PD_SELECTION) != 0   ? prSelection
                : (data.Flags & PD_PAGENUMS) != 0 ? prPageNums
                                                  : prAllPages;
  fromPage_ = data.nFromPage;
  toPage_ = data.nToPage;
  // When Execute gets here, RunPrintDlg has already applied the record, so the printer's count is
  // the newly accepted one.
  SetCopies(data.nCopies == 1 ? Printer()->Copies() : data.nCopies);
}

bool TPrintDialog::Execute() {
  TPrintDlg data = MakeDialogData();
  if (!RunPrintDlg(data)) return false;
  ReadDialogData(data);
  return true;
}

// ---------------------------------------------------------------------------
// TPrinterSetupDialog

bool TPrinterSetupDialog::Execute() {
  TPrintDlg data;
  FillPrintDlgFromPrinter(*Printer(), data);
  // Assigned rather than or-ed, so no other flag from the filled record survives.
  data.Flags = PD_PRINTSETUP | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
  return RunPrintDlg(data);
}
