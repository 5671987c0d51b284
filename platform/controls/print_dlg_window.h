#pragma once
// The system's print dialog over a print-dialog record, for the print
// dialogs of other layers, which keep their own printer: the record goes
// in and the user's choices come back in it; no printer is changed here.
//
// Execute runs OnShow, then the window (or the dialog hook, which gets this
// object and may change DialogData as the user would), then OnClose. The
// window stands centred across the screen, a third of the free height
// down; its help key asks for the help topic HelpContext.
#include "platform/classes/event.h"
#include "platform/classes/object.h"
#include "platform/controls/control_types.h"
#include "platform/printing/print_dialog_data.h"

class TPrintDlgWindow : public TObject {
  FOLIAN_CLASS(TPrintDlgWindow, TObject)

 public:
  // `dialog` is the dialog object that asks (not owned); `data` the record.
  TPrintDlgWindow(TObject& dialog, TPrintDlg& data, THelpContext helpContext)
      : dialog_(dialog), data_(data), helpContext_(helpContext) {}

  TObject& Dialog() const { return dialog_; }
  TPrintDlg& DialogData() const { return data_; }
  THelpContext HelpContext() const { return helpContext_; }

  // True when the user chose OK.
  bool Execute();
  // The user asked for help: the application opens the topic HelpContext.
  void Help() const;

  TNotifyEvent OnShow;
  TNotifyEvent OnClose;

 private:
  TModalResult ShowWindow();

  TObject& dialog_;
  TPrintDlg& data_;
  THelpContext helpContext_;
};
