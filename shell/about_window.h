#pragma once
// TfrmSplash: the about box. The program's name, its version and the
// report engine's version over a picture and an empty read-only memo. The
// form has no border of its own; ShowAbout makes it 25 pixels taller and
// shows it as a dialog. The memo is centred on every show.
//
// Controls by name: Panel1, lbName, lbVersion, lbQrVersion, Image1, Memo1.
#include "platform/controls/form.h"

class TfrmSplash : public TForm {
  FOLIAN_CLASS(TfrmSplash, TForm)

 public:
  explicit TfrmSplash(TComponent* owner) : TForm(owner) {}

 protected:
  void InitComponents() override;

 private:
  void Language1Init();
  void FormShow();
};

// The About command: makes the box, shows it modally, frees it.
void ShowAbout();
