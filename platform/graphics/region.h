#pragma once
// A clipping region in device pixels: a union of rectangles.
#include <memory>
#include <vector>

#include "platform/graphics/geometry.h"

class TRegion {
 public:
  TRegion();
  explicit TRegion(const TRect& rect);
  static TRegion FromRects(const std::vector<TRect>& rects);
  // The pixels inside the polygon, by the alternate (even-odd) or winding
  // rule, that lie within `within` (the device: nothing beyond it draws).
  static TRegion FromPolygon(const std::vector<TPoint>& points, bool winding, const TRect& within);
  TRegion(const TRegion& other);
  TRegion& operator=(const TRegion& other);
  ~TRegion();

  bool IsEmpty() const;
  TRect Bounds() const;
  std::vector<TRect> Rects() const;
  bool Contains(const TPoint& p) const;

  TRegion Intersected(const TRegion& other) const;
  TRegion United(const TRegion& other) const;
  TRegion Subtracted(const TRegion& other) const;
  TRegion Xored(const TRegion& other) const;
  TRegion Translated(Integer dx, Integer dy) const;
  // Combines with one of RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY.
  TRegion Combined(const TRegion& other, Integer mode) const;

  // NULLREGION, SIMPLEREGION or COMPLEXREGION.
  Integer Kind() const;

  struct Impl;
  const Impl& impl() const { return *impl_; }
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};
