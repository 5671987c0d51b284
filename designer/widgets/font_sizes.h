#pragma once
// The font sizes the editor panels offer.
#include <array>
#include <string_view>

#include "platform/rtl/types.h"

class TDropDown;

inline constexpr std::array<Integer, 16> FontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// Replaces the drop-down's items by the sizes, as decimal text, in order.
void FillFontSizes(TDropDown* dropDown);

// The whole number at the start of a font-size text, blanks before it
// skipped: "12pt" gives 12, a text without leading digits 0. Never refused;
// numbers beyond the Integer range stop at its largest value.
Integer LeadingFontSize(std::string_view text);
