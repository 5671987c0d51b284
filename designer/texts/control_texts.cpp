/*
 * Every text comes from GetResText and goes straight to the control or menu item, whose pointer
 * must not be null. Captions and hints sit in neighbouring string-table entries.
 */
#include "designer/texts/control_texts.h"

#include "designer/texts/program_texts.h"
#include "platform/controls/control.h"
#include "platform/controls/menus.h"

void SetControlCaptionHint(TControl* control, int id) {
  SetControlCaption(control, id);
  SetControlHint(control, id + 1);
}

void SetControlCaption(TControl* control, int id) { control->SetCaption(GetResText(id)); }

void SetControlHint(TControl* control, int id) { control->SetHint(GetResText(id)); }

void SetMenuCaptionHint(TMenuItem* item, int id) {
  item->SetCaption(GetResText(id));
  item->SetHint(GetResText(id + 1));
}
