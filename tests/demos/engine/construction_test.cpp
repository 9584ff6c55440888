#include "demos/engine/construction.h"

#include <gmock/gmock.h>

namespace demos {
namespace {

MATCHER_P2(IsAt, x, y, "") { return distance(arg, Vec2{x, y}) < 1e-9; }
using testing::ElementsAre;
using testing::Optional;

TEST(Construction, CutsLinesAndCircles) {
  EXPECT_THAT(intersect(Line{{0, 0}, {2, 2}}, Line{{3, 0}, {3, 1}}), Optional(IsAt(3, 3)));
  EXPECT_FALSE(intersect(Line{{0, 0}, {1, 3}}, Line{{5, 0}, {5.1, 0.3}}));
  EXPECT_FALSE(intersect(Line{{1, 1}, {1, 1}}, Line{{0, 0}, {1, 0}}));

  const Circle five{{0, 0}, 5};
  EXPECT_THAT(intersect(Line{{9, 3}, {8, 3}}, five), Optional(ElementsAre(IsAt(4, 3), IsAt(-4, 3))));
  EXPECT_THAT(intersect(Line{{0, 5}, {1, 5}}, five), Optional(ElementsAre(IsAt(0, 5), IsAt(0, 5))));
  EXPECT_FALSE(intersect(Line{{0, 6}, {1, 6}}, five));
  EXPECT_THAT(intersect(five, Circle{{8, 0}, 5}), Optional(ElementsAre(IsAt(4, -3), IsAt(4, 3))));
  EXPECT_FALSE(intersect(five, five));
  EXPECT_FALSE(intersect(five, Circle{{1, 0}, 2}));
  EXPECT_THAT(tangentPoints(five, {6.25, 0}), Optional(ElementsAre(IsAt(4, -3), IsAt(4, 3))));
  EXPECT_FALSE(tangentPoints(five, {1, 1}));
}

TEST(Construction, InvertsAtACircle) {
  const Circle mirror{{0, 0}, 2};
  EXPECT_THAT(inverted({4, 0}, mirror), Optional(IsAt(1, 0)));
  EXPECT_FALSE(inverted({0, 0}, mirror));
  // The circle over [2, 4] on the axis goes to the one over [1, 2]; the inside of the mirror turns outside.
  const auto image = invertedCircle({{3, 0}, 1}, mirror);
  ASSERT_TRUE(image);
  EXPECT_THAT(image->center, IsAt(1.5, 0));
  EXPECT_DOUBLE_EQ(image->radius, 0.5);
  const auto outside = invertedCircle({{0, 0}, 1}, mirror);
  ASSERT_TRUE(outside);
  EXPECT_THAT(outside->center, IsAt(0, 0));
  EXPECT_DOUBLE_EQ(outside->radius, 4);
  EXPECT_FALSE(invertedCircle({{1, 0}, 1}, mirror));  // through the centre: a straight line
}

TEST(Construction, MeasuresTriangles) {
  const auto [outer, inner] = dreieckskreise({0, 0}, {4, 0}, {0, 3});
  EXPECT_THAT(outer->center, IsAt(2, 1.5));
  EXPECT_DOUBLE_EQ(outer->radius, 2.5);
  EXPECT_THAT(inner->center, IsAt(1, 1));
  EXPECT_DOUBLE_EQ(inner->radius, 1);
  EXPECT_FALSE(dreieckskreise({0, 0}, {1, 1}, {3, 3}).circumcircle);
  EXPECT_FALSE(dreieckskreise({0, 0}, {0, 0}, {3, 3}).incircle);
  EXPECT_DOUBLE_EQ(dreieckswinkel(3, 4, 5).gamma, kPi / 2);
  EXPECT_EQ(dreieckswinkel(1, 1, 2).gamma, 0);
}

TEST(Construction, TurnsCounterClockwiseOnTheScreen) {
  EXPECT_THAT(punktdrehen({3, 1}, {1, 1}, kPi / 2), IsAt(1, -1));
  EXPECT_DOUBLE_EQ(turningAngle({1, 0}, {0, 0}, {0, 1}), 1.5 * kPi);
  EXPECT_NEAR(signedArea(regularPolygon({{7, 7}, 1}, 4)), 2, 1e-12);
}

TEST(Construction, ClipsWholeLines) {
  const Box box{0, 0, 100, 50};
  EXPECT_THAT(clipped({{-1e5, -1e5}, {-9e4, -9e4}}, box), Optional(ElementsAre(IsAt(0, 0), IsAt(50, 50))));
  EXPECT_THAT(clipped({{30, 9}, {30, 8}}, box), Optional(ElementsAre(IsAt(30, 50), IsAt(30, 0))));
  EXPECT_FALSE(clipped({{0, 60}, {1, 60}}, box));
  EXPECT_FALSE(clipped({{5, 5}, {5, 5}}, box));
}

}  // namespace
}  // namespace demos
