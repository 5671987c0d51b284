/*
 * Keeps one shared set of design-view colours and replaces it whole when a scheme is chosen. The
 * set is built on first use, so DesignColors works before ChooseDesignColors has run, and a
 * reference taken earlier shows the new values after a switch.
 */
#include "engine/model/design_colors.h"

#include "platform/graphics/screen_metrics.h"

namespace {

constexpr Integer kCaptionFontSize = 6;
constexpr const char* kCaptionFontName = "Small Fonts";
constexpr int kMostLowColors = 256;

TQRDesignColors HighColorScheme() {
  return {psSolid, psSolid, 0xF9F9F9, 0xF0F0F0, kCaptionFontName, 0x707070, kCaptionFontSize,
          psDot,   0xFF8080, psDot,   0x606060};
}

TQRDesignColors LowColorScheme() {
  return {psDot,  psSolid, 0xC0C0C0, 0xC0C0C0, kCaptionFontName, 0xC0C0C0, kCaptionFontSize,
          psDash, 0x808080, psSolid, 0x808080};
}

// Until start-up chooses, the scheme of a true-colour screen.
TQRDesignColors& Colors() {
  static TQRDesignColors colors = HighColorScheme();
  return colors;
}

}  // namespace

const TQRDesignColors& DesignColors() { return Colors(); }
void UseHighColorDesignColors() { Colors() = HighColorScheme(); }
void UseLowColorDesignColors() { Colors() = LowColorScheme(); }

void ChooseDesignColors() {
  const int numColors = ScreenNumColors();
  // A negative count takes the high scheme: -1 and 257 go high, 0 and 256 go low.
  if (numColors >= 0 && numColors <= kMostLowColors)
    UseLowColorDesignColors();
  else
    UseHighColorDesignColors();
}
