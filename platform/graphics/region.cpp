#include "platform/graphics/region.h"

#include <QPolygon>

#include <algorithm>

#include "platform/graphics/gdi_constants.h"
#include "platform/graphics/qt_region.h"

namespace {
TRegion Wrap(QRegion region) {
  TRegion result;
  QRegionOf(result) = std::move(region);
  return result;
}
QRect ToQRect(const TRect& r) {
  TRect n = NormalizedRect(r);
  return QRect(n.Left, n.Top, n.Width(), n.Height());
}

// One pass of the polygon clip against the half-plane `inside` of one
// edge; `cross` gives where a segment crosses that edge.
template <typename Inside, typename Cross>
std::vector<QPointF> ClipEdge(const std::vector<QPointF>& points, Inside inside, Cross cross) {
  std::vector<QPointF> out;
  out.reserve(points.size() + 4);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const QPointF& a = points[i];
    const QPointF& b = points[(i + 1) % points.size()];
    if (inside(a)) out.push_back(a);
    if (inside(a) != inside(b)) out.push_back(cross(a, b));
  }
  return out;
}

// The polygon cut to a rectangle, edge by edge. Cutting by a convex window
// keeps the winding number of every point inside it, so both fill rules
// give the same pixels there. The region code fails (and leaks) on
// polygons tens of thousands of pixels across.
QPolygon ClippedPolygon(const std::vector<TPoint>& points, const QRectF& window) {
  std::vector<QPointF> p(points.size());
  std::transform(points.begin(), points.end(), p.begin(), [](const TPoint& t) { return QPointF(t.X, t.Y); });
  const auto atX = [](double x) {
    return [x](const QPointF& a, const QPointF& b) { return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x())); };
  };
  const auto atY = [](double y) {
    return [y](const QPointF& a, const QPointF& b) { return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y); };
  };
  p = ClipEdge(p, [&](const QPointF& q) { return q.x() >= window.left(); }, atX(window.left()));
  if (!p.empty()) p = ClipEdge(p, [&](const QPointF& q) { return q.x() <= window.right(); }, atX(window.right()));
  if (!p.empty()) p = ClipEdge(p, [&](const QPointF& q) { return q.y() >= window.top(); }, atY(window.top()));
  if (!p.empty()) p = ClipEdge(p, [&](const QPointF& q) { return q.y() <= window.bottom(); }, atY(window.bottom()));
  QPolygon polygon;
  polygon.reserve(static_cast<int>(p.size()));
  for (const QPointF& q : p) polygon << q.toPoint();
  return polygon;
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

TRegion TRegion::FromPolygon(const std::vector<TPoint>& points, bool winding, const TRect& within) {
  // Cut well beyond the window: where the cut rounds a corner to a whole
  // pixel, the edges that move are far away, and inside the window they
  // move by less than half a pixel.
  constexpr int kMargin = 2048;
  const TRect w = NormalizedRect(within);
  const QRectF window(w.Left - kMargin, w.Top - kMargin, w.Width() + 2 * kMargin, w.Height() + 2 * kMargin);
  const QPolygon polygon = ClippedPolygon(points, window);
  if (polygon.size() < 3) return TRegion();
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
