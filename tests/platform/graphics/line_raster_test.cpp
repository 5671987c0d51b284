// Lines and filled rows are rasterised only where they can be seen: cut to
// the visible box they give exactly the pixels of the whole shape inside
// it, dashes keep their places, and the work follows the visible pixels
// however far the shape reaches.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/graphics/line_raster.h"

namespace folian::graphics {
namespace {

// Compares clipped rasterising with the same call left uncut: the parameterised tests run
// RasterizeLine or RoundRectRows once with kEverything and once with a small box, then match
// pixels, phases or rows. Lines are compared as sets of pixels, so how a line is split into runs
// does not matter, while PixelCount keeps the repeats that a set would merge. The plain tests with
// coordinates in the millions check counts worked out by hand instead of rasterising the whole
// shape.
constexpr Integer kFar = 1 << 22;  // as far as the devices let coordinates go
// Reaches sixteen times as far as kFar, so clipping to it cuts nothing off the shapes used here.
const TRect kEverything{-(1 << 26), -(1 << 26), 1 << 26, 1 << 26};

// Each pixel of the runs inside `box`, with whether it lies in a gap.
std::set<std::tuple<Integer, Integer, bool>> PixelsIn(const std::vector<LineRun>& runs, const TRect& box) {
  std::set<std::tuple<Integer, Integer, bool>> pixels;
  for (const LineRun& run : runs)
    for (Integer i = 0; i < run.length; ++i) {
      // A run starts at its left or top end whichever way the line was drawn, so i is only added:
      // x 3, y 5, length 4, horizontal gives (3,5) to (6,5).
      const TPoint p = run.horizontal ? TPoint{run.x + i, run.y} : TPoint{run.x, run.y + i};
      // The gap flag is part of the key, so equal sets also mean equal dashes, not just equal
      // positions.
      if (PtInRect(box, p)) pixels.insert({p.X, p.Y, run.gap});
    }
  return pixels;
}

long long PixelCount(const std::vector<LineRun>& runs) {
  long long count = 0;
  for (const LineRun& run : runs) count += run.length;
  return count;
}

struct LineCase {
  const char* name;
  TPoint a, b;
  std::vector<Integer> dashes;
  Integer phase;  // where the pattern stands at `a`
};

class ClippedLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ClippedLineTest, DrawsThePixelsOfTheWholeLineThatLieInTheBox) {
  const LineCase& c = GetParam();
  const TRect box{0, 0, 64, 48};
  std::vector<LineRun> whole, cut;
  // RasterizeLine reads the phase and writes the new one back, so each call needs its own copy.
  Integer wholePhase = c.phase, cutPhase = c.phase;
  RasterizeLine(c.a, c.b, c.dashes, wholePhase, kEverything, whole);
  RasterizeLine(c.a, c.b, c.dashes, cutPhase, box, cut);
  EXPECT_EQ(PixelsIn(cut, box), PixelsIn(whole, box));
  // The summed lengths count a repeated pixel twice and the set only once, so equal numbers mean
  // no repeats; with `box` in the next check they also mean no pixel outside it.
  EXPECT_EQ(PixelsIn(cut, kEverything).size(), static_cast<std::size_t>(PixelCount(cut)));  // nothing outside
  EXPECT_EQ(PixelsIn(cut, box).size(), static_cast<std::size_t>(PixelCount(cut)));
  // Holds even where nothing shows: at x = 70 PassingTheBoxBy is right of the last column, 63, yet
  // its phase must still advance.
  EXPECT_EQ(cutPhase, wholePhase);  // the next segment's dashes go on where the whole line's would
}

// The last case spans over four million columns when uncut, but PixelsIn filters by the box before
// it inserts, so its sets stay small. GoogleTest takes only letters, digits and underscores in the
// generated names.
INSTANTIATE_TEST_SUITE_P(
    LineRaster, ClippedLineTest,
    ::testing::Values(LineCase{"ShallowDownRightThroughTheBox", {-50, -7}, {130, 40}, {3, 3}, 0},
                      LineCase{"SteepUpLeftThroughTheBox", {90, 100}, {10, -60}, {18, 6}, 5},
                      LineCase{"DiagonalThroughACorner", {-20, -20}, {100, 100}, {9, 6, 3, 6}, 0},
                      LineCase{"HorizontalLeftwardAlongTheTopRow", {200, 0}, {-100, 0}, {3, 3}, 2},
                      LineCase{"VerticalUpAlongTheLastColumn", {63, 300}, {63, -300}, {1, 1}, 0},
                      LineCase{"PassingTheBoxBy", {70, -10}, {70, 60}, {3, 3}, 1},
                      LineCase{"EndingOnTheRightEdge", {-9, 20}, {64, 31}, {}, 0},
                      LineCase{"WhollyInside", {5, 5}, {40, 20}, {9, 3, 3, 3, 3, 3}, 4},
                      LineCase{"ASinglePoint", {10, 10}, {10, 10}, {3, 3}, 3},
                      LineCase{"FromFarAwayToInside", {-kFar, -kFar / 3}, {30, 20}, {3, 3}, 0}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(LineRasterTest, ALineBegunInsideItsPatternDrawsAsTheLineBegunThatMuchEarlier) {
  // The pattern repeats after 24 pixels. Phase 17 is the last pixel of the short dash (15 to 17),
  // while 1 and 5 fall in the long one.
  const std::vector<Integer> dashDot{9, 6, 3, 6};
  for (Integer phase : {1, 5, 17}) {
    SCOPED_TRACE(phase);
    std::vector<LineRun> late, early;
    Integer latePhase = phase, earlyPhase = 0;
    RasterizeLine({0, 3}, {40, 3}, dashDot, latePhase, kEverything, late);
    RasterizeLine({-phase, 3}, {40, 3}, dashDot, earlyPhase, kEverything, early);
    // Starts at x = 0 to leave out the lead-in that only the earlier line has.
    const TRect drawn{0, 0, 40, 10};
    EXPECT_EQ(PixelsIn(late, drawn), PixelsIn(early, drawn));
    EXPECT_EQ(latePhase, earlyPhase);
  }
}

TEST(LineRasterTest, AHugeDottedLineGivesOnlyThePixelsThatCanBeSeen) {
  const TRect page{0, 0, 200, 120};
  std::vector<LineRun> runs;
  Integer phase = 0;
  RasterizeLine({-kFar, -kFar}, {kFar, kFar}, {3, 3}, phase, page, runs);
  EXPECT_EQ(PixelCount(runs), 120);  // the diagonal's pixels on the page, dots and gaps
  EXPECT_EQ(PixelsIn(runs, page).size(), 120u);
  // The phase moves one unit a step, unseen steps included: 8388608 steps leave 2 after division
  // by 6.
  EXPECT_EQ(phase, (2 * kFar) % 6);
}

struct RowsCase {
  const char* name;
  TRect box;
  // Full widths and heights, not radii: 120 by 140 on a box of that size makes the whole shape an
  // ellipse.
  Integer cornerWidth, cornerHeight;
  TRect visible;
};

class VisibleRowsTest : public ::testing::TestWithParam<RowsCase> {};

// The rows of the visible part, and their insides, are those of the whole
// shape at the same places.
TEST_P(VisibleRowsTest, AreTheWholeShapesRowsAtTheirPlaces) {
  const RowsCase& c = GetParam();
  const ShapeRows whole = RoundRectRows(c.box, c.cornerWidth, c.cornerHeight, kEverything);
  const ShapeRows shown = RoundRectRows(c.box, c.cornerWidth, c.cornerHeight, c.visible);
  const std::vector<RowSpan> wholeInside = InsideRows(whole), shownInside = InsideRows(shown);
  ASSERT_EQ(whole.top, c.box.Top);
  // Bottom edges are exclusive. BelowTheBox gives first 60 and last 48, a negative count that is
  // raised to 0 rows.
  const Integer first = std::max(c.box.Top, c.visible.Top), last = std::min(c.box.Bottom, c.visible.Bottom);
  ASSERT_EQ(shown.rows.size(), static_cast<std::size_t>(std::max(0, last - first)));
  if (shown.rows.empty()) return;
  EXPECT_EQ(shown.top, first);
  for (std::size_t i = 0; i < shown.rows.size(); ++i) {
    SCOPED_TRACE(shown.top + static_cast<Integer>(i));
    // Turns a shown row into its index in the whole shape: with tops 0 and -40, shown row 0 is
    // whole row 40.
    const std::size_t at = static_cast<std::size_t>(shown.top - whole.top) + i;
    EXPECT_EQ(shown.rows[i].left, whole.rows[at].left);
    EXPECT_EQ(shown.rows[i].right, whole.rows[at].right);
    // The first and last shown rows must have the insides they have in the whole shape, so a cut
    // must not pass for the shape's own edge.
    EXPECT_EQ(shownInside[i].Empty(), wholeInside[at].Empty());
    if (!wholeInside[at].Empty()) {
      EXPECT_EQ(shownInside[i].left, wholeInside[at].left);
      EXPECT_EQ(shownInside[i].right, wholeInside[at].right);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    LineRaster, VisibleRowsTest,
    ::testing::Values(RowsCase{"EllipseCutAtTopAndBottom", {-30, -40, 90, 100}, 120, 140, {0, 0, 64, 48}},
                      RowsCase{"RoundedCornersCutAtTheTop", {10, -5, 60, 40}, 20, 16, {0, 0, 64, 48}},
                      RowsCase{"RoundedCornersCutAtTheBottom", {10, 20, 60, 70}, 20, 16, {0, 0, 64, 48}},
                      RowsCase{"WhollyVisible", {5, 5, 30, 20}, 8, 8, {0, 0, 64, 48}},
                      RowsCase{"BelowTheBox", {5, 60, 30, 90}, 8, 8, {0, 0, 64, 48}},
                      RowsCase{"ASingleVisibleRow", {0, -10, 40, 30}, 40, 40, {0, 9, 64, 10}}),
    [](const ::testing::TestParamInfo<RowsCase>& info) { return std::string(info.param.name); });

TEST(LineRasterTest, AnEllipseMillionsOfRowsTallGivesOnlyThePagesRows) {
  const TRect page{0, 0, 200, 120};
  const ShapeRows shown = RoundRectRows({-kFar, -kFar, kFar, kFar}, 2 * kFar, 2 * kFar, page);
  EXPECT_EQ(shown.top, 0);
  ASSERT_EQ(shown.rows.size(), 120u);
  // Only rows are cut, not their ends: near the ellipse's middle a span reaches far past both
  // sides of the page.
  for (const RowSpan& row : shown.rows) EXPECT_TRUE(row.left < 0 && row.right >= 200);  // the page lies inside
  for (const RowSpan& inside : InsideRows(shown)) EXPECT_FALSE(inside.Empty());
}

}  // namespace
}  // namespace folian::graphics
