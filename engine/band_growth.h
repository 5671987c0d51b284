#pragma once
// The band growth that stretching printables ask for while they print.
#include "engine/band.h"

// True when the band, grown by `extra` (0.1 mm), still fits its column.
template <typename Band = TQRCustomBand>
bool BandCanExpand(Band& band, Extended extra) {
  if constexpr (requires { band.CanExpand(extra); })
    return band.CanExpand(extra);
  else
    return false;
}

// Grows the band by `value`, breaking to a new column or page when it no
// longer fits: `newTop` is then the new top and `xShift` how far the column
// moved (0 without a break).
template <typename Band = TQRCustomBand>
bool ExpandBand(Band& band, Extended value, Extended& newTop, Extended& xShift) {
  if constexpr (requires { band.ExpandBand(value, newTop, xShift); }) {
    return band.ExpandBand(value, newTop, xShift);
  } else {
    xShift = 0;
    return false;
  }
}
