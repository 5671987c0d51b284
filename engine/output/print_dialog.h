#pragma once
// The print dialog bound to a given TPrinter rather than the application's
// global one. The logic works on the print-dialog data (TPrintDlg); the
// window itself is shown by the hook the windowing layer installs, which
// lets the user change the data and answers whether the user chose OK.
#include <functional>

#include "platform/classes/component.h"
#include "platform/classes/event.h"
#include "platform/printing/print_dialog_data.h"

class TPrinter;

class TQRCommonDialog;

// Shows the modal dialog window for `dialog` over `data` and returns true
// when the user chose OK, with the choices in `data`. It places the window
// (centred across, a third of the free height down), gives it the 3D look
// when Ctl3D, calls dialog.DoShow() when the window initialises and
// dialog.DoClose() when it goes, and opens the help topic HelpContext on a
// help request. A dialog that fails answers false.
using TPrintDialogWindow = std::function<bool(TQRCommonDialog& dialog, TPrintDlg& data)>;
// Installs the window; returns the one installed before. Without one every
// dialog answers as cancelled.
TPrintDialogWindow SetPrintDialogWindow(TPrintDialogWindow window);

class TQRCommonDialog : public TComponent {
  FOLIAN_CLASS(TQRCommonDialog, TComponent)

 public:
  explicit TQRCommonDialog(TComponent* owner) : TComponent(owner) {}
  static void DefineClass(TPropertyBuilder<TQRCommonDialog>& p);

  bool Ctl3D() const { return ctl3D_; }
  void SetCtl3D(bool value) { ctl3D_ = value; }
  Integer HelpContext() const { return helpContext_; }
  void SetHelpContext(Integer value) { helpContext_ = value; }

  // Runs the dialog window modally over `data`; true on OK.
  virtual bool RunModal(TPrintDlg& data);
  virtual bool Execute() = 0;

  // For the dialog window: it has initialised / it is being destroyed.
  void DoShow();
  void DoClose();

  TNotifyEvent OnClose;
  TNotifyEvent OnShow;

 private:
  bool ctl3D_ = true;
  Integer helpContext_ = 0;
};

class TQRBasePrintDialog : public TQRCommonDialog {
  FOLIAN_CLASS(TQRBasePrintDialog, TQRCommonDialog)

 public:
  explicit TQRBasePrintDialog(TComponent* owner);

  // Not owned; the application's printer object until set.
  TPrinter* Printer() const { return printer_; }
  void SetPrinter(TPrinter* printer) { printer_ = printer; }

 private:
  TPrinter* printer_;
};

class TQRPrintDialog : public TQRBasePrintDialog {
  FOLIAN_CLASS(TQRPrintDialog, TQRBasePrintDialog)

 public:
  explicit TQRPrintDialog(TComponent* owner) : TQRBasePrintDialog(owner) {}
  static void DefineClass(TPropertyBuilder<TQRPrintDialog>& p);

  // OK: the chosen printer and device mode go to Printer, and the
  // properties take the user's choices.
  bool Execute() override;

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

 private:
  LongWord DialogFlags() const;
  void TakeChoices(const TPrintDlg& data);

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
