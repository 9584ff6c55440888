// Rolling curves, spirals, linkages and machines.

#include <gmock/gmock.h>

#include "demos/engine/construction.h"
#include "demos/engine/palette.h"
#include "demos/functions/reuleaux_polygon.h"
#include "demos/functions/rope.h"
#include "platform/ui/bitmap.h"
#include "support/demo.h"

namespace demos {
namespace {

using support::Demo;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Whether this colour occurs within a pixel or two of a place on the screen.
bool shows(const Demo& demo, Vec2 place, Color color) {
  const ui::Point middle = toPoint(place);
  for (int y = middle.y - 2; y <= middle.y + 2; ++y) {
    for (int x = middle.x - 2; x <= middle.x + 2; ++x) {
      const Color found = demo.picture().pixel(x, y);
      if (std::hypot(found.red() - color.red(), found.green() - color.green(), found.blue() - color.blue()) < 70)
        return true;
    }
  }
  return false;
}

bool showsAtUnits(Demo& demo, Vec2 units, Color color) {
  return shows(demo, demo.scene().shifted(demo.scene().fromUnits(units)), color);
}

TEST(Cycloid, ArchIsAsWideAsTheCircumferenceAndAsHighAsTheDiameter) {
  Demo demo(39);
  demo.slider(1, 40).check(3, false);
  const double ground = demo.scene().skalierenreal(260);
  EXPECT_TRUE(shows(demo, {40 * kPi, ground - 80}, kInk));
  EXPECT_TRUE(shows(demo, {80 * kPi, ground - 6}, kInk));
  EXPECT_FALSE(shows(demo, {80 * kPi, ground - 80}, kInk));
}

TEST(Epicycloid, EqualRatiosGiveKnownCurves) {
  Demo demo(37, "Hypozykloide");
  demo.resize({700, 700}).check(1);
  // For the ratio 4 it is an astroid, here with its cusps on the diagonals.
  for (const double t : {0.3, 1.0, 2.0}) {
    const Vec2 astroid = Vec2{std::pow(std::cos(t), 3), std::pow(std::sin(t), 3)} * 200;
    EXPECT_TRUE(shows(demo, Vec2{350, 350} + rotated(astroid, kPi / 4), kInk)) << t;
  }
  EXPECT_EQ(demo.scene().slider(1).caption, "Außenkreis");
  EXPECT_EQ(demo.radio(1).scene().slider(1).caption, "Innenkreis");
}

TEST(Spirograph, IsSymmetricInItsWheelsAndNeedsDifferentOnes) {
  Demo demo(169);
  const ui::Bitmap picture = demo.slider(1, 12).slider(2, 30).picture();
  EXPECT_EQ(demo.slider(1, 30).slider(2, 12).picture(), picture);
  EXPECT_THAT(demo.slider(2, 30).texts(), Contains("keine Spirograph-Kurve für p = q"));
}

TEST(DoubleEpicycloid, ArmsThatTurnTogetherDrawACircleEvenWithoutSteps) {
  Demo demo(113);
  demo.slider(4, 0).slider(6, 0).slider(1, 150).slider(2, 10).slider(3, 10).steps(2, 0);
  int hits = 0;
  for (int radius = 130; radius <= 170; ++radius) {
    hits += showsAtUnits(demo, Vec2{-radius, 0} / 50, kRed) && showsAtUnits(demo, Vec2{0, -radius} / 50, kRed);
  }
  EXPECT_GT(hits, 0);
}

TEST(ChordEnvelopes, HaveTheirCuspsAtKnownPlaces) {
  Demo cardioid(105);
  EXPECT_TRUE(showsAtUnits(cardioid.slider(2, 300), {-2.02, 0}, kRed));
  Demo astroid(139);
  EXPECT_TRUE(showsAtUnits(astroid.slider(2, 100), heading(kPi / 4) * 3.98, kRed));
}

TEST(ArchimedeanSpiral, FirstTurnHasThePublishedLength) {
  Demo demo(190);
  demo.check(1, false).slider(1, 360).drag(1, {1, 2});  // one turn in two units
  EXPECT_EQ(demo.point(1), Vec2(0, 2));
  EXPECT_NEAR(demo.numberAfter("r ="), 1 / kPi, 1e-5);
  EXPECT_NEAR(demo.numberAfter("Bogenlänge ="), 21.25629 / kPi, 1e-3);
  EXPECT_THAT(demo.slider(1, 0).texts(), Contains("keine Kurve für Geschwindigkeit 0"));
}

TEST(LogarithmicSpiral, CornersGrowByTheGoldenRatio) {
  Demo demo(18);
  demo.slider(1, 2).slider(2, 12);
  EXPECT_EQ(demo.tablePoint(0, 4), Vec2(-1, -1));
  EXPECT_LT(distance(demo.tablePoint(3, 1), {1.61803, -1.61803}), 1e-4);
  EXPECT_NEAR(length(demo.tablePoint(6, 1)) / length(demo.tablePoint(3, 5)), 1.61803, 1e-4);
  EXPECT_TRUE(showsAtUnits(demo.check(3, false), {2.618, 2.618}, kBlue));
}

TEST(Involute, StringIsTangentAndAsLongAsTheArc) {
  Demo demo(131);
  demo.slider(2, 50).slider(1, 200);
  const Vec2 b = demo.tablePoint(0, 2);
  const Vec2 c = demo.tablePoint(0, 3);
  EXPECT_NEAR(dot(b, c - b), 0, 1e-4);
  EXPECT_NEAR(distance(b, c), toRadians(200), 1e-4);
  EXPECT_EQ(demo.slider(1, 3000).scene().regler1, 0);
}

TEST(Clothoid, PassesThroughTheTabulatedFresnelIntegrals) {
  Demo demo(175);
  demo.slider(2, 400).slider(1, 10);  // ∫cos u² and ∫sin u² from 0 to 1
  EXPECT_TRUE(showsAtUnits(demo, Vec2{0.904524, 0.310268} * 4 * std::sqrt(2), kYellow));
}

TEST(Catenary, FindsTheHyperbolicCosine) {
  Demo demo(47);
  const double x = std::asinh(3);  // y = cosh x has the length 3 from its vertex to here
  demo.slider(1, 60).place({{x, std::cosh(x)}, {-x, std::cosh(x)}});
  EXPECT_THAT(demo.texts(), Contains("y = 1 cosh(x/1) "));
  // The parabola through the vertex and the two level ends has no linear term, and writes none.
  EXPECT_THAT(demo.texts(), Contains("y = 0.65 x² +1"));
  EXPECT_LT(distance(demo.tablePoint(0, 3), {0, 1}), 1e-5);

  demo.place({{0, 0}, {0.00002, 3}});
  EXPECT_THAT(demo.allText(), Not(HasSubstr("Kette zu kurz")));
  demo.place({{-3, 0}, {3, 0}});
  EXPECT_THAT(demo.texts(), Contains("Kette zu kurz"));
  EXPECT_EQ(demo.cell(1, 3), "");
}

TEST(Catenary, ALongChainIsDrawnSmallerWithItsTrueCoordinates) {
  // y = 2 cosh(x/2) is 2·10 long from its vertex to x = 2 arsinh 10, where it stands 2·√101 high.
  const double x = 2 * std::asinh(10);
  Demo demo(47);
  demo.resize({536, 509}).place({{-x, 0}, {x, 0}}).slider(1, 400);
  EXPECT_LT(distance(demo.tablePoint(0, 3), {0, 2 - 2 * std::sqrt(101)}), 1e-4);
  EXPECT_LT(distance(demo.tablePoint(0, 2), {x, 0}), 1e-4);
  EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty())
      << "S sinks 18 units, and the picture holds 7 at full size";
  EXPECT_EQ(demo.slider(1, 60).place({{-1, 0}, {1, 0}}).slider(1, 30).scene().zoomfaktor, 50);
}

TEST(Pursuit, SlowPursuerSettlesOnAnInnerCircleAndAFastOneCatches) {
  Demo demo(6);
  demo.place({{0, 0}, {0, 4}, {3, 3}}).slider(2, 10).slider(1, 1700);
  EXPECT_NEAR(length(demo.tablePoint(3, 2)), 2, 0.04);  // the steps are finite

  demo.slider(2, 24).slider(1, 0).steps(400, 4);
  EXPECT_FALSE(demo.repaint().scene().simulationlaeuft);
  EXPECT_LT(distance(demo.tablePoint(3, 1), demo.tablePoint(3, 2)), 0.02);
}

TEST(TurningPencils, DoubleSpeedGivesTheCircleAboutB) {
  Demo demo(66);
  demo.slider(2, 20).drag(2, {2, 3});
  EXPECT_EQ(demo.point(2), Vec2(2, 0));
  EXPECT_TRUE(showsAtUnits(demo, Vec2{2, 0} + ui::polar(2, -0.7), kBlue));
}

TEST(Rope, IsMeasuredAlongStraightAndBentPieces) {
  Rope rope({0, 0});
  rope.straightTo({0, 10}).around({2, 10}, kPi).straightTo({4, 5});
  EXPECT_NEAR(rope.length(), 15 + 2 * kPi, 1e-12);
  EXPECT_LT(distance(rope.at(10 + kPi), {2, 12}), 1e-12);
}

TEST(BeltDrive, TurnsAreInverseToRadiiAndWheelsNeverOverlap) {
  Demo demo(238);
  demo.slider(1, 60).slider(2, 40);
  EXPECT_THAT(demo.texts(), testing::IsSupersetOf({"Radien 60 : 40", "Umdrehungszahl 2 : 3"}));
  // The centres stand 360 apart, and the wheels keep 10 apart: B's radius stops at 360 − 10 − 200.
  EXPECT_EQ(demo.slider(1, 200).slider(2, 151).scene().regler2, 150);
  EXPECT_NEAR(demo.drag(2, {-1, 2}).point(2).x, 4.4, 1e-9);

  demo.slider(1, 50).slider(2, 50).slider(3, 1).place({{3, 0}, {-3, 0}});
  EXPECT_TRUE(showsAtUnits(demo, {0, 1}, kNavy));
  EXPECT_TRUE(showsAtUnits(demo.radio(2), {0, 0}, kNavy));
}

/// The figure takes the height of P on wheel A and the place of Q across on the orbit about B, which has A's radius:
/// with equal wheels in phase it is a circle of that radius about the middle of the frame, which stands above B
/// and beside A. At full size the centres lie 470 pixels apart across and A's radius is 120.
TEST(Lissajous, EqualWheelsInPhaseDrawACircle) {
  Demo demo(239);
  demo.slider(1, 120).slider(2, 0).steps(30, 20);
  const Vec2 a = demo.point(1);
  const Vec2 b = demo.point(2);
  const double scale = (b.x - a.x) / (470.0 / kUnit);
  EXPECT_TRUE(showsAtUnits(demo, Vec2{b.x, a.y} + ui::polar(120.0 / kUnit * scale, 2), kMaroon));
}

TEST(BerardCurves, RodKeepsItsLengthOrIsTooShort) {
  Demo demo(15);
  demo.place({{0, 0}, {1, 0}, {4, 3}, {4, -3}}).slider(1, 0).slider(2, 250).slider(3, 125);
  EXPECT_EQ(demo.tablePoint(3, 2), Vec2(4, 4));
  EXPECT_EQ(demo.tablePoint(3, 3), Vec2(2.5, 2));
  EXPECT_THAT(demo.slider(2, 100).texts(), Contains("Der Stab ist zu kurz."));
  EXPECT_EQ(demo.cell(4, 2), "");
}

TEST(LemniscateLinkage, ProductOfFocalDistancesIsConstant) {
  Demo demo(64);
  const double focus = 2 * std::sqrt(2);
  demo.slider(2, 200).place({{-focus, 0}, {focus, 0}});
  for (const int angle : {0, 20, 100, 180, 250}) {
    const Vec2 m = demo.slider(1, angle).tablePoint(3, 1);
    EXPECT_NEAR(distance(m, {focus, 0}) * distance(m, {-focus, 0}), 8, 1e-3) << angle;
  }
  EXPECT_THAT(demo.slider(2, 280).texts(), Contains("Keine exakte Kurve zeichenbar"));
  EXPECT_EQ(demo.cell(4, 1), "");
}

TEST(LemniscateLinkage, KeepsItsShapeWhereItIsDrawnSmaller) {
  Demo demo(64);
  demo.resize({536, 509}).slider(2, 200).type(1, 1, "-2,8284271247").type(1, 2, "2,8284271247");
  for (const int angle : {0, 20, 100, 180, 250}) {
    const Vec2 m = demo.slider(1, angle).tablePoint(3, 1);
    EXPECT_NEAR(distance(m, {2 * std::sqrt(2), 0}) * distance(m, {-2 * std::sqrt(2), 0}), 8, 1e-3) << angle;
    EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty()) << angle;
  }
  EXPECT_LT(distance(demo.point(1), demo.point(2)), 4 * std::sqrt(2)) << "drawn smaller than the table says";
  EXPECT_EQ(demo.tablePoint(0, 2), Vec2(2.82843, 0));
}

