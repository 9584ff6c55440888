#include <gmock/gmock.h>

#include <cmath>

#include "demos/engine/construction.h"
#include "demos/engine/palette.h"
#include "support/demo.h"

namespace demos {
namespace {

using support::Demo;
using testing::Contains;

constexpr double kTolerance = 2e-3;

/// Whether a line of about this colour passes within a pixel of the place.
bool isDrawn(Demo& demo, Vec2 at, Color color) {
  for (const Vec2 offset : {Vec2{0, 0}, {0.02, 0}, {-0.02, 0}, {0, 0.02}, {0, -0.02}}) {
    const Color found = demo.colorAt(at + offset);
    if (std::abs(found.red() - color.red()) + std::abs(found.green() - color.green()) +
            std::abs(found.blue() - color.blue()) <
        120)
      return true;
  }
  return false;
}

TEST(ClassicalCurves, AreDrawnWhereTheirEquationsSay) {
  Demo cissoid(185);
  EXPECT_THAT(cissoid.texts(), Contains("y² (5-x) = x³"));
  EXPECT_TRUE(isDrawn(cissoid, {3, -std::sqrt(27 / 2.0)}, kRed));
  EXPECT_EQ(cissoid.check(3).numberAfter("BM³ ="), 31.25);

  Demo strophoid(183);
  EXPECT_THAT(strophoid.texts(), Contains("y² (4+x) = (4-x) x²"));
  for (const double x : {3.0, -2.0})
    EXPECT_TRUE(isDrawn(strophoid, {x, -std::abs(x) * std::sqrt((4 - x) / (4 + x))}, kRed)) << x;
  Demo symmetric(226);
  EXPECT_TRUE(isDrawn(symmetric.place({{0, 4}, {3, 0}}), {-3 / std::sqrt(7), 3}, kBlue));

  Demo cardioid(184);
  cardioid.slider(2, 15).slider(3, 30);
  EXPECT_THAT(cardioid.texts(), Contains("(x²+y²-3x)² = 3² (x²+y²)"));
  EXPECT_TRUE(isDrawn(cardioid, ui::polar(4.5, -kPi / 3), kRed));

  Demo versiera(192);
  versiera.drag(1, {0, -2});
  EXPECT_THAT(versiera.texts(), Contains("(x²+2²) y +2³ = 0"));
  EXPECT_TRUE(isDrawn(versiera, {2, -1}, kRed));
}

TEST(ClassicalCurves, CissoidsCarryAChordToThePole) {
  Demo line(31);
  EXPECT_NEAR(distance(line.tablePoint(6, 1), line.point(4)), distance(line.tablePoint(3, 1), line.tablePoint(3, 3)),
              kTolerance);
  EXPECT_EQ(line.slider(3, 80).cell(6, 1), "");
  Demo circles(154);
  EXPECT_NEAR(distance(circles.tablePoint(6, 4), circles.point(3)),
              distance(circles.tablePoint(3, 2), circles.tablePoint(3, 4)), kTolerance);
}

/// While the simulation swings the radius, the figure is fitted to every radius that it takes: it keeps its scale, so
/// that it does not pulse, and its points stay in the smallest picture.
TEST(ClassicalCurves, CissoidsKeepOneScaleWhileTheRadiusSwings) {
  constexpr ui::Size kSmallestPanel{536, 509};
  for (const int number : {31, 154}) {
    Demo demo(number);
    demo.resize(kSmallestPanel).steps(1, 7);
    const double drawn = distance(demo.point(1), demo.point(2));
    const Vec2 a = demo.tablePoint(0, 1);
    for (int check = 0; check < 20; ++check) {
      demo.steps(5, 7);
      EXPECT_NEAR(distance(demo.point(1), demo.point(2)), drawn, 1e-9) << number << ", step " << 5 * check;
      EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty()) << number << ", step " << 5 * check;
    }
    EXPECT_EQ(demo.tablePoint(0, 1), a) << number;
  }
}

TEST(ClassicalCurves, CissoidOfTwoCirclesStartsWithRoomForEveryName) {
  Demo demo(154);
  std::vector<Vec2> points;
  for (const int column : {3, 6}) {
    for (int row = 1; row <= 4; ++row) points.push_back(demo.tablePoint(column, row));
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) EXPECT_GT(distance(points[i], points[j]), 0.4) << i << " " << j;
  }
}

