#include "topics/functions/analysis/cubic_spline.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/dialogs.h"
#include "platform/error.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

using testing::HasSubstr;

std::array<CubicSpline, 3> allSplines(const std::vector<ui::Vec2>& nodes) {
  return {cubicSpline(nodes, SplineEnd::Natural), cubicSpline(nodes, SplineEnd::Extrapolated),
          cubicSpline(nodes, SplineEnd::Parabolic)};
}

/// The spline's value at x, from the piece that holds it.
double at(const CubicSpline& spline, double x) {
  for (const SplinePiece& piece : spline.pieces) {
    if (x <= piece.x1) return piece.value(x);
  }
  return spline.pieces.back().value(x);
}

TEST(CubicSpline, ThreeCollinearPointsGiveTheirLineForEveryEnd) {
  for (const CubicSpline& spline : allSplines({{0, 0}, {1, 1}, {2, 2}})) {
    ASSERT_EQ(spline.pieces.size(), 2);
    for (int i = 0; i < 2; ++i) {
      const SplinePiece& p = spline.pieces[i];
      EXPECT_NEAR(p.d, 0, 1e-15);
      EXPECT_NEAR(p.c, 0, 1e-15);
      EXPECT_NEAR(p.b, 1, 1e-15);
      EXPECT_EQ(p.a, i);
    }
    EXPECT_NEAR(spline.area, 2, 1e-15);
    EXPECT_NEAR(spline.trapezoidArea, 2, 1e-15);
  }
}

TEST(CubicSpline, TheNaturalSplineOfAPeakHasItsKnownCoefficients) {
  // Through (0, 0), (1, 1), (2, 0): 4·M1 = 6·(-1 - 1), so M1 = -3 and S0(x) = 1.5x - 0.5x³.
  const CubicSpline spline = cubicSpline({{0, 0}, {1, 1}, {2, 0}}, SplineEnd::Natural);
  const SplinePiece& first = spline.pieces[0];
  EXPECT_DOUBLE_EQ(first.b, 1.5);
  EXPECT_EQ(first.c, 0);
  EXPECT_DOUBLE_EQ(first.d, -0.5);
  EXPECT_DOUBLE_EQ(at(spline, 0.5), 0.6875);
  EXPECT_DOUBLE_EQ(spline.area, 1.25);
  EXPECT_DOUBLE_EQ(spline.trapezoidArea, 1);
}

TEST(CubicSpline, ParabolicEndsReproduceAParabolaAndExtrapolatedEndsACubic) {
  const std::vector<ui::Vec2> parabola = {{0, 0}, {1, 1}, {3, 9}, {4, 16}, {6, 36}};
  const CubicSpline parabolic = cubicSpline(parabola, SplineEnd::Parabolic);
  for (const SplinePiece& p : parabolic.pieces) {
    EXPECT_NEAR(p.c, 1, 1e-12);
    EXPECT_NEAR(p.d, 0, 1e-12);
  }
  EXPECT_NEAR(parabolic.area, 72, 1e-12);

  const auto cubic = [](double x) { return x * x * x; };
  const CubicSpline extrapolated =
      cubicSpline({{-2, -8}, {-1, -1}, {0, 0}, {1.5, cubic(1.5)}, {3, 27}}, SplineEnd::Extrapolated);
  for (const double x : {-1.5, -0.25, 0.7, 2.2, 2.9}) EXPECT_NEAR(at(extrapolated, x), cubic(x), 1e-12) << x;
  EXPECT_NEAR(extrapolated.area, (81.0 - 16.0) / 4, 1e-12);
}

TEST(CubicSpline, EndConditionsShowInTheOuterPieces) {
  const std::vector<ui::Vec2> nodes = {{0, 1}, {1, 3}, {2, 2}, {4, 5}, {5, 0}};
  const auto [natural, extrapolated, parabolic] = allSplines(nodes);
  EXPECT_EQ(natural.pieces.front().c, 0);
  EXPECT_NEAR(natural.pieces.back().value(5), 0, 1e-12);
  EXPECT_NEAR(parabolic.pieces.front().d, 0, 1e-15);
  EXPECT_NEAR(parabolic.pieces.back().d, 0, 1e-15);
  // M runs on linearly over the first two pieces, so the third derivative 6d is the same there.
  EXPECT_NEAR(extrapolated.pieces[0].d, extrapolated.pieces[1].d, 1e-12);
  EXPECT_NEAR(extrapolated.pieces[2].d, extrapolated.pieces[3].d, 1e-12);
  for (const CubicSpline* spline : {&natural, &extrapolated, &parabolic}) {
    for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_NEAR(at(*spline, nodes[i].x), nodes[i].y, 1e-12);
  }
}

