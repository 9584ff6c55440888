#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/number_text.h"
#include "demos/engine/palette.h"
#include "demos/science/probability.h"
#include "platform/clock.h"
#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace demos {
namespace {

using support::Demo;
using testing::Contains;
using testing::HasSubstr;

/// The number of pixels of exactly this colour.
int areaOf(const Demo& demo, Color color) {
  int area = 0;
  for (int y = 0; y < demo.picture().height(); ++y) area += std::ranges::count(demo.picture().row(y), color);
  return area;
}

/// The number of pixels that are not white.
int paintedArea(const Demo& demo) { return demo.picture().width() * demo.picture().height() - areaOf(demo, kWhite); }

TEST(Probability, MatchesKnownValues) {
  EXPECT_NEAR(binomialwahrscheinlichkeit(10, 5, 0.5), 252.0 / 1024, 1e-12);
  EXPECT_NEAR(binomialwahrscheinlichkeit(5000, 2500, 0.5), 1 / std::sqrt(2500 * kPi), 1e-6);
  EXPECT_NEAR(binomialwahrscheinlichkeit(7, 0, 0), 1, 1e-12);
  EXPECT_EQ(binomialwahrscheinlichkeit(7, 6, 1), 0);
  EXPECT_NEAR(poissonProbability(1, 3), std::exp(-1) / 6, 1e-12);
  EXPECT_EQ(poissonProbability(0, 0), 1);
  EXPECT_NEAR(1 / hypergeometricProbability(49, 6, 6, 6), 13'983'816, 1e-3);
  EXPECT_EQ(hypergeometricProbability(10, 8, 5, 2), 0);
}

TEST(DistributionCharts, ShowBarsAndMoments) {
  // Poisson with rate 1: P(0) = P(1) = 1/e = 0.368, P(2) = 1/(2e) = 0.184; where the bars are too narrow for their
  // numbers, every second is written, so that none runs into the next.
  const std::vector<std::string> poisson = Demo(117).slider(1, 20).texts();
  EXPECT_THAT(poisson, Contains(base::zahlzutext4(0.368)));
  EXPECT_THAT(poisson, Contains(base::zahlzutext4(0.184)));
  const std::vector<std::string> wide = Demo(117).resize({3000, 800}).slider(1, 20).texts();
  EXPECT_THAT(wide, Contains(base::zahlzutext4(0.368)).Times(2));
  EXPECT_EQ(Demo(174).slider(1, 50).slider(2, 10).numberAfter("Standardabweichung ="), 1.5811);
  Demo urn(138);
  EXPECT_EQ(urn.slider(1, 49).slider(2, 6).slider(3, 6).numberAfter("Standardabweichung ="), 0.76);
  EXPECT_EQ(urn.slider(1, 10).slider(2, 50).numberAfter("Erwartungswert ="), 6);
}

TEST(HypothesisTest, FindsRegionAndVerdict) {
  const struct {
    const char *n, *k, *p;
    int radio;
    const char *region, *verdict;
  } cases[] = {{"100", "55", "0,5", 1, "40 bis 60", "annehmen"},
               {"100", "62", "0,5", 1, "40 bis 60", "ablehnen"},
               {"100", "100", "0,5", 2, "42 bis 100", "annehmen"},
               {"20", "5", "0,1", 3, "0 bis 4", "ablehnen"},
               {"5000", "4999", "0,999", 2, "4991 bis 5000", "annehmen"}};
  for (const auto& c : cases) {
    const std::string text = Demo(53).field(1, c.n).field(2, c.k).field(3, c.p).radio(c.radio).allText();
    EXPECT_THAT(text, HasSubstr(c.region));
    EXPECT_THAT(text, HasSubstr(c.verdict));
  }
}

TEST(HypothesisTest, RefusesBadInputOnThePicture) {
  const struct {
    int field;
    std::string text, message;
  } cases[] = {{1, "1", "Umfang n: erlaubt sind ganze Zahlen von 2 bis 5000."},
               {1, "abc", "„abc“ ist für Umfang n keine ganze Zahl."},
               {2, "101", "Treffer k: erlaubt sind ganze Zahlen von 0 bis 100."},
               {2, "", "Bitte geben Sie bei Treffer k eine ganze Zahl ein."},
               {3, "0", "Hypothese p₀: erlaubt sind Werte über 0 bis 1."},
               {3, "1/0", "„1/0“ ist für Hypothese p₀ keine Zahl."},
               {4, "1e308", "Niveau α: erlaubt sind Werte über 0 bis 100."},
               // within the fields' ranges, but no test: a certain hypothesis, a level of 100 %
               {3, "1", "Hypothese p₀ muss kleiner als 1 sein."},
               {4, "100", "Niveau α muss kleiner als 100 % sein."}};
  for (const auto& [field, text, message] : cases) {
    EXPECT_THAT(Demo(53).field(field, text).texts(), testing::ElementsAre(message)) << text;
  }
}

TEST(LogisticMap, ApexSetsTheRate) {
  Demo demo(9);
  const double width = demo.point(2).x - demo.point(1).x;
  EXPECT_EQ(demo.drag(3, {1, demo.point(1).y + width / 2}).numberAfter("Wert für r ="), 2);
  EXPECT_EQ(demo.drag(3, {0, 100}).numberAfter("Wert für r ="), 3.999);
}

TEST(MandelbrotOrbit, ListsExactValuesUntilTheyEscape) {
  Demo demo(77);
  demo.type(1, 1, "0").type(2, 1, "1");  // i, −1 + i, −i, −1 + i, …
  EXPECT_EQ(demo.number(1, 2), -1);
  EXPECT_EQ(demo.number(2, 3), -1);
  EXPECT_EQ(demo.cell(6, 5), "P14");
  EXPECT_EQ(demo.type(1, 1, "-1,9").type(2, 1, "0").cell(6, 5), "P14") << "bounded, though far from the middle";
  demo.type(1, 1, "0,5");  // 0.75, 1.0625, 1.6289, 3.1533
  EXPECT_EQ(demo.number(1, 5), 3.1533);
  EXPECT_EQ(demo.cell(3, 1), "");
}

TEST(ClockAngles, ReducesTheDifferenceAndCarriesOver) {
  Demo demo(28);
  demo.slider(3, 0).slider(2, 0);
  EXPECT_EQ(demo.slider(1, 3).numberAfter("Differenzwinkel"), -90);
  EXPECT_EQ(demo.slider(1, 9).numberAfter("Differenzwinkel"), 90);
  EXPECT_EQ(demo.slider(1, 6).numberAfter("Differenzwinkel"), 180);
  EXPECT_EQ(demo.slider(1, 12).slider(2, 30).numberAfter("Differenzwinkel"), 165);
  EXPECT_THAT(demo.slider(1, 11).slider(2, 59).slider(3, 595).steps(1, 20).texts(), Contains("00:00:01"));
  platform::fixClock({.hour = 15, .minute = 5, .second = 9});
  EXPECT_THAT(demo.check(2).steps(1).texts(), Contains("03:05:09"));
}

TEST(MayaTable, MultiplesOfTwentyEndInAShell) {
  Demo demo(221);
  const auto shellArea = [&] { return areaOf(demo, tint(kInk, 0.15)); };
  demo.slider(3, 20).check(1);  // of 21 … 40 only the last
  const double oneShell = shellArea();
  demo.check(1, false);  // 20, 40, … 380, while 400 stays blank
  EXPECT_NEAR(shellArea() / oneShell, 19, 0.5);
}

TEST(Fractals, HaveTheAreasOfTheirConstruction) {
  const auto growth = [](Demo demo, int slider, int level) {
    const double before = paintedArea(demo.slider(slider, level));
    return paintedArea(demo.slider(slider, level + 1)) / before;
  };
  EXPECT_NEAR(growth(Demo(162), 1, 1), 3.0 / 4, 0.02) << "Sierpinski's triangle";
  EXPECT_NEAR(growth(Demo(219), 1, 1), 2, 0.02) << "two more triangles of half the area";

  Demo carpet(162);
  const double whole = paintedArea(carpet.radio(2).slider(1, 0));
  EXPECT_NEAR(paintedArea(carpet.slider(1, 2)) / whole, 64.0 / 81, 0.01);

  Demo tree(158);
  tree.slider(3, 1).slider(1, 30);
  const double trunk = areaOf(tree, tint(kRed, 0.55));
  EXPECT_NEAR(areaOf(tree, tint(kBlue, 0.55)) / trunk, 0.75, 0.02);
  EXPECT_NEAR(areaOf(tree, tint(kYellow, 0.8)) / trunk, 0.25, 0.02);

  Demo snowflake(157);  // of the same height at every level after the first; its area grows from 4/3 to 40/27
  const double star = paintedArea(snowflake.slider(1, 1));
  EXPECT_NEAR(paintedArea(snowflake.slider(1, 2)) / star, 10.0 / 9, 0.01);
}

TEST(CellGrowth, FollowsTheChosenRule) {
  constexpr int kInnerPixels = 9;
  Demo demo(101);
  const auto cells = [&] {
    const int filled = paintedArea(demo.check(5));
    return (filled - paintedArea(demo.check(5, false))) / kInnerPixels;
  };
  demo.slider(1, 7);
  EXPECT_EQ(cells(), 85) << "the automaton of Ulam and Warburton: 1, 5, 9, 21, 25, 37, 49, 85";
  demo.radio(1).check(2).check(3).check(4).slider(2, 10);
  EXPECT_EQ(cells(), (10 + 14) * 15);
}

TEST(Bacteria, GrowFromOneToTheLimitAndStop) {
  Demo demo(212);
  EXPECT_EQ(demo.numberAfter("Bakterien :"), 1);
  EXPECT_THAT(demo.texts(), testing::IsSupersetOf({"Zeit : 0 s", "Rate : -"}));
  EXPECT_EQ(demo.button().numberAfter("Bakterien :"), 1);
  EXPECT_EQ(demo.slider(1, 1).steps(3, 20).numberAfter("Bakterien :"), 2);
  demo.steps(60, 20);
  EXPECT_EQ(demo.numberAfter("Bakterien :"), 800);
  EXPECT_FALSE(demo.scene().simulationlaeuft);
}

/// At the smallest window the grown colony leaves the column of the counts as it was with a single bacterium: the
/// lines "Zeit" and "Rate" read the same in both, and nothing else is drawn there.
TEST(Bacteria, GrownColonyKeepsClearOfItsCounts) {
  constexpr ui::Rect kTimeAndRate{0, 140, 170, 200};
  Demo demo(212);
  demo.resize({536, 509}).slider(1, 1).button();
  const ui::Bitmap single = demo.picture().copy(kTimeAndRate);
  demo.steps(60, 20);
  ASSERT_EQ(demo.numberAfter("Bakterien :"), 800);
  EXPECT_TRUE(demo.picture().copy(kTimeAndRate) == single);
}

TEST(Parthenon, StaysSymmetric) {
  Demo demo(215);
  demo.drag(1, {-3, 0}).drag(2, {5, 2});
  EXPECT_EQ(demo.point(2), Vec2(3, 2));
}

}  // namespace
}  // namespace demos
