#pragma once
// Platform-internal: menus on Qt. The Qt menus are made from the item tree
// when they open, so they always show the items as they are; a chosen entry
// runs its item's Click (found again by its place, so an item freed in the
// meantime is skipped).
class QMenuBar;
class TMainMenu;
class TPopupMenu;

#include "platform/graphics/geometry.h"

namespace folian::controls {

// Shows the popup menu at a screen point until the user chooses or closes.
void ExecPopupMenu(TPopupMenu& menu, TPoint screenPoint);

// Fills `bar` with the main menu's top items; their menus fill as they open.
void FillMenuBar(TMainMenu& menu, QMenuBar& bar);

}  // namespace folian::controls
