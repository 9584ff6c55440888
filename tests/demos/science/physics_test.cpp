#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "base/globals.h"
#include "demos/engine/palette.h"
#include "platform/ui/bitmap.h"
#include "support/demo.h"
#include "support/override.h"

namespace demos {
namespace {

using support::Demo;
using testing::Contains;
using testing::HasSubstr;

constexpr double kGravity = 9.81;

Demo& atTime(Demo& demo, double time) {
  demo.scene().simulationszeit = time;
  return demo.repaint();
}

Color colorAtPlace(Demo& demo, Vec2 place) { return demo.colorAt(demo.scene().toUnits(place)); }

TEST(Brachistochrone, TimesMatchTheirClosedForms) {
  Demo demo(119);
  demo.place({{0, 0}, {kPi * 2, -4}});  // half an arch of the cycloid of radius 100
  const double best = kPi * std::sqrt(100 / kGravity);
  EXPECT_NEAR(demo.numberAfter("Brachistochrone"), best, 0.006);
  EXPECT_NEAR(demo.radio(2).numberAfter("Brachistochrone"), best * std::sqrt(1.4), 0.006);

  demo.radio(1).place({{0, 0}, {4, -4}});
  constexpr double kEllipticK = 1.8540746773;  // a pendulum that is released from the horizontal
  EXPECT_NEAR(demo.numberAfter("Kreisbogen"), kEllipticK * std::sqrt(200 / kGravity), 0.006);
  EXPECT_NEAR(demo.numberAfter("Verbindungsgeraden"), 2 * std::sqrt(200 / kGravity), 0.006);
  EXPECT_NEAR(demo.numberAfter("waagerechter Bewegung"), 1.5 * std::sqrt(400 / kGravity), 0.006);

  demo.steps(20, 20);
  EXPECT_FALSE(demo.scene().simulationlaeuft);
  EXPECT_NEAR(demo.scene().simulationszeit, demo.numberAfter("Brachistochrone"), 0.006);
}

TEST(Brachistochrone, StopwatchAlwaysWritesAComma) {
  const support::Override point(base::dezimalkomma, false);
  Demo demo(119);
  EXPECT_THAT(atTime(demo, 0.5).texts(), Contains("00,50 s"));
  EXPECT_THAT(atTime(demo, 12.345).texts(), Contains("12,35 s"));
}

TEST(Pendulum, SwingsWithItsPrintedPeriodAndTrueValues) {
  Demo demo(95);
  demo.slider(1, 100).slider(2, 500).slider(3, 20);
  const double omega = std::sqrt(2 * kGravity / 0.5);
  EXPECT_NEAR(demo.numberAfter("Schwingungsdauer"), kFullTurn / omega, 0.006);
  EXPECT_NEAR(atTime(demo, 0).numberAfter("Geschwindigkeit"), 10 * omega, 0.006);
  EXPECT_EQ(atTime(demo, 2.5 * kPi / omega).numberAfter("Auslenkung"), 10);
  EXPECT_EQ(demo.numberAfter("Rücktreibende Kraft"), 400);
  EXPECT_NEAR(demo.slider(4, 10).numberAfter("Auslenkung"), 10 * std::exp(-2.5 * kPi / omega), 0.006);
}

TEST(Pendulum, CoupledOneRestsAfterAQuarterBeat) {
  Demo demo(97);
  EXPECT_EQ(atTime(demo, 5 * kPi).numberAfter("Auslenkung"), 0);
}

TEST(Pendulum, RodKeepsTimeWithItsReducedLength) {
  Demo demo(106);
  const std::vector<std::string> texts = demo.slider(2, 600).slider(3, 400).texts();
  const auto thread = std::ranges::find(texts, "Fadenpendel");
  const auto rod = std::ranges::find(texts, "Physisches Pendel");
  EXPECT_TRUE(std::equal(thread + 1, rod, rod + 1));
  EXPECT_EQ(demo.numberAfter("reduzierte Pendellänge"), 40);
}

TEST(Statics, TorquesBalance) {
  EXPECT_THAT(Demo(173).slider(1, 300).slider(2, 50).slider(3, 100).texts(), Contains("Kraft 150 N"));
  Demo balance(172);
  balance.slider(1, 50).slider(4, 100).slider(2, 30).slider(6, 100).slider(3, 20).slider(7, 100);
  EXPECT_EQ(balance.numberAfter("Auslenkwinkel"), 45);
}

TEST(Statics, ThreeForcesFormATriangle) {
  Demo demo(144);
  demo.slider(1, 30).slider(2, 40).slider(3, 50).drag(1, {-4, 2});
  EXPECT_EQ(demo.numberAfter("alpha ="), 53.13);
  EXPECT_EQ(demo.numberAfter("beta ="), 36.87);
  EXPECT_THAT(demo.slider(3, 69).allText(), HasSubstr("Masse 3 zu groß!"));
  EXPECT_THAT(demo.slider(3, 10).slider(1, 60).texts(), Contains("Aufbau nicht möglich!"));
}

TEST(SliderCrank, PinLiesAtTheRodsLengthFromTheSlider) {
  Demo demo(73);
  demo.place({{-2, 0}, {3, 0}}).slider(2, 100).slider(1, 90);  // the triangle 5, 5, 2
  EXPECT_EQ(demo.colorAt({3 - 0.4, -std::sqrt(4 - 0.16)}), kYellow);
  EXPECT_THAT(demo.drag(2, {0.3, 1}).texts(), Contains("Keine Bewegung möglich"));
}

TEST(Optics, FastestWayObeysTheLawOfRefraction) {
  Demo demo(177);
  double leastTime = 1e9;
  double ratio = 0;
  for (double x = 1; x < 4.5; x += 0.1) {
    const double time = demo.drag(3, {x, 0}).numberAfter("Lichtweg =");
    if (time < leastTime) std::tie(leastTime, ratio) = std::pair(time, demo.numberAfter(")="));
  }
  EXPECT_NEAR(ratio, 1.33, 0.03);
  EXPECT_TRUE(Demo(177, "Reflexionsgesetz interaktiv").scene().r2an);
}

TEST(Optics, PlateMovesTheRayAside) {
  Demo demo(179);
  demo.slider(1, 100).slider(2, 30).slider(3, 15);
  EXPECT_EQ(demo.numberAfter("Brechungswinkel"), 19.47);
  EXPECT_EQ(demo.numberAfter("Lichtstrahls um"), 19.4);
}

TEST(Optics, ImagesObeyTheLensEquation) {
  const struct {
    int radio, objectDistance;
    double imageDistance, imageSize;
  } cases[] = {{1, 40, -40, 20}, {1, 60, -30, 10}, {1, 10, 20, -40}, {1, 20, 0, 0}, {2, 20, 10, -10}};
  for (const auto& c : cases) {
    Demo demo(170);
    demo.radio(c.radio).slider(1, c.objectDistance).slider(2, 20).slider(3, 80);
    EXPECT_EQ(demo.numberAfter("Bildweite"), c.imageDistance);
    EXPECT_EQ(demo.numberAfter("Bildgröße"), c.imageSize);
  }
}

TEST(Optics, DivergingLensBendsTheParallelRayAwayFromTheAxis) {
  Demo demo(170, "Zerstreuungslinse");
  demo.slider(2, 20).slider(3, 100);
  const Vec2 center{demo.scene().malbreite / 50 * 25 + 100, demo.scene().malhoehe / 2};
  const Color onRay = colorAtPlace(demo, center + Vec2{100, -200});
  EXPECT_GT(onRay.blue(), onRay.red() + 100);
}

TEST(Optics, FirstBrightFringeLiesAtOneWavelength) {
  Demo demo(208);
  demo.slider(1, 60).slider(2, 20).slider(3, 50);
  EXPECT_EQ(colorAtPlace(demo, demo.scene().design(295, 200 + 200 * std::tan(0.25))), kBlue);
}

TEST(IdealGas, MembraneHoldsBackOnlyTheLargeMolecules) {
  Demo demo(210);
  demo.slider(1, 100).slider(2, 60).slider(3, 600);
  EXPECT_THAT(demo.texts(), Contains("Molekül A: 100:0"));
  demo.demonstration().startSimulation();
  for (int i = 0; i < 5000; ++i) demo.demonstration().step();
  EXPECT_NEAR(demo.repaint().numberAfter("Molekül A:"), 50, 20);
  EXPECT_THAT(demo.texts(), Contains("Molekül B: 60:0"));
}

/// The card of the counts at the top left hides no molecule: the foot of the card, below its lines, shows the same
/// pixels at the start and after the molecules have wandered.
TEST(IdealGas, MoleculesKeepOffTheCardOfTheCounts) {
  constexpr ui::Rect kFootOfTheCard{14, 54, 110, 59};
  Demo demo(210);
  demo.resize({536, 509});
  const ui::Bitmap atStart = demo.picture().copy(kFootOfTheCard);
  demo.demonstration().startSimulation();
  for (int i = 0; i < 2000; ++i) demo.demonstration().step();
  EXPECT_TRUE(demo.repaint().picture().copy(kFootOfTheCard) == atStart);
}

TEST(PlanetConfigurations, LongStepsStopAtEveryAlignment) {
  Demo demo(68);
  demo.scene().simulationsschritt = 20;
  for (const char* next :
       {"Jupiter Konjunktion", "Venus obere Konjunktion", "Jupiter Opposition", "Venus untere Konjunktion"}) {
    demo.demonstration().startSimulation();
    for (int i = 0; i < 100; ++i) demo.demonstration().step();
    EXPECT_THAT(demo.repaint().texts(), Contains(next));
  }
  EXPECT_EQ(demo.numberAfter("synodische Zeit"), 583);
  EXPECT_FALSE(demo.scene().simulationlaeuft);
}

TEST(WorldModels, EveryModelHasAllBodies) {
  Demo demo(16);
  for (int model = 1; model <= 7; ++model) {
    EXPECT_THAT(demo.radio(model).texts(),
                testing::IsSupersetOf({"Sonne", "Erde", "Mond", "Merkur", "Venus", "Mars", "Jupiter", "Saturn"}));
  }
}

TEST(Parallax, NearStarSwingsAgainstTheEarth) {
  Demo demo(222);
  EXPECT_EQ(colorAtPlace(demo.slider(1, 0), demo.scene().design(201.4, 100.8)), kRed);
  EXPECT_EQ(colorAtPlace(demo.slider(1, 180), demo.scene().design(27.1, 100.8)), kRed);
}

}  // namespace
}  // namespace demos
