#include "base/geometry.h"

#include <gmock/gmock.h>

#include <numbers>
#include <random>

#include "base/convex_hull.h"

namespace base {
namespace {

using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, "") { return distance(arg, Vec2{x, y}) < 1e-9; }

TEST(Geometry, IntersectsLines) {
  EXPECT_THAT(*geradenschnitt({0, 0}, {4, 4}, {0, 3}, {6, 0}), IsAt(2, 2));
  EXPECT_THAT(*geradenschnitt({5, 0}, {5, 1}, {0, 3}, {6, 3}), IsAt(5, 3));
  EXPECT_FALSE(geradenschnitt({0, 0}, {2, 1}, {0, 3}, {4, 5}));
  EXPECT_FALSE(geradenschnitt({1, 0}, {1, 1}, {2, 0}, {2, 1}));
  EXPECT_THAT(*geradenschnitt({0, 0}, {1, 1000}, {50, 0}, {50, 1}), IsAt(50, 10000));
  EXPECT_EQ(geradenschnittganz({0, 0}, {1, 1000}, {50, 0}, {50, 1}), (Point{50, 50000}));
}

TEST(Geometry, Perpendiculars) {
  EXPECT_THAT(*lotfusspunkt({0, 0}, {4, 2}, {1, 3}), IsAt(2, 1));
  EXPECT_THAT(*lotfusspunkt({0, 0}, {1, 0}, {20000, 3}), IsAt(20000, 0));
  EXPECT_FALSE(lotfusspunkt({1, 1}, {1, 1}, {2, 3}));
  EXPECT_THAT(spiegelpunkt({0, 0}, {4, 2}, {1, 3}), IsAt(3, -1));
  EXPECT_THAT(lotgeradenpunkt({0, 0}, {4, 2}, {1, 3}), IsAt(102, -199));
  EXPECT_THAT(lotrichtungspunkt({7, 0}, {7, 2}, {1, 3}), IsAt(6, 3));
  EXPECT_THAT(lotgeradenpunkt({1, 1}, {1, 1}, {2, 3}), IsAt(-1000, -1000));
}

TEST(Geometry, SidesOfALine) {
  EXPECT_DOUBLE_EQ(abstandgeradeseite({0, 0}, {3, 4}, {0, 1}, {5, 0}), -4);
  EXPECT_TRUE(verschiedeneseiten({0, 0}, {1, 0}, {5, 0}, {5, 1}));
  EXPECT_FALSE(verschiedeneseiten({0, 0}, {90000, 0}, {5, 90000}, {5, 1}));
  EXPECT_THAT(punktspiegelnseite({0, 0}, {1, 0}, {0, 1}, {2, 0}, {3, 3}), IsAt(1, -3));
  EXPECT_THAT(punktspiegelnseite({0, 0}, {1, 0}, {0, -1}, {2, 0}, {3, 3}), IsAt(3, 3));
}

TEST(Geometry, TriangleCentres) {
  const Vec2 a{0, 0}, b{4, 0}, c{0, 3};
  EXPECT_THAT(inkreismittelpunkt(a, b, c), IsAt(1, 1));
  EXPECT_THAT(trilinearpunkt(a, b, c, 1 / 5.0, 1 / 3.0, 1 / 4.0), IsAt(4 / 3.0, 1));  // the centroid
  EXPECT_THAT(trilinearpunkt(a, b, c, -1, 1, 1), IsAt(6, 6));                         // an excentre
  EXPECT_THAT(trilinearpunkt(a, b, {8, 0}, 1, 1, 1), IsAt(0, 0));
}

TEST(Geometry, CircleOverAChord) {
  const double angle = std::numbers::pi / 4;
  EXPECT_THAT(fasskreismittelpunkt({0, -5}, {0, 0}, {2, 0}, angle, true).center, IsAt(1, -1));
  EXPECT_THAT(fasskreismittelpunkt({0, -5}, {2, 0}, {0, 0}, angle, false).center, IsAt(1, 1));
  EXPECT_THAT(fasskreismittelpunkt({9, 0}, {1, 1}, {1, 3}, angle, true).center, IsAt(2, 2));
}

TEST(ConvexHull, RunsClockwiseAndEndsWithThePivot) {
  TPointArray points{{3, 2}, {0, 2}, {3, 1}, {3, 3}, {3, 0}};
  EXPECT_TRUE(konvexehuelle(points));
  EXPECT_THAT(points, ElementsAre(Point{3, 3}, Point{0, 2}, Point{3, 0}));

  TPointArray three{{0, 0}, {1, 1}, {2, 2}}, two{{0, 0}, {1, 1}};
  EXPECT_TRUE(konvexehuelle(three));
  EXPECT_EQ(three.size(), 3u);
  EXPECT_FALSE(konvexehuelle(two));
}

TEST(ConvexHull, EnclosesCrowdedPointsWithoutStraightCorners) {
  std::mt19937 random(1);
  std::uniform_int_distribution coordinate(0, 5);
  for (int round = 0; round < 2000; ++round) {
    TPointArray points(4 + round % 12);
    for (Point& p : points) p = {coordinate(random), coordinate(random)};
    TPointArray hull = points;
    konvexehuelle(hull);
    for (std::size_t i = 0; i < hull.size(); ++i) {
      const Point from = hull[i], to = hull[(i + 1) % hull.size()], next = hull[(i + 2) % hull.size()];
      for (const Point p : points) ASSERT_GE(cross(to - from, p - from), 0);
      ASSERT_TRUE(hull.size() < 3 || cross(to - from, next - from) > 0);
    }
  }
}

TEST(Polygon, ContainsOnlyInnerPoints) {
  TPointArray notched{{0, 0}, {10, 0}, {10, 10}, {5, 4}, {0, 10}};
  for (int closed = 0; closed < 2; ++closed, notched.push_back(notched.front())) {
    EXPECT_TRUE(punktinpolygon(notched, {2, 4}));
    EXPECT_FALSE(punktinpolygon(notched, {5, 8}));
    EXPECT_FALSE(punktinpolygon(notched, {10, 5}));
  }
  EXPECT_FALSE(punktinpolygon({}, {0, 0}));
}

TEST(Segments, MeetWhenTheyTouchOrOverlap) {
  EXPECT_TRUE(streckenschnitt({0, 0}, {4, 4}, {0, 4}, {4, 0}));
  EXPECT_TRUE(streckenschnitt({0, 0}, {4, 4}, {9, 0}, {4, 4}));
  EXPECT_TRUE(streckenschnitt({0, 0}, {4, 4}, {3, 3}, {6, 6}));
  EXPECT_FALSE(streckenschnitt({0, 0}, {4, 4}, {5, 5}, {6, 6}));
  EXPECT_FALSE(streckenschnitt({0, 0}, {4, 4}, {0, 1}, {4, 5}));
  EXPECT_FALSE(streckenschnitt({0, 0}, {4, 4}, {4, 0}, {3, 2}));
}

}  // namespace
}  // namespace base
