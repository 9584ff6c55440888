#include "topics/collections/coding/oblique_drawing.h"

#include <gmock/gmock.h>

#include <cmath>

namespace topics::collections {
namespace {

TEST(ObliqueDrawing, HalvedDepthTurnsTheCircleIntoItsCavalierEllipse) {
  const ObliqueSolid solid{.cx = 400, .cy = 300, .r = 100, .h = 200, .n = 4};
  const std::vector<AuxiliaryPoint> points = auxiliaryPoints(solid);
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points.front().x, 300);
  EXPECT_EQ(points.back().x, 500);
  EXPECT_EQ(points.front().ellipseBack(), (ui::Point{300, 300}));  // the ends of the diameter stay on the base line
  EXPECT_EQ(points[2].circleTop(), (ui::Point{400, 200}));
  EXPECT_EQ(points[2].halfTop(), (ui::Point{400, 250}));
  // The top of the circle moves half its distance back at 45°: 50 / √2 = 35.36 pixels right and up.
  EXPECT_EQ(points[2].ellipseBack(), (ui::Point{435, 265}));
  const auto [back, front] = baseEllipse(solid);
  ASSERT_EQ(back.size(), 101u);
  for (const ui::Vec2 point : back) {
    // Undoing the projection gives back a point of the circle: x = X - (y0 - Y), depth 2 (y0 - Y) √2.
    const double depth = (solid.cy - point.y) * 2 * std::sqrt(2.0);
    const double x = point.x - (solid.cy - point.y);
    EXPECT_NEAR(std::hypot(x - solid.cx, depth), solid.r, 1e-9);
  }
}

TEST(ObliqueDrawing, SideLinesTouchTheEllipseOrFailForALowCone) {
  const ObliqueSolid cylinder{.cx = 400, .cy = 300, .r = 100, .h = 200, .n = 16};
  const auto ends = sideLinePoints(cylinder);
  ASSERT_TRUE(ends);
  // The drawn ellipse reaches beyond the ends of the diameter on both sides.
  EXPECT_LT(ends->first.x, 300);
  EXPECT_GT(ends->second.x, 500);
  EXPECT_NEAR(ends->first.x + ends->second.x, 800, 1e-9);  // symmetric about the centre
  ObliqueSolid cone = cylinder;
  cone.cone = true;
  const auto tangents = sideLinePoints(cone);
  ASSERT_TRUE(tangents);
  EXPECT_LT(tangents->first.x, 400);
  EXPECT_GT(tangents->second.x, 400);
  cone.h = 10;  // the apex lies inside the drawn ellipse
  EXPECT_FALSE(sideLinePoints(cone));
}

}  // namespace
}  // namespace topics::collections
