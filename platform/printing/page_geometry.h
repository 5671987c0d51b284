#pragma once
// Where a sheet's printable area lies, in device pixels. Every answer about
// the page (GetDeviceCaps, the escapes, PageWidth/PageHeight) comes from one
// of these, so they cannot disagree.
#include "platform/rtl/types.h"

struct TPageMargins {
  Integer left = 0, top = 0, right = 0, bottom = 0;  // device pixels
};

struct TPageGeometry {
  Integer pixelsPerInchX = 0, pixelsPerInchY = 0;
  Integer physicalWidth = 0, physicalHeight = 0;    // the whole sheet
  Integer offsetX = 0, offsetY = 0;                 // printable area's corner on the sheet
  Integer printableWidth = 0, printableHeight = 0;  // the printable area
  bool operator==(const TPageGeometry&) const = default;
};

// A sheet of widthTenthMM × lengthTenthMM (as it lies, after orientation)
// at the given resolution, less the unprintable margins.
TPageGeometry ComputePageGeometry(Integer widthTenthMM, Integer lengthTenthMM, Integer pixelsPerInchX,
                                  Integer pixelsPerInchY, const TPageMargins& margins);