TEST(CubicSpline, NodesAreSortedAndRefusedWhenTooFewOrRepeated) {
  const std::vector<ui::Vec2> sorted = splineNodes({{2, 0}, {0, 0}, {1, 1}});
  EXPECT_EQ(sorted[0], ui::Vec2(0, 0));
  EXPECT_EQ(sorted[2], ui::Vec2(2, 0));
  for (const std::vector<ui::Vec2>& bad :
       {std::vector<ui::Vec2>{{0, 0}, {1, 1}}, std::vector<ui::Vec2>{{0, 0}, {1, 1}, {0, 2}}}) {
    try {
      splineNodes(bad);
      ADD_FAILURE() << bad.size();
    } catch (const platform::Error& error) {
      EXPECT_EQ(error.what(), base::errorText(16));
    }
  }
}

/// Two nodes whose gap is lost in the rounding of the nodes, or drives the coefficients out of the doubles, are named;
/// nodes merely close together give their spline.
TEST(CubicSpline, NodesTooCloseForTheDoublesAreNamed) {
  const struct {
    std::vector<ui::Vec2> nodes;
    const char* named;
  } cases[] = {
      {{{-6, 3.16}, {-1, -2.58}, {0, -1}, {1e-300, 2.04}, {5.5, 0.61}}, "X = 0 und X = 1E-300"},
      {{{-1e-300, 1}, {0, 0}, {1e-300, 1}}, "X = -1E-300 und X = 0"},
      {{{0, 0}, {1, 1}, {1 + 1e-15, 0}, {3, 1}}, "X = 1 und X = 1.000000000000001"},
      {{{0, 0}, {1e-120, 1}, {2e-120, 0}, {1, 1}}, "X = 0 und X = 1E-120"},
  };
  for (const auto& [nodes, named] : cases) {
    for (const SplineEnd end : {SplineEnd::Natural, SplineEnd::Extrapolated, SplineEnd::Parabolic}) {
      try {
        cubicSpline(nodes, end);
        ADD_FAILURE() << named;
      } catch (const platform::Error& error) {
        EXPECT_THAT(error.what(), HasSubstr(named));
        EXPECT_THAT(error.what(), HasSubstr("so nahe beieinander"));
      }
    }
  }
  // A gap of 10^-6 in a span of 3 is far above the rounding: the spline passes through its nodes.
  const std::vector<ui::Vec2> close = {{0, 0}, {1, 1}, {1 + 1e-6, 0}, {3, 1}};
  for (const CubicSpline& spline : allSplines(close)) {
    for (const ui::Vec2 node : close) EXPECT_NEAR(at(spline, node.x), node.y, 1e-6) << node.x;
  }
}

TEST(CubicSpline, TheTermsOfThePiecesHitTheirPointsFarFromTheOrigin) {
  const double far = 1e6;
  const std::vector<ui::Vec2> nodes = {{far, 0}, {far + 1, 1}, {far + 2, 0}, {far + 3, 1}};
  for (const SplinePiece& piece : cubicSpline(nodes, SplineEnd::Natural).pieces) {
    const std::string term = pieceTerm(piece);
    EXPECT_NEAR(terms::termwert(term, piece.x0), piece.value(piece.x0), 1e-9) << term;
    EXPECT_NEAR(terms::termwert(term, piece.x1), piece.value(piece.x1), 1e-9) << term;
  }
  const SplinePiece line{.x0 = 1, .x1 = 2, .a = 1, .b = 2};
  EXPECT_EQ(pieceText(line), "0*X^3+0*X^2+2*X-1");
}

TEST(CubicSpline, TheTableListsThreeSplinesInItsFixedLayout) {
  const std::vector<ui::Vec2> nodes = {{0, 0}, {1, 1}, {2, 0}, {3, 1}};
  const platform::Lines lines = splineTable(allSplines(nodes));
  const std::size_t n = 3;
  ASSERT_EQ(lines.size(), 3 * n + 15);
  EXPECT_EQ(lines[0], "Nummer\tX\tA3\tA2\tA1\tA0");
  EXPECT_EQ(lines[1], "Natürliche Splines");
  // h = 1 and s = 1, -1, 1: 4·M1 + M2 = -12 and M1 + 4·M2 = 12 give M1 = -4, M2 = 4.
  EXPECT_EQ(lines[2], "0\t0\t-0.6666667\t0\t1.6666667\t0");
  EXPECT_EQ(lines[n + 2], "3\t3");
  EXPECT_THAT(lines[n + 3], HasSubstr("Fläche unter den Spline-Kurven vom 1. bis n.Punkt "));
  EXPECT_EQ(lines[n + 6], "mit Endpunkt Extrapolation");
  EXPECT_EQ(lines[2 * n + 11], "parabolisch an den Randpunkten");
  EXPECT_THAT(lines.back(), HasSubstr("Fläche unter der Kurve (Trapezregel) 1.5"));
}

}  // namespace
}  // namespace topics::functions
