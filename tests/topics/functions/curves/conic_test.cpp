#include "topics/functions/curves/conic.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "support/override.h"

namespace topics::functions {
namespace {

using testing::Contains;

class Conic : public testing::Test {
 protected:
  support::Override<bool> comma{base::dezimalkomma, false};
};

TEST_F(Conic, ACircleHasItsFociInTheCentre) {
  const ConicAnalysis c = analyseConic({1, 0, 1, 0, 0, -4});
  EXPECT_EQ(c.name, "Ellipse");
  EXPECT_EQ(c.theta, 0);
  EXPECT_THAT(c.lines, Contains("Halbachse a\t2"));
  EXPECT_THAT(c.lines, Contains("numerische Exzentrizität \t0"));
  EXPECT_THAT(c.lines, Contains("Brennpunkt F1\t(0 | 0)"));
  EXPECT_THAT(c.lines, Contains("Flächeninhalt\t12.566"));  // 4π
  EXPECT_THAT(c.lines, Contains("Umfang\t12.566"));
  // Negated, the same circle.
  EXPECT_EQ(analyseConic({-1, 0, -1, 0, 0, 4}).lines, c.lines);
}

TEST_F(Conic, DescribesHyperbolasAlongEitherAxis) {
  const ConicAnalysis x = analyseConic({1, 0, -1, 0, 0, -1});
  EXPECT_EQ(x.type, ConicType::HyperbolaAlongX);
  EXPECT_THAT(x.lines, Contains("numerische Exzentrizität \t1.414"));
  EXPECT_THAT(x.lines, Contains("Brennpunkt F1\t(1.414 | 0)"));
  // X²/4 - Y²/9 = -1 opens along Y: a = 2, b = 3, e = √13, ε = e/b, 2p = 2a²/b.
  const ConicAnalysis y = analyseConic({9, 0, -4, 0, 0, 36});
  EXPECT_EQ(y.type, ConicType::HyperbolaAlongY);
  EXPECT_THAT(y.lines, Contains("numerische Exzentrizität \t1.202"));
  EXPECT_THAT(y.lines, Contains("Parameter 2p\t2.667"));
  EXPECT_THAT(y.lines, Contains("Brennpunkt F1\t(0 | 3.606)"));
  // 2XY = 1 is turned by 45° into X'² - Y'² = 1.
  const ConicAnalysis turned = analyseConic({0, 2, 0, 0, 0, -1});
  EXPECT_NEAR(turned.theta, std::atan(1), 1e-15);
  EXPECT_NEAR(turned.normal[0], 1, 1e-15);
  EXPECT_NEAR(turned.normal[1], -1, 1e-15);
  EXPECT_EQ(turned.type, ConicType::HyperbolaAlongX);
}

TEST_F(Conic, AnEllipseAlongYHasTheParameterOfItsMainAxis) {
  // X²/4 + Y²/9 = 1: main axis b = 3, 2p = 2a²/b = 8/3.
  const ConicAnalysis c = analyseConic({9, 0, 4, 0, 0, -36});
  EXPECT_THAT(c.lines, Contains("Parameter 2p\t2.667"));
  EXPECT_THAT(c.lines, Contains("numerische Exzentrizität \t0.745"));  // √5/3
}

TEST_F(Conic, FindsTheVertexAndParameterOfAParabola) {
  const ConicAnalysis c = analyseConic({0, 0, 1, -1, -2, 0});
  EXPECT_EQ(c.name, "Parabel");
  EXPECT_THAT(c.lines, Contains("Parabelscheitelpunkt\t(-1 | 1)"));
  EXPECT_THAT(c.lines, Contains("Parameter 2p\t1"));
  // Y² = 4X: 2p = 4.
  EXPECT_THAT(analyseConic({0, 0, 1, -4, 0, 0}).lines, Contains("Parameter 2p\t4"));
}

TEST_F(Conic, NamesTheDegenerateCases) {
  EXPECT_EQ(analyseConic({1, 0, 1, 0, 0, 1}).name, "keine reelle Kurve");
  EXPECT_EQ(analyseConic({1, 0, 1, 0, 0, 0}).name, "Punkt (0;0)");
  EXPECT_EQ(analyseConic({1, 0, 1, -2, -4, 5}).name, "Punkt (1;2)");  // (X-1)² + (Y-2)² = 0
  const ConicAnalysis lines = analyseConic({1, 0, -1, -2, 0, 1});
  EXPECT_EQ(lines.name, "2 sich schneidende Geraden");
  EXPECT_EQ(lines.x, "K+1");
  EXPECT_EQ(lines.y, "1*K+0");
  const ConicAnalysis line = analyseConic({0, 0, 0, 1, 1, 0});
  EXPECT_EQ(line.type, ConicType::None);
  EXPECT_EQ(analyseConic({0, 0, 0, 0, 0, 0}).name, "keine Kurve");
}

TEST_F(Conic, MarksOnlyThePointsAConicHas) {
  const struct {
    std::array<double, 6> coefficients;
    std::vector<ui::Vec2> points;
  } cases[] = {
      {{1, 0, -1, -2, 0, 1}, {{1, 0}}},                 // X² - Y² - 2X + 1 = 0: the lines cross in (1 | 0)
      {{0, 2, 0, 0, 0, 0}, {{0, 0}}},                   // 2XY = 0: the axes
      {{1, 0, 1, -2, -4, 5}, {{1, 2}}},                 // a point
      {{1, 0, 1, 0, 0, 1}, {}},                         // nothing real
      {{1, 0, 0, 0, 0, -1}, {}},                        // two parallel lines
      {{0, 0, 1, -1, -2, 0}, {}},                       // a parabola
      {{1, 0, 1, 0, 0, -4}, {{0, 0}, {0, 0}, {0, 0}}},  // a circle: its centre and both foci
      {{1, 0, -1, 0, 0, -1}, {{0, 0}, {std::sqrt(2.0), 0}, {-std::sqrt(2.0), 0}}},
  };
  for (const auto& c : cases) {
    const std::vector<ui::Vec2> points = analyseConic(c.coefficients).points;
    ASSERT_EQ(points.size(), c.points.size()) << c.coefficients[0] << " " << c.coefficients[2];
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].x, 1e-12);
      EXPECT_NEAR(points[i].y, c.points[i].y, 1e-12);
    }
  }
}

// The equation in the principal axes is a term that the page writes: with the decimal mark, read back as shown.
TEST_F(Conic, WritesTheTurnedEquationWithTheDecimalMark) {
  const support::Override<bool> decimalComma(base::dezimalkomma, true);
  const ConicAnalysis c = analyseConic({1, 1, 1, 0, 0, -3});  // x² + xy + y² = 3, an ellipse turned by 45°
  EXPECT_EQ(c.equation, "0 = 1,5*X^2+0,5*Y^2-3");
}

TEST_F(Conic, WritesTheEquationAsTyped) {
  EXPECT_EQ(typedConicEquation({"10", "", "2.50", "", "", "-4"}, {10, 0, 2.5, 0, 0, -4}), "0=10*X^2+2.5*Y^2-4");
}

}  // namespace
}  // namespace topics::functions
