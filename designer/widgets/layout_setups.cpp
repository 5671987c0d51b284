/*
 * Small setters that LayoutClass runs on a control already placed but not yet captioned.
 * SortedDropDownList builds on DropDownList, so a change there reaches both.
 */
#include "designer/widgets/layout_setups.h"

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"

void DropDownList(TComboBox& box) { box.SetStyle(csDropDownList); }

void SortedDropDownList(TComboBox& box) {
  DropDownList(box);
  box.SetSorted(true);
}

void SortedListBox(TListBox& list) { list.SetSorted(true); }

void MultiSelectList(TListBox& list) { list.SetMultiSelect(true); }

void OkButton(TButton& button) { button.SetModalResult(mrOk); }

void DisabledButton(TButton& button) { button.SetEnabled(false); }
