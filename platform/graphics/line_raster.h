#pragma once
// Platform-internal: one-pixel lines as GDI draws them, without their end
// point, as runs of pixels; dash patterns count pixels along the line.
// Lines and shapes are clipped to what can be seen before they are
// rasterised, so the work follows the visible pixels whatever the extent.
#include <vector>

#include "platform/graphics/geometry.h"

namespace folian::graphics {

struct LineRun {
  Integer x = 0, y = 0, length = 0;
  bool horizontal = true;
  bool gap = false;  // a gap of the dash pattern
};

// Appends the pixels from `a` to `b` (b left out) that lie in `visible`.
// `dashes` alternates on and off lengths (empty: solid); `phase` is the
// position in the pattern, carried from one segment to the next over the
// whole segment, seen or not. Coordinates lie within +-2^28 (devices clamp
// theirs far below that).
void RasterizeLine(TPoint a, TPoint b, const std::vector<Integer>& dashes, Integer& phase, const TRect& visible,
                   std::vector<LineRun>& out);

// One row of a filled shape: pixels left..right (inclusive); empty when
// right < left.
struct RowSpan {
  Integer left = 0, right = -1;
  bool Empty() const { return right < left; }
};

// Rows of a filled shape from row `top` down, with the shape's rows just
// above and below them (empty where the shape ends there).
struct ShapeRows {
  Integer top = 0;
  std::vector<RowSpan> rows;
  RowSpan above, below;
};

// The rows of a rectangle with rounded corners (cornerWidth x cornerHeight
// ellipses; the whole box for an ellipse), GDI's way: inside the box,
// leaving out its right and bottom edge. Only the rows that cross
// `visible` are worked out; their spans are not cut to it.
ShapeRows RoundRectRows(const TRect& box, Integer cornerWidth, Integer cornerHeight, const TRect& visible);

// The inside of each row: the pixels whose row neighbours above and below
// are in the shape too. The rest of the row is the one-pixel outline.
std::vector<RowSpan> InsideRows(const ShapeRows& shape);

}  // namespace folian::graphics
