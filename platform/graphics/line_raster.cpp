/*
 * Turns lines and rounded boxes into lists of pixels, using only arithmetic and no drawing
 * surface. Lines come out as horizontal or vertical runs, split where the line steps sideways or
 * the dash pattern changes. Filled shapes come out as one span per row, from which InsideRows
 * takes away the outline.
 */
#include "platform/graphics/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace folian::graphics {

// Bresenham's method, with pixels joined into runs. From (0,0) to (3,1) it gives a run of 2 pixels
// at (0,0) and one of 1 at (2,1). Equal end points give nothing and leave the phase alone.
void RasterizeLine(TPoint a, TPoint b, const std::vector<Integer>& dashes, Integer& phase, std::vector<LineRun>& out) {
  const Integer period = std::accumulate(dashes.begin(), dashes.end(), 0);
  // Odd entries are gaps: with dashes {3, 1}, positions 0 to 2 are drawn and position 3 is not.
  auto isGap = [&](Integer position) {
    if (period <= 0) return false;
    Integer p = position % period;
    for (std::size_t i = 0; i < dashes.size(); ++i) {
      if (p < dashes[i]) return i % 2 == 1;
      p -= dashes[i];
    }
    return false;
  };
  // Widened before subtracting, since the difference of two far-apart Integers may not fit an
  // Integer.
  const long long dx = std::llabs(static_cast<long long>(b.X) - a.X);
  const long long dy = std::llabs(static_cast<long long>(b.Y) - a.Y);
  const Integer sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
  const bool horizontal = dx >= dy;
  long long err = dx - dy;
  Integer x = a.X, y = a.Y;
  LineRun run;
  bool open = false;
  while (x != b.X || y != b.Y) {
    bool gap = isGap(phase);
    phase = period > 0 ? (phase + 1) % period : 0;
    bool extends = open && run.gap == gap &&
                   (horizontal ? (y == run.y && x == (sx > 0 ? run.x + run.length : run.x - 1))
                               : (x == run.x && y == (sy > 0 ? run.y + run.length : run.y - 1)));
    if (extends) {
      // A run is stored from its lowest coordinate, so when the line goes left, or up in the next
      // case, the start moves along with each pixel.
      if (horizontal && sx < 0) run.x = x;
      if (!horizontal && sy < 0) run.y = y;
      ++run.length;
    } else {
      if (open) out.push_back(run);
      run = {x, y, 1, horizontal, gap};
      open = true;
    }
    long long e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    }
    if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
  if (open) out.push_back(run);
}

namespace {
// Rows of an ellipse filling a w x h box from (0, 0): a pixel is inside
// when its centre is.
std::vector<RowSpan> EllipseRows(Integer w, Integer h) {
  std::vector<RowSpan> rows(static_cast<std::size_t>(std::max(0, h)));
  const double rx = w / 2.0, ry = h / 2.0;
  for (Integer i = 0; i < h; ++i) {
    // Rows are measured at their centre, half a pixel down. In a 4 x 4 box, row 0 has dy = -0.75
    // and half = 1.32, which gives pixels 1 to 2; row 1 gives 0 to 3.
    const double dy = (i + 0.5 - ry) / ry;
    const double half = rx * std::sqrt(std::max(0.0, 1 - dy * dy));
    RowSpan& row = rows[static_cast<std::size_t>(i)];
    row.left = std::max<Integer>(0, static_cast<Integer>(std::ceil(rx - half - 0.5)));
    row.right = std::min<Integer>(w - 1, static_cast<Integer>(std::floor(rx + half - 0.5)));
  }
  return rows;
}
}  // namespace

std::vector<RowSpan> RoundRectRows(const TRect& box, Integer cornerWidth, Integer cornerHeight) {
  const Integer w = box.Width(), h = box.Height();
  if (w <= 0 || h <= 0) return {};
  const Integer ew = std::clamp(cornerWidth, 0, w), eh = std::clamp(cornerHeight, 0, h);
  std::vector<RowSpan> corner = EllipseRows(ew, eh);
  std::vector<RowSpan> rows(static_cast<std::size_t>(h));
  // With an odd corner height the extra row goes to the bottom: 5 splits into 2 and 3.
  const Integer topRows = eh / 2, bottomRows = eh - eh / 2;
  for (Integer i = 0; i < h; ++i) {
    RowSpan& row = rows[static_cast<std::size_t>(i)];
    const RowSpan* c = nullptr;
    if (i < topRows)
      c = &corner[static_cast<std::size_t>(i)];
    else if (i >= h - bottomRows)
      c = &corner[static_cast<std::size_t>(i - (h - eh))];
    if (c && !c->Empty()) {
      row.left = box.Left + c->left;
      row.right = box.Right - 1 - (ew - 1 - c->right);
    } else if (c) {
      row = RowSpan{};
    } else {
      row.left = box.Left;
      row.right = box.Right - 1;
    }
  }
  return rows;
}

std::vector<RowSpan> InsideRows(const std::vector<RowSpan>& rows) {
  std::vector<RowSpan> inside(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The first and last rows, and rows next to an empty one, keep the default empty span, so they
    // belong wholly to the outline.
    if (i == 0 || i + 1 == rows.size() || rows[i].Empty() || rows[i - 1].Empty() || rows[i + 1].Empty()) continue;
    inside[i].left = std::max({rows[i].left + 1, rows[i - 1].left, rows[i + 1].left});
    inside[i].right = std::min({rows[i].right - 1, rows[i - 1].right, rows[i + 1].right});
  }
  return inside;
}

}  // namespace folian::graphics
