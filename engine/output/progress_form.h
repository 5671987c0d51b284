#pragma once
// TQRProgressForm: the small stay-on-top window shown while a report
// prints or exports: the percent done, a gauge and a Cancel button that
// asks the printer's run to stop. The printer posts it message 1024 at each
// progress step; the window shows every fifth percent.
#include "engine/output/printer_client.h"
#include "platform/controls/form.h"

class TButton;
class TLabel;
class TQRGauge;
class TQRPrinter;

class TQRProgressForm : public TForm, public TQRPrinterClient {
  FOLIAN_CLASS(TQRProgressForm, TForm)

 public:
  // "Printing progress", a dialog of 147 x 84 client pixels.
  explicit TQRProgressForm(TComponent* owner);
  ~TQRProgressForm() override;
  void WndProc(TMessage& message) override;
  // Posts the message to this window.
  void PostPrinterMessage(Cardinal message, Integer value) override;

  // Not owned; the printer of the run the window follows.
  TQRPrinter* QRPrinter() const { return qrPrinter_; }
  void SetQRPrinter(TQRPrinter* printer) { qrPrinter_ = printer; }
  TLabel* Info() const { return info_; }
  TButton* CancelButton() const { return cancelButton_; }
  TQRGauge* Gauge() const { return gauge_; }

 protected:
  void InitComponents() override;

 private:
  void ProgressMessage();
  void CancelButtonClick();

  TLabel* info_ = nullptr;
  TButton* cancelButton_ = nullptr;
  TQRGauge* gauge_ = nullptr;
  TQRPrinter* qrPrinter_ = nullptr;
};
