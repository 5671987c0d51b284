#pragma once
// Putting string-table texts on controls and menu items by number:
// caption N, hint N + 1.
class TControl;
class TMenuItem;

// Caption := text `id`, hint := text `id` + 1 (empty texts blank both).
void SetControlCaptionHint(TControl* control, int id);
void SetControlCaption(TControl* control, int id);
void SetControlHint(TControl* control, int id);
// The menu item's caption := text `id`, its hint := text `id` + 1.
void SetMenuCaptionHint(TMenuItem* item, int id);
