#pragma once
// Help requests of the shell's windows. The request is recorded with the
// application; while the help file is not installed, the first request of
// a run says so in a message box and later ones are silent.
#include "platform/controls/control_types.h"

void ShowHelpContext(THelpContext context);
// The help file's contents (HELP_FINDER).
void ShowHelpContents();
