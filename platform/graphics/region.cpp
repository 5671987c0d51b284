/*
 * Implements a region of device pixels as a thin layer over a Qt region held behind a private
 * pointer. Rectangles come in as left, top, right and bottom with the right and bottom edges
 * excluded, and are turned into Qt's origin-and-size form on entry and back again on exit. The
 * combining methods leave both operands unchanged and return a new region built through Wrap.
 */
#include "platform/graphics/region.h"

#include <QPolygon>

#include "platform/graphics/gdi_constants.h"
#include "platform/graphics/qt_region.h"

namespace {
TRegion Wrap(QRegion region) {
  TRegion result;
  QRegionOf(result) = std::move(region);
  return result;
}
// Corners are put in order first, so width and height are not negative: {30, 40, 10, 20} becomes x
// 10, y 20, size 20 by 20.
QRect ToQRect(const TRect& r) {
  TRect n = NormalizedRect(r);
  return QRect(n.Left, n.Top, n.Width(), n.Height());
}
}  // namespace

TRegion::TRegion() : impl_(std::make_unique<Impl>()) {}
TRegion::TRegion(const TRect& rect) : TRegion() { impl_->region = QRegion(ToQRect(rect)); }
TRegion::TRegion(const TRegion& other) : impl_(std::make_unique<Impl>(*other.impl_)) {}
// Declaring the copy operations leaves the class without moves, so a moved-from region is really
// copied and impl_ stays non-null.
TRegion& TRegion::operator=(const TRegion& other) {
  if (this != &other) *impl_ = *other.impl_;
  return *this;
}
TRegion::~TRegion() = default;

TRegion TRegion::FromRects(const std::vector<TRect>& rects) {
  QRegion region;
  for (const TRect& r : rects)
    if (!NormalizedRect(r).IsEmpty()) region += ToQRect(r);
  return Wrap(region);
}

TRegion TRegion::FromPolygon(const std::vector<TPoint>& points, bool winding) {
  QPolygon polygon;
  polygon.reserve(static_cast<int>(points.size()));
  for (const TPoint& p : points) polygon << QPoint(p.X, p.Y);
  return Wrap(QRegion(polygon, winding ? Qt::WindingFill : Qt::OddEvenFill));
}

bool TRegion::IsEmpty() const { return impl_->region.isEmpty(); }
TRect TRegion::Bounds() const {
  QRect b = impl_->region.boundingRect();
  if (b.isEmpty()) return {};
  return {b.left(), b.top(), b.left() + b.width(), b.top() + b.height()};
}
std::vector<TRect> TRegion::Rects() const {
  std::vector<TRect> rects;
  // QRect::right() is the last pixel inside, so the excluded edge is left plus width: 10 plus 20
  // gives 30, where right() gives 29.
  for (const QRect& r : impl_->region) rects.push_back({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
  return rects;
}
bool TRegion::Contains(const TPoint& p) const { return impl_->region.contains(QPoint(p.X, p.Y)); }

TRegion TRegion::Intersected(const TRegion& o) const { return Wrap(impl_->region.intersected(o.impl_->region)); }
TRegion TRegion::United(const TRegion& o) const { return Wrap(impl_->region.united(o.impl_->region)); }
TRegion TRegion::Subtracted(const TRegion& o) const { return Wrap(impl_->region.subtracted(o.impl_->region)); }
TRegion TRegion::Xored(const TRegion& o) const { return Wrap(impl_->region.xored(o.impl_->region)); }
TRegion TRegion::Translated(Integer dx, Integer dy) const { return Wrap(impl_->region.translated(dx, dy)); }

TRegion TRegion::Combined(const TRegion& other, Integer mode) const {
  switch (mode) {
    case RGN_AND: return Intersected(other);
    case RGN_OR: return United(other);
    case RGN_XOR: return Xored(other);
    case RGN_DIFF: return Subtracted(other);
    // RGN_COPY lands here, as does an unknown mode.
    default: return other;
  }
}

Integer TRegion::Kind() const {
  // Tested first, since a count of zero would otherwise be reported as complex.
  if (impl_->region.isEmpty()) return NULLREGION;
  return impl_->region.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
