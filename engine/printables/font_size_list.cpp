/*
 * Refills a combo box with the report font sizes; a null box is left alone.
 */
#include "engine/printables/font_size_list.h"

#include <string>

#include "platform/controls/combo_box.h"
#include "platform/rtl/string_list.h"

void FillFontSizeList(TCustomComboBox* comboBox) {
  if (comboBox == nullptr) return;
  TStrings* items = comboBox->Items();
  items->Clear();
  for (Integer size : kReportFontSizes) items->Add(std::to_string(size));
}
