#include <gmock/gmock.h>

#include "platform/error.h"
#include "support/demo.h"

namespace {

using support::Demo;
using ui::Vec2;

/// Counts the circles in the table and checks that each touches the three given ones.
int countSolutions(const Demo& demo) {
  int count = 0;
  for (const int column : {3, 6}) {
    for (int row = 1; row <= 4; ++row) {
      if (demo.cell(column, row).empty()) continue;
      ++count;
      const Vec2 center{demo.number(column, row), demo.number(column + 1, row)};
      const double radius = demo.number(column + 2, row);
      for (int given = 1; given <= 3; ++given) {
        const double gap = distance(center, {demo.number(0, given), demo.number(1, given)});
        EXPECT_NEAR(std::abs(gap - radius), demo.number(2, given), 2e-3);
      }
    }
  }
  return count;
}

TEST(ApolloniusProblem, FindsAllTouchingCircles) {
  Demo demo(148);
  EXPECT_EQ(countSolutions(demo), 8);
  demo.place({{-4, 0}, {0, 0}, {5, 0}, {-3, 0}, {0.5, 0}, {6.5, 0}});
  EXPECT_EQ(countSolutions(demo), 8) << "collinear centres";
  demo.place({{0, 0}, {0.5, 0}, {5, 1}, {2, 0}, {1, 0}, {6, 1}});
  EXPECT_EQ(countSolutions(demo), 0) << "one circle separates the other two";
}

TEST(ApolloniusProblem, CountsNoDoubleRootAsASolution) {
  Demo demo(148);
  // Three circles that touch each other: each of them is a double root of two classes.
  const Vec2 third{2.0 / 3, std::sqrt(32.0) / 3};
  demo.place({{0, 0}, {3, 0}, third, {1, 0}, {5, 0}, third + Vec2{1, 0}});
  EXPECT_EQ(countSolutions(demo), 2) << "the two Soddy circles";
  for (int column : {3, 6}) {
    for (int row = 1; row <= 4; ++row) {
      if (demo.cell(column, row).empty()) continue;
      EXPECT_GT(demo.number(column + 2, row), 0) << column << " " << row;
      for (int given = 1; given <= 3; ++given) {
        const Vec2 center{demo.number(column, row), demo.number(column + 1, row)};
        EXPECT_GT(distance(center, {demo.number(0, given), demo.number(1, given)}), 1e-3) << "a given circle itself";
      }
    }
  }
}

TEST(ApolloniusProblem, TakesTypedCircles) {
  Demo demo(148);
  demo.type(0, 1, "-3").type(1, 1, "2").type(2, 1, "1,5");
  EXPECT_EQ(demo.point(4), (Vec2{-1.5, 2}));
}

TEST(PolygonsAtCircle, ListsTheSquares) {
  EXPECT_THAT(Demo(30).slider(1, 4).results(),
              testing::ElementsAre("Kreisfläche 3.1416 FE", "Kreisumfang 6.2832 LE", " ", "Außenpolygon",
                                   "  Fläche 4 FE", "  Umfang 8 LE", "  Abweichung 27.324 %", "Innenpolygon",
                                   "  Fläche 2 FE", "  Umfang 5.6569 LE", "  Abweichung -9.968 %"));
}

TEST(RectangleShear, KeepsTheAreaWhileCMovesSideways) {
  Demo demo(33);
  const double area = demo.numberAfter("Rechteckfläche");
  demo.drag(3, {-4, demo.point(3).y});
  EXPECT_EQ(demo.numberAfter("Parallelogrammfläche"), area);
  EXPECT_GT(demo.drag(3, {0, -20}).numberAfter("Rechteckfläche"), 0) << "C stays above the base";
}

}  // namespace

namespace {

TEST(PoincareDiscTable, TakesATypedCorner) {
  support::Demo demo(140);
  const std::string before = demo.cell(4, 1);
  demo.type(1, 1, "0,5");
  EXPECT_EQ(demo.point(1), (Vec2{0.5, 0}));
  EXPECT_NE(demo.cell(4, 1), before);
  EXPECT_THROW(demo.type(1, 1, "abc"), platform::ConversionError);
  EXPECT_EQ(demo.repaint().point(1), (Vec2{0.5, 0})) << "text that is no number changes nothing";
}

}  // namespace
