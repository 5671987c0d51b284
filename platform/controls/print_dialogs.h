#pragma once
// The print dialog and the printer-setup dialog on the system's print
// dialog, bound to a printer object (the application's Printer() unless
// another is given).
//
// Execute hands the dialog a print-dialog record (TPrintDlg) made from the
// properties and the printer (its names and a copy of its device mode); on
// OK the chosen printer and device mode go to the printer object and the
// properties are read back: Collate, PrintToFile, PrintRange, FromPage,
// ToPage and Copies (the record's count, or the printer's own when the
// record says 1, since a driver may keep the copies in its device mode).
// Cancel leaves everything as it was. While Execute runs, DialogData is the
// record the window shows, so a dialog hook can answer as the user would.
#include "platform/controls/common_dialogs.h"
#include "platform/printing/print_dialog_data.h"

class TPrinter;

// What the print and setup dialogs share: the printer and the record.
class TBasePrintDialog : public TCommonDialog {
  FOLIAN_CLASS(TBasePrintDialog, TCommonDialog)

 public:
  explicit TBasePrintDialog(TComponent* owner) : TCommonDialog(owner) {}
  // Not owned; null stands for the application's printer.
  TPrinter* Printer() const;
  void SetPrinter(TPrinter* printer) { printer_ = printer; }
  // The record of the dialog now running; null outside Execute.
  TPrintDlg* DialogData() const { return data_; }

 protected:
  // Shows `data` in the system's print dialog (or hands it to the hook)
  // and, on OK, gives the chosen printer to the printer object.
  bool RunPrintDlg(TPrintDlg& data);

 private:
  TPrinter* printer_ = nullptr;
  TPrintDlg* data_ = nullptr;
};

class TPrintDialog : public TBasePrintDialog {
  FOLIAN_CLASS(TPrintDialog, TBasePrintDialog)

 public:
  explicit TPrintDialog(TComponent* owner) : TBasePrintDialog(owner) {}
  static void DefineClass(TPropertyBuilder<TPrintDialog>& p);

  bool Collate() const { return collate_; }
  void SetCollate(bool value) { collate_ = value; }
  Integer Copies() const { return copies_; }
  // Also sets the printer's copies.
  void SetCopies(Integer value);
  Integer FromPage() const { return fromPage_; }
  void SetFromPage(Integer value) { fromPage_ = value; }
  Integer ToPage() const { return toPage_; }
  void SetToPage(Integer value) { toPage_ = value; }
  Integer MinPage() const { return minPage_; }
  void SetMinPage(Integer value) { minPage_ = value; }
  Integer MaxPage() const { return maxPage_; }
  void SetMaxPage(Integer value) { maxPage_ = value; }
  TPrintDialogOptions Options() const { return options_; }
  void SetOptions(TPrintDialogOptions value) { options_ = value; }
  bool PrintToFile() const { return printToFile_; }
  void SetPrintToFile(bool value) { printToFile_ = value; }
  TPrintRange PrintRange() const { return printRange_; }
  void SetPrintRange(TPrintRange value) { printRange_ = value; }

  bool Execute() override;

  // The record Execute shows, and how an accepted record is read back.
  TPrintDlg MakeDialogData();
  void ReadDialogData(const TPrintDlg& data);

 private:
  bool collate_ = false;
  Integer copies_ = 0;
  Integer fromPage_ = 0;
  Integer toPage_ = 0;
  Integer minPage_ = 0;
  Integer maxPage_ = 0;
  TPrintDialogOptions options_;
  bool printToFile_ = false;
  TPrintRange printRange_ = prAllPages;
};

// Chooses the printer and its settings (paper, orientation, ...).
class TPrinterSetupDialog : public TBasePrintDialog {
  FOLIAN_CLASS(TPrinterSetupDialog, TBasePrintDialog)

 public:
  explicit TPrinterSetupDialog(TComponent* owner) : TBasePrintDialog(owner) {}
  bool Execute() override;
};
