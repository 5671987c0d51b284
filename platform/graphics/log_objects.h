#pragma once
// The values of the device context's drawing objects: pen, brush and font as
// they are selected into a device context and stored in metafiles.
#include <memory>
#include <string>

#include "platform/graphics/gdi_constants.h"

class TPixelImage;

struct TLogPen {
  Cardinal style = PS_SOLID;  // PS_* style with end-cap, join and type bits
  Integer width = 0;          // logical units; 0 is one device pixel
  COLORREF color = 0;
  friend bool operator==(const TLogPen&, const TLogPen&) = default;
};

struct TLogBrush {
  Cardinal style = BS_SOLID;
  COLORREF color = 0xFFFFFF;
  Cardinal hatch = 0;  // HS_* for BS_HATCHED
  // The tile of a pattern brush (BS_PATTERN, BS_DIBPATTERN...).
  std::shared_ptr<const TPixelImage> pattern;
  friend bool operator==(const TLogBrush&, const TLogBrush&) = default;
};

struct TLogFont {
  Integer height = 0;  // < 0: character height, > 0: cell height, 0: the default size
  Integer width = 0;
  Integer escapement = 0;  // tenths of a degree, counter-clockwise
  Integer orientation = 0;
  Integer weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  Byte charSet = DEFAULT_CHARSET;
  Byte outPrecision = 0;
  Byte clipPrecision = 0;
  Byte quality = DEFAULT_QUALITY;
  Byte pitchAndFamily = DEFAULT_PITCH;
  std::string faceName;  // UTF-8
  friend bool operator==(const TLogFont&, const TLogFont&) = default;
};

struct TTextMetric {
  Integer tmHeight = 0;
  Integer tmAscent = 0;
  Integer tmDescent = 0;
  Integer tmInternalLeading = 0;
  Integer tmExternalLeading = 0;
  Integer tmAveCharWidth = 0;
  Integer tmMaxCharWidth = 0;
  Integer tmWeight = 0;
  bool tmItalic = false;
  bool tmUnderlined = false;
  bool tmStruckOut = false;
  Byte tmPitchAndFamily = 0;
  Byte tmCharSet = 0;
};
