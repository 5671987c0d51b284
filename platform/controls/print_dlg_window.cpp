/*
 * Wraps one run of the Qt print dialog between OnShow and OnClose; the choices are copied back
 * into the caller's record only on acceptance.
 */
#include "platform/controls/print_dlg_window.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QShortcut>

#include "platform/controls/application.h"
#include "platform/controls/dialog_hook.h"
#include "platform/controls/qt_control_support.h"
#include "platform/controls/screen.h"
#include "platform/printing/qt_print_dialog.h"

bool TPrintDlgWindow::Execute() {
  if (OnShow) OnShow(this);
  TModalResult result = mrCancel;
  try {
    result = RunDialog(*this, [this] { return ShowWindow(); });
  } catch (...) {
    // OnClose also runs when the dialog throws, before the exception goes on; an exception from
    // OnShow skips it.
    if (OnClose) OnClose(this);
    throw;
  }
  if (OnClose) OnClose(this);
  return result == mrOk;
}

void TPrintDlgWindow::Help() const { InitializeApplication()->HelpContext(helpContext_); }

TModalResult TPrintDlgWindow::ShowWindow() {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, folian::controls::DialogParent());
  PrintDlgToDialog(data_, dialog);
  QObject::connect(new QShortcut(QKeySequence::HelpContents, &dialog), &QShortcut::activated, &dialog,
                   [this] { Help(); });
  // Must come before the move, which is worked out from the dialog's size: 600 x 480 on a 1920 x
  // 1080 screen goes to 660, 200.
  dialog.adjustSize();
  if (Screen != nullptr)
    dialog.move((Screen->Width() - dialog.width()) / 2, (Screen->Height() - dialog.height()) / 3);
  if (dialog.exec() != QDialog::Accepted) return mrCancel;
  PrintDlgFromQPrinter(printer, data_);
  return mrOk;
}
