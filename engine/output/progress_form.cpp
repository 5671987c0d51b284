/*
 * Follows a print run in a small window. The printer's progress message goes through the window's
 * own queue to WndProc, which has the percentage read from the printer and shown on the gauge and
 * label. The Cancel button acts on the same printer, which is not owned and must stay valid, or be
 * set to null, while the window can receive messages or clicks.
 */
#include "engine/output/progress_form.h"

#include <string>

#include "engine/output/qr_gauge.h"
#include "engine/output/report_printer.h"
#include "platform/controls/application.h"
#include "platform/controls/buttons.h"
#include "platform/controls/label.h"
#include "platform/controls/message_queue.h"
#include "platform/rtl/string_table.h"

namespace {

constexpr int kCompletedText = 36247;
constexpr Integer kShownStep = 5;

}  // namespace

TQRProgressForm::TQRProgressForm(TComponent* owner) : TForm(owner) {}

TQRProgressForm::~TQRProgressForm() = default;

void TQRProgressForm::InitComponents() {
  SetBorderStyle(bsDialog);
  SetCaption("Printing progress");
  SetClientWidth(147);
  SetClientHeight(84);
  SetFormStyle(fsStayOnTop);
  SetPosition(poScreenCenter);
  info_ = Create<TLabel>(this);
  info_->SetName("Info");
  info_->SetParent(this);
  info_->SetAutoSize(false);
  info_->SetAlignment(taCenter);
  info_->SetBounds(0, 28, 145, 15);
  info_->SetCaption("");
  cancelButton_ = Create<TButton>(this);
  cancelButton_->SetName("CancelButton");
  cancelButton_->SetParent(this);
  cancelButton_->SetBounds(36, 52, 75, 25);
  cancelButton_->SetCaption("Cancel");
  cancelButton_->OnClick = [this](TObject*) { CancelButtonClick(); };
  // The gauge is sized from the form's width, less 10 pixels on each side.
  OnCreate = [this](TObject*) {
    gauge_ = Create<TQRGauge>(this);
    gauge_->SetName("Gauge");
    gauge_->SetParent(this);
    gauge_->SetBounds(10, 10, Width() - 20, 15);
  };
}

void TQRProgressForm::PostPrinterMessage(Cardinal message, Integer value) {
  PostMessage(this, message, static_cast<WPARAM>(value), 0);
}

// The progress message ends here; others, the page-available message among them, go on to the
// form.
void TQRProgressForm::WndProc(TMessage& message) {
  if (message.Msg == QR_PROGRESS_MESSAGE) {
    ProgressMessage();
    return;
  }
  TForm::WndProc(message);
}

void TQRProgressForm::ProgressMessage() {
  if (qrPrinter_ == nullptr) return;
  // Read from the printer rather than the message, so a message handled late shows the current
  // value. A jump from 14 to 16 shows nothing for 15.
  const Integer progress = qrPrinter_->Progress();
  if (progress % kShownStep != 0) return;
  gauge_->SetPosition(progress);
  info_->SetCaption(std::to_string(progress) + "% " + LoadStr(kCompletedText));
  // It comes for every record of a run: the window draws and its Cancel
  // button is seen at the busy pump's pace, not with a pass for each.
  Application->ProcessMessagesWhileBusy();
}

void TQRProgressForm::CancelButtonClick() {
  if (qrPrinter_ != nullptr) qrPrinter_->Cancel();
}
