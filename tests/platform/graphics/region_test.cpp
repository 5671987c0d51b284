#include "platform/graphics/region.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace folian::test {
namespace {

struct PolygonCase {
  const char* name;
  std::vector<TPoint> points;
  bool winding;
};

class RegionPolygonTest : public ::testing::TestWithParam<PolygonCase> {};

Integer AreaOf(const TRegion& region) {
  Integer area = 0;
  for (const TRect& r : region.Rects()) area += r.Width() * r.Height();
  return area;
}

// Within its window a polygon's region is the one it would have uncut, up
// to the odd pixel along an edge whose far corner the cut rounded to a whole
// pixel: the part beyond is cut off before the region is made.
TEST_P(RegionPolygonTest, TheWindowCutsNothingThatShowsInsideIt) {
  const PolygonCase& c = GetParam();
  const TRect window{20, 10, 120, 90};
  const TRegion wide = TRegion::FromPolygon(c.points, c.winding, TRect{-8000, -8000, 8000, 8000});
  const TRegion cut = TRegion::FromPolygon(c.points, c.winding, window);
  const TRegion seen = wide.Intersected(TRegion(window));
  const Integer differing = AreaOf(cut.Intersected(TRegion(window)).Xored(seen));
  EXPECT_LE(differing, (window.Width() + window.Height()) / 10);
  EXPECT_FALSE(seen.IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RegionPolygonTest,
    ::testing::Values(PolygonCase{"TriangleAcrossTheWindow", {{3, 1}, {6007, 811}, {1213, 4001}}, false},
                      PolygonCase{"StarByWinding", {{70, -3000}, {3110, 5150}, {-4040, 30}, {5180, 30}, {-3030, 5150}}, true},
                      PolygonCase{"StarByAlternate", {{70, -3000}, {3110, 5150}, {-4040, 30}, {5180, 30}, {-3030, 5150}}, false}),
    [](const ::testing::TestParamInfo<PolygonCase>& info) { return std::string(info.param.name); });

// Millions of pixels across, the polygon still gives its visible part
// (the region code alone gives up on it and loses memory).
TEST(RegionPolygon, APolygonFarBeyondTheDeviceGivesItsVisiblePart) {
  const std::vector<TPoint> huge = {{-4194304, -4194304}, {4194304, -1398101}, {2097152, 4194304}};
  const TRegion region = TRegion::FromPolygon(huge, false, TRect{0, 0, 200, 100});
  EXPECT_TRUE(region.Contains({100, 50}));
  const TRect bounds = region.Bounds();
  EXPECT_GE(bounds.Left, -4096);
  EXPECT_LE(bounds.Right, 4296);
}

}  // namespace
}  // namespace folian::test
