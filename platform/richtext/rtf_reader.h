#pragma once
// Reads rich text (RTF) into the formatting model. The input is untrusted:
// nesting, the number of groups and the amount of text are bounded, nothing
// malformed throws or hangs, and whatever text could be read is kept.
#include <cstddef>
#include <string_view>

#include "platform/richtext/rich_text_format.h"

struct TRtfReadLimits {
  int MaxDepth = 128;                       // deeper groups are skipped whole
  std::size_t MaxGroups = 1'000'000;        // reading stops after this many groups
  std::size_t MaxTextUnits = 16u << 20;     // UTF-16 units of text kept at most
};

// True when the bytes start (after blanks) with "{\rtf".
bool IsRichText(std::string_view bytes);

// `plain` is the format \plain returns to and text without formatting gets;
// the font table's \deff font replaces its name.
TRichTextContent ReadRichText(std::string_view bytes, const TRichTextCharFormat& plain,
                              const TRtfReadLimits& limits = {});