TEST(Ellipsographs, DrawEllipsesWithTheExpectedAxes) {
  Demo demo(65, "Ellipsograph nach de Witt");
  const auto onEllipse = [](Vec2 center, double a, double b) {
    return center + Vec2{a * std::cos(4), b * std::sin(4)};
  };
  EXPECT_TRUE(showsAtUnits(demo.slider(2, 50).slider(3, 200), onEllipse({0, 2}, 4, 2), kBlue));
  EXPECT_TRUE(showsAtUnits(demo.radio(1).slider(3, 150).check(3, false), onEllipse({0, -4}, 1, 2), kBlue));
  EXPECT_EQ(demo.scene().slider(3).caption, "relative Lage");
}

TEST(Ellipsographs, AChangeOfLinkageStartsFromTheOthersOwnValue) {
  // The third slider means another thing in each: de Witt's 1.7 rod lengths would put Delaunay's pen far outside.
  Demo demo(65, "Ellipsograph nach de Witt");
  EXPECT_EQ(demo.scene().regler3, 170);
  EXPECT_EQ(demo.radio(1).scene().regler3, 135);
  EXPECT_EQ(demo.radio(2).scene().regler3, 170);
}

TEST(Ellipsographs, ShrinkSoThatAWholeTurnStaysInTheSmallestWindow) {
  for (const int linkage : {1, 2}) {
    Demo demo(65);
    demo.resize({536, 509}).radio(linkage).slider(2, 200).slider(3, 200);
    for (int angle = 0; angle <= 360; angle += 15) {
      demo.slider(1, angle);
      EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty())
          << "linkage " << linkage << ", " << angle << "°";
    }
  }
}

