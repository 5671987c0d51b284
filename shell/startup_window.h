#pragma once
// TfrmStartUp: the start-up picture, a borderless window in the middle of
// the screen exactly as large as its picture, shown while the program's
// long-lived windows are made.
#include "platform/controls/form.h"

class TImage;

class TfrmStartUp : public TForm {
  FOLIAN_CLASS(TfrmStartUp, TForm)

 public:
  explicit TfrmStartUp(TComponent* owner) : TForm(owner) {}

  TImage* Picture() const;

 protected:
  void InitComponents() override;
};
