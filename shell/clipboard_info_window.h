#pragma once
// The clipboard information window ("Copied to clipboard"), which shows the
// text a design window last copied: the clipboard memo lives in it.
#include "platform/controls/form.h"

// The long-lived window; null until the shell makes it.
extern TForm* frmtest;
