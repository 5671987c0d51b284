#pragma once
// Platform-internal: one-pixel lines as GDI draws them, without their end
// point, as runs of pixels; dash patterns count pixels along the line.
#include <vector>

#include "platform/graphics/geometry.h"

namespace folian::graphics {

struct LineRun {
  Integer x = 0, y = 0, length = 0;
  bool horizontal = true;
  bool gap = false;  // a gap of the dash pattern
};

// Appends the pixels from `a` to `b` (b left out). `dashes` alternates on and
// off lengths (empty: solid); `phase` is the position in the pattern, carried
// from one segment to the next.
void RasterizeLine(TPoint a, TPoint b, const std::vector<Integer>& dashes, Integer& phase, std::vector<LineRun>& out);

// One row of a filled shape: pixels left..right (inclusive); empty when
// right < left.
struct RowSpan {
  Integer left = 0, right = -1;
  bool Empty() const { return right < left; }
};

// The rows of a rectangle with rounded corners (cornerWidth x cornerHeight
// ellipses; the whole box for an ellipse), GDI's way: inside the box,
// leaving out its right and bottom edge. Row i is box.Top + i.
std::vector<RowSpan> RoundRectRows(const TRect& box, Integer cornerWidth, Integer cornerHeight);

// The inside of each row: the pixels whose row neighbours above and below
// are in the shape too. The rest of the row is the one-pixel outline.
std::vector<RowSpan> InsideRows(const std::vector<RowSpan>& rows);

}  // namespace folian::graphics
