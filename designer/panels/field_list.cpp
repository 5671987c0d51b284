/*
 * Translates between a dataset with its field name and the "Path.Field" text of a drop-down,
 * reaching the design window through the control's owner.
 */
#include "designer/panels/field_list.h"

#include "designer/base/design_form.h"
#include "designer/widgets/drop_down.h"

namespace {

TCustomFolDesignForm* DesignWindowOf(const TComponent& control) {
  return ObjectAs<TCustomFolDesignForm>(control.Owner());
}

}  // namespace

void ReadFieldList(TDropDown& list, const TComponent& control, TDataSet* dataSet, const std::string& field) {
  TCustomFolDesignForm* window = DesignWindowOf(control);
  if (window == nullptr) return;
  window->GetDataSetList(*list.Items());
  if (dataSet == nullptr) return;
  const std::string entry = GetDataSetPath(window, dataSet) + "." + field;
  // A field missing from the list gives index -1 while its text is still shown; ChosenField then
  // returns false, so the unlisted entry is not taken as a choice.
  list.SetItemIndex(list.Items()->IndexOf(entry));
  list.SetText(entry);
  list.Invalidate();
}

bool ChosenField(const TDropDown& list, const TComponent& control, TDataSet*& dataSet, std::string& field) {
  TCustomFolDesignForm* window = DesignWindowOf(control);
  if (window == nullptr || list.ItemIndex() < 0) return false;
  FindDataSetByPath(window, list.GetText(), dataSet, field);
  return true;
}
