/*
 * Titles the window and resets frmtest when the instance it names is destroyed.
 */
#include "shell/clipboard_info_window.h"

TForm* frmtest = nullptr;

Tfrmtest::Tfrmtest(TComponent* owner) : TForm(owner) {
  SetCaption("Copied to clipboard");
  SetHelpContext(1034);
}

Tfrmtest::~Tfrmtest() {
  if (frmtest == this) frmtest = nullptr;
}
