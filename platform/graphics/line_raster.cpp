#include "platform/graphics/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace folian::graphics {
namespace {

// A line as GDI steps along it: one pixel per step of the longer axis, the
// shorter axis moved where the error term says. The pixel of any step is
// worked out directly, so a clipped line starts where it comes into view.
struct LineSteps {
  TPoint a;
  long long dx, dy;
  Integer sx, sy;
  bool horizontal;
  long long steps;

  LineSteps(TPoint from, TPoint to)
      : a(from),
        dx(std::llabs(static_cast<long long>(to.X) - from.X)),
        dy(std::llabs(static_cast<long long>(to.Y) - from.Y)),
        sx(from.X < to.X ? 1 : -1),
        sy(from.Y < to.Y ? 1 : -1),
        horizontal(dx >= dy),
        steps(std::max(dx, dy)) {}

  // Steps along x and along y after `k` steps.
  long long StepsX(long long k) const { return horizontal ? k : (2 * dx * k + dy - 1) / (2 * dy); }
  long long StepsY(long long k) const { return horizontal ? (2 * dy * k + dx - 1) / (2 * dx) : k; }
  TPoint At(long long k) const {
    return {static_cast<Integer>(a.X + sx * StepsX(k)), static_cast<Integer>(a.Y + sy * StepsY(k))};
  }
  // The error term before step `k`.
  long long ErrorAt(long long k) const { return dx - dy - StepsX(k) * dy + StepsY(k) * dx; }
};

// The first k in [0, end) for which `reached(k)` holds, `reached` being
// false and then true along k; `end` when it never holds.
template <typename Reached>
long long FirstReached(long long end, Reached reached) {
  long long lo = 0, hi = end;
  while (lo < hi) {
    const long long mid = lo + (hi - lo) / 2;
    if (reached(mid))
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}

// The steps [first, last) whose coordinate `at(k)`, moving by `sign` per
// step or standing, lies in [low, high).
template <typename At>
std::pair<long long, long long> StepsWithin(long long steps, Integer sign, Integer low, Integer high, At at) {
  // Along the direction of travel the coordinate only grows.
  const long long from = sign > 0 ? low : 1LL - high, to = sign > 0 ? high : 1LL - low;
  auto progress = [&](long long k) { return sign * static_cast<long long>(at(k)); };
  return {FirstReached(steps, [&](long long k) { return progress(k) >= from; }),
          FirstReached(steps, [&](long long k) { return progress(k) >= to; })};
}

}  // namespace

void RasterizeLine(TPoint a, TPoint b, const std::vector<Integer>& dashes, Integer& phase, const TRect& visible,
                   std::vector<LineRun>& out) {
  const long long period = std::accumulate(dashes.begin(), dashes.end(), 0LL);
  auto isGap = [&](long long position) {
    if (period <= 0) return false;
    long long p = position % period;
    for (std::size_t i = 0; i < dashes.size(); ++i) {
      if (p < dashes[i]) return i % 2 == 1;
      p -= dashes[i];
    }
    return false;
  };
  const LineSteps line(a, b);
  const long long start = phase;
  phase = period > 0 ? static_cast<Integer>((start + line.steps) % period) : 0;
  const auto [xFirst, xLast] =
      StepsWithin(line.steps, line.sx, visible.Left, visible.Right, [&](long long k) { return line.At(k).X; });
  const auto [yFirst, yLast] =
      StepsWithin(line.steps, line.sy, visible.Top, visible.Bottom, [&](long long k) { return line.At(k).Y; });
  const long long first = std::max(xFirst, yFirst), last = std::min(xLast, yLast);
  if (first >= last) return;

  const TPoint from = line.At(first);
  Integer x = from.X, y = from.Y;
  long long err = line.ErrorAt(first);
  LineRun run;
  bool open = false;
  for (long long k = first; k < last; ++k) {
    const bool gap = isGap(start + k);
    const bool extends = open && run.gap == gap &&
                         (line.horizontal ? (y == run.y && x == (line.sx > 0 ? run.x + run.length : run.x - 1))
                                          : (x == run.x && y == (line.sy > 0 ? run.y + run.length : run.y - 1)));
    if (extends) {
      if (line.horizontal && line.sx < 0) run.x = x;
      if (!line.horizontal && line.sy < 0) run.y = y;
      ++run.length;
    } else {
      if (open) out.push_back(run);
      run = {x, y, 1, line.horizontal, gap};
      open = true;
    }
    const long long e2 = 2 * err;
    if (e2 > -line.dy) {
      err -= line.dy;
      x += line.sx;
    }
    if (e2 < line.dx) {
      err += line.dx;
      y += line.sy;
    }
  }
  if (open) out.push_back(run);
}

namespace {

// Row i of an ellipse filling a w x h box from (0, 0): a pixel is inside
// when its centre is.
RowSpan EllipseRow(Integer w, Integer h, Integer i) {
  const double rx = w / 2.0, ry = h / 2.0;
  const double dy = (i + 0.5 - ry) / ry;
  const double half = rx * std::sqrt(std::max(0.0, 1 - dy * dy));
  return {std::max<Integer>(0, static_cast<Integer>(std::ceil(rx - half - 0.5))),
          std::min<Integer>(w - 1, static_cast<Integer>(std::floor(rx + half - 0.5)))};
}

// Row i (from the top of `box`) of a rectangle with `ew` x `eh` corners.
RowSpan RoundRectRow(const TRect& box, Integer ew, Integer eh, Integer i) {
  const Integer h = box.Height();
  const Integer topRows = eh / 2, bottomRows = eh - eh / 2;
  Integer cornerRow = -1;
  if (i < topRows)
    cornerRow = i;
  else if (i >= h - bottomRows)
    cornerRow = i - (h - eh);
  if (cornerRow < 0) return {box.Left, box.Right - 1};
  const RowSpan c = EllipseRow(ew, eh, cornerRow);
  if (c.Empty()) return {};
  return {box.Left + c.left, box.Right - 1 - (ew - 1 - c.right)};
}

}  // namespace

ShapeRows RoundRectRows(const TRect& box, Integer cornerWidth, Integer cornerHeight, const TRect& visible) {
  ShapeRows shape;
  const Integer w = box.Width(), h = box.Height();
  if (w <= 0 || h <= 0) return shape;
  const Integer ew = std::clamp(cornerWidth, 0, w), eh = std::clamp(cornerHeight, 0, h);
  const auto first = static_cast<Integer>(std::clamp<long long>(static_cast<long long>(visible.Top) - box.Top, 0, h));
  const auto last =
      static_cast<Integer>(std::clamp<long long>(static_cast<long long>(visible.Bottom) - box.Top, first, h));
  shape.top = box.Top + first;
  shape.rows.reserve(static_cast<std::size_t>(last - first));
  for (Integer i = first; i < last; ++i) shape.rows.push_back(RoundRectRow(box, ew, eh, i));
  if (first > 0) shape.above = RoundRectRow(box, ew, eh, first - 1);
  if (last < h) shape.below = RoundRectRow(box, ew, eh, last);
  return shape;
}

std::vector<RowSpan> InsideRows(const ShapeRows& shape) {
  const std::vector<RowSpan>& rows = shape.rows;
  std::vector<RowSpan> inside(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const RowSpan& up = i == 0 ? shape.above : rows[i - 1];
    const RowSpan& down = i + 1 == rows.size() ? shape.below : rows[i + 1];
    if (rows[i].Empty() || up.Empty() || down.Empty()) continue;
    inside[i].left = std::max({rows[i].left + 1, up.left, down.left});
    inside[i].right = std::min({rows[i].right - 1, up.right, down.right});
  }
  return inside;
}

}  // namespace folian::graphics
