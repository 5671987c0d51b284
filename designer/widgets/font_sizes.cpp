#include "designer/widgets/font_sizes.h"

#include <string>

#include "designer/widgets/drop_down.h"

void FillFontSizes(TDropDown* dropDown) {
  TStrings* items = dropDown->Items();
  items->Clear();
  for (Integer size : FontSizes) items->Add(std::to_string(size));
}
