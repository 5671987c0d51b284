#pragma once
// The debug text window: one memo that nothing shows.
#include "platform/controls/form.h"

class TMemo;

class TfrmDebug : public TForm {
  FOLIAN_CLASS(TfrmDebug, TForm)

 public:
  explicit TfrmDebug(TComponent* owner) : TForm(owner) {}
  ~TfrmDebug() override;
  TMemo* M() const;

 protected:
  void InitComponents() override;
};

extern TfrmDebug* frmDebug;
