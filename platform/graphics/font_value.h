#pragma once
// What a font is, shared: every font with the same values holds the same
// shared value, so fonts compare and copy by identity, as the system's font
// resources are shared between equal fonts. A value lives while some font or
// holder keeps it.
#include <memory>
#include <string>

#include "platform/classes/properties.h"
#include "platform/classes/set.h"
#include "platform/graphics/color.h"
#include "platform/graphics/log_objects.h"

FOLIAN_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TSet<TFontStyle>;
FOLIAN_ENUM(TFontPitch, fpDefault, fpVariable, fpFixed);
using TFontCharset = Byte;

struct TFontValue {
  std::string name;
  Integer height = 0;  // pixels at the font's resolution; negative: the character height
  TFontStyles style;
  TColor color = 0;
  TFontCharset charset = 0;
  TFontPitch pitch = fpDefault;
  friend bool operator==(const TFontValue&, const TFontValue&) = default;
};

struct TSharedFontValue {
  TFontValue value;
  TLogFont logFont;  // as a device context selects it
};

using TFontIdentity = std::shared_ptr<const TSharedFontValue>;

// The shared value equal to `value` (made when no font has it yet).
TFontIdentity ShareFontValue(const TFontValue& value);
