#pragma once
// The designer settings every subsystem reads. Their names are the value
// names the shell's settings code loads and saves; they keep these defaults
// until it does.
#include <string>

#include "platform/rtl/types.h"

// Grid steps in pixels for snapping a dragged selection (10 and 10).
extern Integer GridX;
extern Integer GridY;
// Snap dragged controls to the grid.
extern bool GridOn;
// Every band gets a band-name tag.
extern bool ShowBandNames;
// The main window slides away above the screen while a report is designed.
extern bool AutoHide;
// A dragged control may not leave its parent.
extern bool KeepInParent;
// Name of the character set given to the font of every new report
// ("DEFAULT_CHARSET").
extern std::string DefCharSet;
