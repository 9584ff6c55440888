// Bézier curves, proofs, patterns of circles, the AC circuit, mirrors and cylinder functions.

#include <gmock/gmock.h>

#include "base/resources.h"
#include "demos/engine/palette.h"
#include "demos/functions/circle_packings.h"
#include "demos/functions/hyperbolic_lines.h"
#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace demos {
namespace {

using support::Demo;
using testing::Contains;
using testing::IsEmpty;

TEST(BezierConstruction, MatchesTheBernsteinPolynomials) {
  Demo demo(52);
  const Vec2 expected[] = {{0, 2}, {0.75, 1.5}, {0, 0.5}};
  for (int degree = 2; degree <= 4; ++degree) {
    demo.radio(degree - 1).slider(1, 50).place({{-4, 0}, {4, 0}, {0, 4}, {2, 0}, {-3, -2}});
    EXPECT_EQ(demo.tablePoint(3, 1), expected[degree - 2]) << degree;
  }
}

TEST(BezierChain, ListsAndReadsAllPoints) {
  Demo demo(180);
  EXPECT_EQ(demo.slider(1, 2).scene().punktanzahl, 7);
  EXPECT_EQ(demo.cell(6, 14), "t");
  EXPECT_EQ(demo.type(7, 14, "3").slider(1, 15).point(46).x, 3);
}

TEST(WhirlPolygons, HalvingGivesThePolygonOfMidpoints) {
  Demo demo(27);
  demo.slider(1, 2).slider(3, 50).place({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}});
  EXPECT_NE(demo.colorAt({2, 2}), kWhite);
  EXPECT_EQ(demo.colorAt({2, 0}), kWhite);
  EXPECT_EQ(demo.slider(2, 20).scene().punktanzahl, 20);
}

TEST(AcCircuit, FollowsTheLawsOfTheSeriesCircuit) {
  Demo demo(11);
  demo.slider(1, 10).slider(2, 100).slider(3, 100).slider(4, 50);
  EXPECT_NEAR(demo.numberAfter("Widerstand XC"), 31.831, 1e-9);
  EXPECT_NEAR(demo.numberAfter("Widerstand XL"), 31.416, 1e-9);
  EXPECT_NEAR(demo.numberAfter("Scheinwiderst."), 10.009, 1e-9);
  EXPECT_NEAR(demo.check(1, false).numberAfter("Phasenwinkel"), 72.343, 1e-9);
  EXPECT_EQ(demo.check(2, false).numberAfter("Stromstärke"), 1);
}

TEST(AcCircuit, CoilLeadsAndCapacitorLags) {
  Demo demo(11);
  demo.resize({840, 720});
  EXPECT_EQ(demo.picture().pixel(140, 360 - 30), kMagenta);
  EXPECT_EQ(demo.picture().pixel(140, 360 + 30), kGreen);
}

TEST(LegTheoremProof, SquareEndsOnTheRectangle) {
  Demo demo(203);
  demo.place({{-2, 2}, {3, 2}, {1, 2}});
  const auto yellow = [&](Vec2 at) { return demo.colorAt(at).red() > demo.colorAt(at).blue(); };
  EXPECT_FALSE(yellow({2.8, -2.8}));
  demo.scene().simulationszeit = demo.scene().schrittgrenze + 1;
  demo.repaint();
  for (const Vec2 corner : {Vec2{2.8, -2.8}, {1.2, -2.8}, {1.2, 1.8}}) EXPECT_TRUE(yellow(corner));
  EXPECT_NEAR(demo.drag(3, {-5, 0}).point(3).x, -1.8, 1e-9);
}

TEST(PolygonLunes, EqualThePolygonOnlyForTheSquare) {
  Demo demo(216);
  demo.slider(2, 40).slider(1, 4);
  EXPECT_EQ(demo.numberAfter("Polygonfläche A ="), 32);
  EXPECT_EQ(demo.numberAfter("Möndchenfläche M ="), 32);
  EXPECT_NEAR(demo.slider(1, 6).numberAfter("Möndchenfläche M ="), 24 * std::sqrt(3) - 4 * kPi, 0.005);
}

TEST(ChainOfSquares, BothFamiliesHaveTheSameArea) {
  Demo demo(224);
  demo.rightClick(demo.point(5)).place({{-2, -1}, {3, -1}, {3, 2}, {-2, 2}});
  EXPECT_EQ(std::ranges::count(demo.texts(), "Flächensumme = 18"), 2);
  EXPECT_THAT(demo.drag(0, {5, 5}).allText(), testing::Not(testing::HasSubstr("Flächensumme")));
}

TEST(SimilarFigures, CentreIsTheFixedPointUnlessItIsATranslation) {
  Demo demo(251);
  demo.place({{1, 1}, {2, 1}, {1, 3}}).drag(11, {-5, -2}).slider(1, -100);
  EXPECT_EQ(demo.tablePoint(3, 3), Vec2(-5, -6));
  EXPECT_EQ(demo.tablePoint(6, 1), Vec2(-1, 0));
  EXPECT_EQ(demo.slider(1, 50).cell(7, 1), "");
}

