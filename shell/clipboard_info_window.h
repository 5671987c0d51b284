#pragma once
// The clipboard information window ("Copied to clipboard"), which shows the
// text a design window last copied: the clipboard memo lives in it.
#include "platform/controls/form.h"

class Tfrmtest : public TForm {
  FOLIAN_CLASS(Tfrmtest, TForm)

 public:
  explicit Tfrmtest(TComponent* owner);
  ~Tfrmtest() override;
};

// The long-lived window; null until the shell makes it, and again when it
// goes.
extern TForm* frmtest;
