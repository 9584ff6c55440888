#include "topics/algebra/workbench/inequalities.h"

#include <gmock/gmock.h>

#include <cmath>

namespace topics::algebra {
namespace {

double area(const std::vector<ui::Vec2>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const ui::Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

TEST(Inequalities, PointsOnTheLineHoldOnlyWhenNotStrict) {
  const Inequality above{2, -1, true, true};
  EXPECT_TRUE(satisfies(above, {1, 1}));
  EXPECT_FALSE(satisfies(above, {1, 1}, true));
  EXPECT_TRUE(satisfies(above, {0, 0}, true));
  EXPECT_FALSE(satisfies(above, {1, 0}));
  const Inequality below{2, -1, false, true};
  EXPECT_TRUE(satisfies(below, {1, 0}, true));
  // An inactive inequality restricts nothing.
  EXPECT_TRUE(satisfiesAll({above, {0, 100, true, false}}, {0, 0}));
  EXPECT_FALSE(satisfiesAll({above, {0, 100, true, true}}, {0, 0}));
}

TEST(Inequalities, TheSolutionRegionIsTheCutOfTheBox) {
  // y ≤ x, y ≤ -x + 2 and y ≥ 0 bound the triangle (0|0), (2|0), (1|1) of area 1.
  const std::vector<Inequality> triangle{{1, 0, false, true}, {-1, 2, false, true}, {0, 0, true, true}};
  const std::vector<ui::Vec2> region = solutionRegion(triangle, {-10, -10}, {10, 10});
  EXPECT_EQ(region.size(), 3u);
  EXPECT_NEAR(area(region), 1, 1e-12);
  // Nothing chosen: the whole box; y ≥ 1 within a box of height 4 from -2: three quarters of it.
  EXPECT_NEAR(area(solutionRegion({}, {-2, -2}, {2, 2})), 16, 1e-12);
  EXPECT_NEAR(area(solutionRegion({{0, 1, true, true}}, {-2, -2}, {2, 2})), 4, 1e-12);
  // Parallel lines with nothing between them, and a region outside the box.
  EXPECT_TRUE(solutionRegion({{1, 1, false, true}, {1, 2, true, true}}, {-5, -5}, {5, 5}).empty());
  EXPECT_TRUE(solutionRegion({{0, 8, true, true}}, {-5, -5}, {5, 5}).empty());
}

TEST(Inequalities, TheRightSideKeepsTheSignOfN) {
  EXPECT_EQ(geradentext(2, -1), "2 x -1");
  EXPECT_EQ(geradentext(-3, 4), "-3 x + 4");
  EXPECT_EQ(geradentext(0, 0), "0 x + 0");
}

}  // namespace
}  // namespace topics::algebra
