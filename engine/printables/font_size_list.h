#pragma once
// The font sizes offered for a report's font.
#include <array>

#include "platform/rtl/types.h"

class TCustomComboBox;

inline constexpr std::array<Integer, 16> kReportFontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Replaces the combo box's items by the sizes, as decimal text, in order.
void FillFontSizeList(TCustomComboBox* comboBox);
