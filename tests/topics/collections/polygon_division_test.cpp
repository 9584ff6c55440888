#include "topics/collections/mixed/polygon_division.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/mixed/mixed_window.h"

namespace topics::collections {
namespace {

const DivisionFrame kSquare{.n = 4, .q = 0.5, .omega = 0, .cx = 200, .cy = 200, .radius = 100};

TEST(PolygonDivision, EveryKindStartsWithTheCornerPolygon) {
  for (int kind = 1; kind <= kDivisionKinds; ++kind) {
    const std::vector<OrnamentShape> shapes = polygonDivision(kind, {.n = 12, .cx = 300, .cy = 300, .radius = 200});
    ASSERT_GE(shapes.size(), 2u) << kind;
    EXPECT_EQ(shapes[0].points.size(), 12u);
    EXPECT_EQ(shapes[0].color, 1);
    EXPECT_EQ(shapes[0].points[0], (ui::Point{500, 300}));  // corner 0 on the right
    EXPECT_EQ(shapes[0].points[3], (ui::Point{300, 100}));  // corner 3 on top
  }
  EXPECT_EQ(polygonDivision(1, {.n = 12}).size(), 1u + 24u);  // two triangles for each corner
}

TEST(PolygonDivision, TwoOppositeQuarterTrianglesOfASquare) {
  const std::vector<OrnamentShape> shapes = polygonDivision(2, kSquare);
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_THAT(shapes[1].points, testing::ElementsAre(ui::Point{200, 200}, ui::Point{300, 200}, ui::Point{200, 100}));
  EXPECT_THAT(shapes[2].points, testing::ElementsAre(ui::Point{200, 200}, ui::Point{100, 200}, ui::Point{200, 300}));
  EXPECT_EQ(shapes[1].color, 2);
}

TEST(PolygonDivision, KindSixOfASquarePutsTheInnerPointsOppositeTheirCorners) {
  // 2 cos(pi/2) - 1 = -1: A_1 lies opposite corner 1, at the bottom.
  const std::vector<OrnamentShape> shapes = polygonDivision(6, kSquare);
  EXPECT_EQ(shapes[1].points[1], (ui::Point{200, 300}));
}

TEST(PolygonDivision, MidpointSquaresShrinkByTheSquareRootOfAHalf) {
  const std::vector<OrnamentShape> shapes = polygonDivision(18, {.n = 4, .cx = 500, .cy = 500, .radius = 400});
  ASSERT_EQ(shapes.size(), 33u);
  EXPECT_THAT(shapes[1].points,
              testing::ElementsAre(ui::Point{700, 300}, ui::Point{300, 300}, ui::Point{300, 700}, ui::Point{700, 700}));
  EXPECT_EQ(shapes[1].color, 2);
  EXPECT_EQ(shapes[4].color, 1);
  for (const ui::Point& p : shapes.back().points) EXPECT_LE(std::hypot(p.x - 500, p.y - 500), 2);
}

TEST(PolygonDivisionPage, TheRatioServesOnlyTheKindsThatUseIt) {
  const support::Override<int> page(base::seitenwahl, Tfsortier::kPolygonDivision);
  ui::Driver driver;
  driver.open<Tfsortier>();
  EXPECT_TRUE(driver.has("Vergrößern"));
  driver.set("Teilungsart", 4);
  EXPECT_THAT(driver.dump(0), testing::HasSubstr("\"Teilverhältnis\" = 0.5 [0..1] (disabled)"));
  driver.set("Teilungsart", 3);
  EXPECT_THAT(driver.dump(0), testing::Not(testing::HasSubstr("(disabled)")));
  driver.click("Vergrößern");
  EXPECT_DOUBLE_EQ(zoomfaktor, 1);
  driver.click("Verkleinern");
  EXPECT_DOUBLE_EQ(zoomfaktor, 1.1);
}

}  // namespace
}  // namespace topics::collections