TEST(RollingEllipses, StartSideBySide) {
  Demo demo(209);
  demo.drag(1, {1.5, 1}).drag(2, {1, 2}).slider(1, 0);  // the major semi-axis is 2.5
  EXPECT_EQ(demo.point(1), Vec2(1.5, 0));
  EXPECT_EQ(demo.point(2), Vec2(0, 2));
  EXPECT_TRUE(showsAtUnits(demo, {5, 0}, kYellow));
}

TEST(ReuleauxPolygon, HasConstantWidthAndRestsOnTheGround) {
  for (const auto& [corners, width] : {std::pair{3, 100.0}, {5, 161.803}}) {
    const ReuleauxPolygon shape{corners, 100};
    for (double angle = 0; angle < 3; angle += 0.17) {
      const auto [top, bottom] = std::ranges::minmax(shape.outline({}, angle), {}, &Vec2::y);
      EXPECT_NEAR(bottom.y - top.y, width, 0.02);
      EXPECT_NEAR(bottom.y, shape.centerHeight(angle), 0.02);
    }
  }
}

TEST(ReuleauxWheels, StandInTheMiddleOfAHighPicture) {
  Demo demo(161);
  // Wheels 100 wide under a board 40 high: the figure from 380 to 520 has its middle at 450.
  demo.slider(1, 100).resize({800, 900});
  EXPECT_TRUE(shows(demo, {5, 521}, kBlue));  // the ground
  EXPECT_TRUE(shows(demo, {5, 420}, kBlue));  // the level of the wheels' tops
  EXPECT_FALSE(shows(demo, {5, 761}, kBlue));
}

