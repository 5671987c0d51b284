/*
 * Converts a sheet from tenths of a millimetre to device pixels, then takes the margins off to
 * find the printable area.
 */
#include "platform/printing/page_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

Integer TenthMMToPixels(Integer tenthMM, Integer pixelsPerInch) {
  // An inch is 254 tenths of a millimetre: 2100 at 300 pixels per inch is 2480.3, so 2480.
  return static_cast<Integer>(std::nearbyint(static_cast<double>(tenthMM) * pixelsPerInch / 254.0));
}

}  // namespace

TPageGeometry ComputePageGeometry(Integer widthTenthMM, Integer lengthTenthMM, Integer pixelsPerInchX,
                                  Integer pixelsPerInchY, const TPageMargins& margins) {
  TPageGeometry g;
  g.pixelsPerInchX = pixelsPerInchX;
  g.pixelsPerInchY = pixelsPerInchY;
  g.physicalWidth = TenthMMToPixels(widthTenthMM, pixelsPerInchX);
  g.physicalHeight = TenthMMToPixels(lengthTenthMM, pixelsPerInchY);
  g.offsetX = std::clamp(margins.left, 0, g.physicalWidth);
  g.offsetY = std::clamp(margins.top, 0, g.physicalHeight);
  // Margins that together exceed the sheet give 0, not a negative width.
  g.printableWidth = std::max(0, g.physicalWidth - g.offsetX - std::max(0, margins.right));
  g.printableHeight = std::max(0, g.physicalHeight - g.offsetY - std::max(0, margins.bottom));
  return g;
}