/// At a ratio of -3 the image does not fit the smallest picture: both figures are drawn smaller, the table gives the
/// true corners, and a corner added by a click leaves the others where they truly are.
TEST(SimilarFigures, AreDrawnSmallerWithTheTrueCornersInTheTable) {
  Demo demo(251);
  demo.resize({536, 509}).slider(1, -150);
  EXPECT_THAT(demo.demonstration().strayDots(), IsEmpty());
  const auto corners = [&demo] {
    std::vector<Vec2> places;
    for (int row = 1; row <= 3; ++row) places.push_back(demo.tablePoint(0, row));
    return places;
  };
  const std::vector<Vec2> before = corners();
  for (int row = 2; row <= 3; ++row) {
    const Vec2 image = demo.tablePoint(3, 1) - 3 * (before[row - 1] - before[0]);
    EXPECT_LT(distance(demo.tablePoint(3, row), image), 1e-4) << row;
  }
  EXPECT_EQ(demo.click({4, 3}).scene().punktanzahl, 4);
  const std::vector<Vec2> after = corners();
  for (int i = 0; i < 3; ++i) EXPECT_LT(distance(after[i], before[i]), 1e-4) << i;
}

TEST(HyperbolicLines, ImageIsThatOfTheInversion) {
  const Vec2 a{0.5, 0.1};
  const Vec2 b{-0.2, 0.6};
  const HyperbolicLine mirror = HyperbolicLine::through({0.3, -0.4}, {0.6, 0.5});
  const HyperbolicLine image = kreisinvertieren(mirror, HyperbolicLine::through(a, b));
  for (const Vec2 point : {a, b}) {
    const Vec2 mapped = *inverted(point, {mirror.normal / mirror.bend, 1 / std::abs(mirror.bend)});
    EXPECT_NEAR(distance(mapped, image.normal / image.bend), 1 / std::abs(image.bend), 1e-9);
  }
}

TEST(HyperbolicLines, PatternHasNoDuplicatesAndIsBounded) {
  EXPECT_EQ(inversionPattern(regularPolygon({{}, 1}, 3), 1, 0.005).size(), 9u);
  EXPECT_EQ(inversionPattern(regularPolygon({{}, 0.5}, 2), 3, 0.005).size(), 1u);
  EXPECT_EQ(inversionPattern(regularPolygon({{}, 0.3}, 11), 9, 0.005).size(), kMostHyperbolicLines);
}

TEST(CirclePackings, NoCirclesOverlap) {
  for (const bool graded : {false, true}) {
    const auto list = base::textlisteladen(graded ? "kreise2" : "kreise");
    for (int count = graded ? 5 : 2; count <= (graded ? 67 : 64); ++count) {
      const Packing packing = readPacking(list, count, graded);
      ASSERT_EQ(std::ssize(packing), count);
      double leastGap = 1;
      for (int i = 0; i < count; ++i) {
        leastGap = std::min(leastGap, 1 - length(packing[i].center) - packing[i].radius);
        for (int j = 0; j < i; ++j) {
          leastGap = std::min(leastGap,
                              distance(packing[i].center, packing[j].center) - packing[i].radius - packing[j].radius);
        }
      }
      EXPECT_NEAR(leastGap, 0, 3e-8) << count;
    }
  }
}

TEST(CirclePackings, ReachTheProvedOptimaAndRefuseDamagedLists) {
  Demo demo(116);
  EXPECT_NEAR(demo.slider(1, 4).numberAfter("1. Kreises ="), std::sqrt(2) - 1, 1e-6);
  EXPECT_NEAR(demo.slider(1, 19).numberAfter("1. Kreises ="), 1 / (1 + std::sqrt(2) + std::sqrt(6)), 1e-6);
  EXPECT_EQ(demo.slider(1, 2).radio(2).scene().regler1, 5);
  EXPECT_THAT(readPacking({"2", "[2", "0.5", "0.5", "0", "-0.5"}, 2, false), IsEmpty());
  EXPECT_THAT(readPacking({"2", "[2", "0.5", "0.5", "0", "-0.5", "x"}, 2, false), IsEmpty());
}

TEST(CurvedMirrors, OnlyTheParabolaSendsAnOuterRayThroughTheFocus) {
  Demo demo(34);
  demo.resize({800, 800}).slider(1, 50);  // the radius is (340² − 100²)/200 = 528
  demo.scene().setPoints({{60, 100}});
  EXPECT_NE(demo.repaint().picture().pixel(700 - 264 - 12, 400 + 20), kWhite);
  EXPECT_EQ(demo.radio(2).picture().pixel(700 - 264 - 12, 400 + 20), kWhite);
}

TEST(CylinderFunctions, GiveTheTabulatedValues) {
  Demo demo(165);
  demo.slider(1, 2).type(1, 1, "1");
  int kind = 0;
  for (const double value : {0.1149, -1.6507, 0.1357, 1.6248}) EXPECT_EQ(demo.radio(++kind).numberAfter("y ="), value);
  EXPECT_THAT(demo.slider(1, 6).drag(1, {-9, 3}).texts(), Contains("y = -"));
}

}  // namespace
}  // namespace demos