TEST(RotaryEngine, HousingIsThirteenBySeventeenUnits) {
  Demo demo(201);
  demo.resize({660, 660}).slider(1, 10);
  EXPECT_TRUE(shows(demo, {330 + 130, 330}, kBlue));
  EXPECT_TRUE(shows(demo, {330, 330 - 170}, kBlue));
}

TEST(PulleyBlock, LoadRisesByAQuarterOrHalfOfThePull) {
  Demo demo(225);
  demo.slider(1, 50).drag(1, demo.scene().toUnits({0, 550}));
  const double left = (demo.scene().malbreite - 250) / 2.0;
  EXPECT_TRUE(shows(demo, {left + 50, 562 - 100}, kGreen));
  EXPECT_TRUE(shows(demo.radio(2), {left + 100, 462 - 200}, kGreen));
  EXPECT_NEAR(demo.drag(1, demo.scene().toUnits({0, 900})).scene().punktmenge[1].y, 670, 1e-9);
}

TEST(PulleyBlock, HighPictureLowersTheFigureByWholeCellsAndTheHandleFollowsTheMouse) {
  Demo demo(225);
  // The figure reaches from 20 to 700; centred in 1000 pixels it would move down by 140, so by two cells.
  demo.resize({900, 1000});
  EXPECT_NEAR(demo.scene().punktmenge[1].y, 100 + 150, 1e-9);
  EXPECT_NEAR(demo.drag(1, demo.scene().toUnits({0, 600})).scene().punktmenge[1].y, 600, 1e-9);
}

TEST(MoonPhases, WaxingMoonIsLitOnTheRight) {
  Demo demo(237);
  demo.resize({700, 700});
  const auto brightness = [&](int x, int y) { return demo.picture().pixel(x, y).luminance(); };
  EXPECT_LT(brightness(350, 360 - 275), 70);
  EXPECT_GT(brightness(350, 360 + 275), 150);
  EXPECT_GT(brightness(350 - 275 + 10, 370), brightness(350 - 275 - 10, 370) + 100);
}

}  // namespace
}  // namespace demos