TEST(ClassicalCurves, ListedPointsMeetTheirEquations) {
  Demo conchoid(188);
  EXPECT_NEAR(distance(conchoid.tablePoint(3, 1), conchoid.point(3)), 3.2, kTolerance);
  const Vec2 t = Demo(189).tablePoint(0, 5);
  EXPECT_NEAR(square(t.y) * (1.5 + t.x), square(t.x) * (4.5 - t.x), kTolerance);
  const Vec2 corner = Demo(132).tablePoint(3, 4);
  EXPECT_NEAR(4 / square(corner.x) + 4 / square(corner.y), 1, kTolerance);
  const Vec2 pear = Demo(152).tablePoint(3, 3);
  EXPECT_NEAR(square(3.5 * pear.y), std::pow(pear.x, 3) * (-5 - pear.x), kTolerance);
  const Vec2 eight = Demo(178).slider(2, 200).tablePoint(3, 1);
  EXPECT_NEAR(std::pow(eight.x, 4), 16 * (square(eight.x) - square(eight.y)), kTolerance);
  const Vec2 horn = Demo(234).tablePoint(3, 2) + Vec2{0, 4};
  EXPECT_NEAR(square(horn.y) * (9 - square(horn.x)), square(square(horn.x) + 6 * horn.y - 9), kTolerance);
}

TEST(ClassicalCurves, ConstructionsKeepTheirConditions) {
  const Demo egg(191);
  EXPECT_NEAR(cross(egg.tablePoint(3, 1) - egg.tablePoint(3, 2), egg.tablePoint(3, 3) - egg.tablePoint(3, 2)), 0,
              kTolerance);
  EXPECT_EQ(egg.tablePoint(3, 4), (Vec2{egg.tablePoint(3, 1).x, egg.tablePoint(3, 3).y}));
  Demo torpedo(85);
  EXPECT_NEAR(torpedo.slider(1, 450).number(4, 2), -std::hypot(3, 2.4), kTolerance);
  Demo quartic(182);
  EXPECT_NEAR(length(2 * quartic.tablePoint(3, 2) - quartic.tablePoint(3, 1)), 4, kTolerance);
  EXPECT_EQ(quartic.slider(2, 10).cell(3, 2), "");
  Demo bifolium(5);
  EXPECT_NEAR(distance(bifolium.tablePoint(3, 3), bifolium.tablePoint(3, 1)),
              distance(bifolium.tablePoint(3, 1), bifolium.point(2)), kTolerance);

  // Mirror images are seen under equal angles from their axis.
  Demo cubic(57);
  cubic.place({{-4, -1}, {-2, 2}, {4, -1}, {2, 2}}).slider(1, 5).check(1);
  EXPECT_TRUE(isDrawn(cubic, {0, 0.5}, kBlue));
}

TEST(ClassicalCurves, KeepTheirSizeWhereThePictureHoldsThem) {
  for (const int number : {5, 31, 85, 154, 178, 182, 188}) {
    Demo demo(number);
    EXPECT_LT(distance(demo.tablePoint(0, 1), demo.point(1)), 1e-5) << number;
  }
}

TEST(ClassicalCurves, DrawnSmallerListTheirTrueMeasures) {
  constexpr ui::Size kSmallestPanel{536, 509};
  Demo quartic(182);
  quartic.resize(kSmallestPanel).slider(2, 300).slider(3, 300);
  const Vec2 a = quartic.tablePoint(0, 1);
  EXPECT_LT(length(quartic.point(1)), length(a) - 0.5);
  EXPECT_NEAR(distance(quartic.tablePoint(3, 1), a), 6, kTolerance);
  EXPECT_NEAR(length(2 * quartic.tablePoint(3, 2) - quartic.tablePoint(3, 1)), 6, kTolerance);
  // A dragged point stays where it is put, a slider keeps its true place, and a typed place is a true one.
  EXPECT_LT(distance(quartic.drag(1, {1, -1}).point(1), Vec2{1, -1}), 1e-9);
  const Vec2 dragged = quartic.tablePoint(0, 1);
  EXPECT_EQ(quartic.slider(3, 200).tablePoint(0, 1), dragged);
  EXPECT_EQ(quartic.type(1, 1, "3").tablePoint(0, 1).x, 3);

  Demo conchoid(188);
  conchoid.resize(kSmallestPanel).slider(1, 60);
  EXPECT_NEAR(distance(conchoid.tablePoint(3, 2), conchoid.tablePoint(0, 3)), 6, kTolerance);

  Demo diocles(185);
  EXPECT_THAT(diocles.resize(kSmallestPanel).slider(2, 200).texts(), Contains("y² (8-x) = x³"));
  EXPECT_EQ(diocles.check(3).numberAfter("2 BC³ ="), 128);
}

}  // namespace
}  // namespace demos
