#include "designer/widgets/layout_setups.h"

#include "platform/controls/buttons.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"

void SortedDropDownList(TComboBox& box) {
  box.SetStyle(csDropDownList);
  box.SetSorted(true);
}

void SortedListBox(TListBox& list) { list.SetSorted(true); }

void OkButton(TButton& button) { button.SetModalResult(mrOk); }

void DisabledButton(TButton& button) { button.SetEnabled(false); }
