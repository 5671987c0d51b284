/*
 * Offers the fixed sizes as items and reads a size back from free text.
 */
#include "designer/widgets/font_sizes.h"

#include <algorithm>
#include <limits>
#include <string>

#include "designer/widgets/drop_down.h"

void FillFontSizes(TDropDown* dropDown) {
  TStrings* items = dropDown->Items();
  items->Clear();
  for (Integer size : FontSizes) items->Add(std::to_string(size));
}

Integer LeadingFontSize(std::string_view text) {
  constexpr Int64 kLargest = std::numeric_limits<Integer>::max();
  size_t i = text.find_first_not_of(' ');
  Int64 size = 0;
  // An empty or all-blank text gives npos, so the loop is skipped. Capping at each digit keeps the
  // next multiplication within Int64.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    size = std::min(size * 10 + (text[i] - '0'), kLargest);
  return static_cast<Integer>(size);
}
