#pragma once
// The font sizes the editor panels offer.
#include <array>

#include "platform/rtl/types.h"

class TDropDown;

inline constexpr std::array<Integer, 16> FontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Replaces the drop-down's items by the sizes, as decimal text, in order.
void FillFontSizes(TDropDown* dropDown);
