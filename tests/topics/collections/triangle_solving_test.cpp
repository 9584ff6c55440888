#include "topics/collections/coding/triangle_solving.h"

#include <gmock/gmock.h>

#include <cmath>

namespace topics::collections {
namespace {

// The 3-4-5 triangle with c = 5 on the base line: α = atan(3/4), β = atan(4/3).
constexpr double kAlpha345 = 36.869897645844021;
constexpr double kBeta345 = 53.130102354155979;

struct Case {
  GivenPieces given;
  double x1, x2, x3;
  double a, b, c, alpha, beta;
};

TEST(TriangleSolving, EveryChoiceOfPiecesGivesTheWholeTriangle) {
  const Case cases[] = {
      {GivenPieces::SSS, 3, 4, 5, 3, 4, 5, kAlpha345, kBeta345},
      {GivenPieces::SSS, 3, 5, 4, 3, 5, 4, kAlpha345, 90},
      {GivenPieces::SAS, 6, 60, 6, 6, 6, 6, 60, 60},
      {GivenPieces::ASA, 5, kAlpha345, kBeta345, 3, 4, 5, kAlpha345, kBeta345},
      {GivenPieces::SSA, 5, kAlpha345, 5, 5, 8, 5, kAlpha345, 180 - 2 * kAlpha345},
      {GivenPieces::Circumradius, 5, kAlpha345, 2.5, 3, 4, 5, kAlpha345, kBeta345},
      {GivenPieces::Circumradius, 6, 60, 6 / std::sqrt(3.0), 6, 6, 6, 60, 60},
      {GivenPieces::Inradius, 5, kAlpha345, 1, 3, 4, 5, kAlpha345, kBeta345},
      {GivenPieces::SideHeight, 5, 3, 2.4, 3, 4, 5, kAlpha345, kBeta345},
      {GivenPieces::AngleHeight, 5, kAlpha345, 2.4, 3, 4, 5, kAlpha345, kBeta345},
      // The mirrored 3-4-5 triangle: C above the foot 1.8 from A.
      {GivenPieces::CircumHeight, 5, 2.5, 2.4, 4, 3, 5, kBeta345, kAlpha345},
      {GivenPieces::HeightAngles, 2.4, kAlpha345, kBeta345, 3, 4, 5, kAlpha345, kBeta345},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.given));
    const TriangleSolution solution = solveTriangle(c.given, c.x1, c.x2, c.x3);
    ASSERT_TRUE(solution.triangle);
    const Triangle& t = *solution.triangle;
    EXPECT_NEAR(t.a, c.a, 1e-9);
    EXPECT_NEAR(t.b, c.b, 1e-9);
    EXPECT_NEAR(t.c, c.c, 1e-9);
    EXPECT_NEAR(t.alpha, c.alpha, 1e-9);
    EXPECT_NEAR(t.beta, c.beta, 1e-9);
    EXPECT_NEAR(t.alpha + t.beta + t.gamma, 180, 1e-9);
  }
}

TEST(TriangleSolving, TheThreeFourFiveTriangleHasItsKnownMeasures) {
  const Triangle t = *solveTriangle(GivenPieces::SSS, 3, 4, 5).triangle;
  EXPECT_NEAR(t.gamma, 90, 1e-9);
  EXPECT_NEAR(t.hc, 2.4, 1e-12);
  EXPECT_NEAR(t.ha, 4, 1e-12);
  EXPECT_NEAR(t.hb, 3, 1e-12);
  EXPECT_NEAR(t.area, 6, 1e-12);
  EXPECT_NEAR(t.perimeter, 12, 1e-12);
  EXPECT_NEAR(t.circumradius, 2.5, 1e-12);
  EXPECT_NEAR(t.inradius, 1, 1e-12);
  EXPECT_EQ(t.scale, 40);
  EXPECT_NEAR(solveTriangle(GivenPieces::SideHeight, 5, 3, 2.4).triangle->secondBeta, 180 - kBeta345, 1e-9);
  const Triangle circum = *solveTriangle(GivenPieces::Circumradius, 5, kAlpha345, 2.5).triangle;
  EXPECT_NEAR(circum.auxiliaryAngle, 0, 1e-6);  // c is a diameter
  EXPECT_EQ(circum.circumradius, 2.5);
  const Triangle in = *solveTriangle(GivenPieces::Inradius, 5, kAlpha345, 1).triangle;
  EXPECT_NEAR(in.incentreDistance, 1 / std::sin(kAlpha345 / 2 * M_PI / 180), 1e-12);
}

TEST(TriangleSolving, PiecesThatFormNoTriangleAreRefused) {
  const struct {
    GivenPieces given;
    double x1, x2, x3;
    int message;
  } cases[] = {
      {GivenPieces::SSS, 1, 2, 3, 98},  // a + b = c
      {GivenPieces::SSS, 0, 0, 0, 98},
      {GivenPieces::SSS, 1e308, 1e308, 1e308, 0},
      {GivenPieces::ASA, 5, 100, 80, 99},
      {GivenPieces::SAS, 5, 0.05, 4, 0},
      {GivenPieces::SSA, 5, 30, 4, 0},              // a < c
      {GivenPieces::Circumradius, 6, 150, 5, 0},    // C would lie behind A
      {GivenPieces::Circumradius, 6, 30, 2, 0},     // 2R < c
      {GivenPieces::Inradius, 1, 10, 1, 0},         // the tangent length at A exceeds c
      {GivenPieces::SideHeight, 5, 2, 3, 0},        // hc > a
      {GivenPieces::CircumHeight, 5, 2, 2, 97},     // 2R < c
      {GivenPieces::CircumHeight, 2, 1.5, 2.9, 0},  // the parallel passes above the circle
      {GivenPieces::HeightAngles, 2, 100, 80, 0},
      {GivenPieces::AngleHeight, 5, 0, 2, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.given));
    const TriangleSolution solution = solveTriangle(c.given, c.x1, c.x2, c.x3);
    EXPECT_FALSE(solution.triangle);
    EXPECT_EQ(solution.message, c.message);
  }
  EXPECT_TRUE(solveTriangle(GivenPieces::SAS, 5, 0.1, 4).triangle);
}

TEST(TriangleSolving, TheScaleFollowsTheLongestSide) {
  EXPECT_EQ(drawingScale(1), 200);
  EXPECT_EQ(drawingScale(5), 40);
  EXPECT_EQ(drawingScale(5.01), 30);
  EXPECT_EQ(drawingScale(150), 1);
  EXPECT_EQ(drawingScale(250), 0.1);
}

}  // namespace
}  // namespace topics::collections
