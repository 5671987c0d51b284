#pragma once
// The colours and styles the design view paints with, chosen once at start-up
// from the screen's colour count: a light scheme on true-colour screens and
// a plainer one where at most 256 colours can be shown.
#include <string>

#include "platform/graphics/color.h"
#include "platform/graphics/pen_brush.h"
#include "platform/rtl/types.h"

struct TQRDesignColors {
  TPenStyle RulerMinorStyle = psSolid;
  TPenStyle RulerMajorStyle = psSolid;
  TColor RulerMinorColor = 0;
  TColor RulerMajorColor = 0;
  std::string CaptionFontName;
  TColor CaptionFontColor = 0;
  Integer CaptionFontSize = 0;
  TPenStyle MarginStyle = psSolid;
  TColor MarginColor = 0;
  TPenStyle BandOutlineStyle = psSolid;
  TColor BandOutlineColor = 0;
};

const TQRDesignColors& DesignColors();
// The low scheme when the screen's NUMCOLORS lies in 0..256, else the high one.
void ChooseDesignColors();
void UseHighColorDesignColors();
void UseLowColorDesignColors();
