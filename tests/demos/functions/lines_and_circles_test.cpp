#include <gmock/gmock.h>

#include "base/number_text.h"
#include "support/demo.h"

namespace {

using support::Demo;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using ui::Vec2;

bool isRed(ui::Color color) { return color.red() > color.blue() + 80; }

TEST(CassiniCurves, DistancesHaveTheProductBSquared) {
  Demo demo(156);
  demo.place({{-4, 0}, {5, 0}, {1, 2}});
  const Vec2 s = demo.tablePoint(0, 4);
  EXPECT_NEAR(distance(s, {-4, 0}) * distance(s, {4, 0}), 25, 1e-3);
  EXPECT_TRUE(isRed(demo.colorAt({0, -3})));

  demo.place({{-5, 0}, {4, 0}, {-5, 0.2}});
  EXPECT_EQ(demo.cell(1, 4), "") << "the circles do not meet";
  for (const double x : {-3, 3}) EXPECT_TRUE(isRed(demo.colorAt({x, 0}))) << "inner vertices of the two ovals";
}

TEST(CircleInversion, ImageOfACircle) {
  Demo demo(153);
  demo.slider(1, 100).place({{1, 1}, {4, 1}, {5, 1}});
  EXPECT_EQ(demo.tablePoint(0, 3), Vec2(2.5, 1));
  EXPECT_EQ(demo.number(3, 3), 0.5);
  EXPECT_EQ(demo.type(1, 2, "1").number(3, 3), 4) << "concentric";
  EXPECT_EQ(demo.type(1, 2, "2").cell(0, 3), "") << "through the centre: a line";
}

TEST(CircleInversion, ImageOfALine) {
  Demo demo(150);
  demo.slider(1, 100).place({{0, 0}, {2, 0}, {2, 2}});
  EXPECT_EQ(demo.tablePoint(3, 1), Vec2(1, 0));
  EXPECT_EQ(demo.tablePoint(3, 2), Vec2(2, 0));
  EXPECT_EQ(demo.tablePoint(3, 3), Vec2(1, 1));
}

/// Inversion carries the images out as the square of the radius: the radius reaches only as far as the circles and
/// the images of the start figure stay in view, less far in the smallest picture than in a large one.
TEST(CircleInversion, RadiusReachesAsFarAsThePictureShowsTheImages) {
  for (const int program : {150, 153}) {
    int largest = 0;
    for (const ui::Size panel : {ui::Size{536, 509}, ui::Size{1400, 1000}}) {
      Demo demo(program);
      const demos::Slider& radius = demo.resize(panel).scene().slider(1);
      EXPECT_GT(radius.max, largest) << program;
      largest = radius.max;
      demo.slider(1, radius.max);
      EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty()) << program;
      EXPECT_THAT(demo.demonstration().strayShapes(), testing::IsEmpty()) << program;
    }
    EXPECT_LE(largest, 350) << program;
  }
}

TEST(TangentsToCircle, OutsideOnAndInside) {
  Demo demo(149);
  demo.slider(1, 150).place({{0, 0}, {0, 5}});
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Berührungspunkt A (2.4 | 1.8)", "Berührungspunkt B (-2.4 | 1.8)"}));
  EXPECT_THAT(demo.drag(2, {1.8, 2.4}).texts(), Contains("Punkt P liegt auf dem Kreis"));
  EXPECT_THAT(demo.drag(2, {1, 1}).allText(), Not(HasSubstr("Berührungspunkt")));
}

/// A circle of radius 6 is drawn smaller in the smallest picture, and the touching points keep their true places.
TEST(TangentsToCircle, LargeCircleIsDrawnSmallerWithTrueTouchingPoints) {
  Demo demo(149);
  demo.resize({536, 509}).type(1, 1, "0").type(2, 1, "0").type(1, 2, "0").type(2, 2, "10").slider(1, 300);
  EXPECT_THAT(demo.demonstration().strayShapes(), testing::IsEmpty());
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Kreisradius 6", "Berührungspunkt A (4.8 | 3.6)"}));
  EXPECT_EQ(demo.tablePoint(3, 1), Vec2(4.8, 3.6));
}

TEST(CircleVectorForm, PointAndSquaredRadius) {
  Demo demo(79);
  demo.place({{1, -1}}).slider(1, 90).slider(2, 300);
  EXPECT_EQ(demo.tablePoint(0, 2), Vec2(1, 2));
  EXPECT_THAT(demo.texts(), Contains("= 9"));
}

/// Types the true places of the centres into the table, which lists M, M' and M" in its first rows.
void typeCentres(Demo& demo, std::initializer_list<Vec2> centres) {
  for (int row = 1; const Vec2 centre : centres) {
    demo.type(1, row, base::zahlzutext2(centre.x)).type(2, row, base::zahlzutext2(centre.y));
    ++row;
  }
}

TEST(RadicalAxes, CommonPointsAndRadicalCentre) {
  Demo demo(80);
  demo.slider(1, 250).slider(2, 250).slider(3, 250);
  typeCentres(demo, {{-3, 0}, {3, 0}});
  EXPECT_THAT(demo.texts(), Contains("Potenzlinie 12: X = 0"));
  EXPECT_EQ(demo.tablePoint(0, 4), Vec2(0, -4));
  EXPECT_EQ(demo.cell(3, 1), "") << "the third circle is off";
  typeCentres(demo.check(2), {{-3, 0}, {3, 0}, {3, 2}});
  EXPECT_THAT(demo.texts(), Contains("Potenzlinie 13: Y = -3·X +1"));
  EXPECT_EQ(demo.tablePoint(3, 5), Vec2(0, 1));

  demo.slider(1, 100).slider(2, 200);
  typeCentres(demo, {{-3, 0}, {3, 0}, {5, 0}});
  EXPECT_EQ(demo.cell(0, 4), "B(12)");
  EXPECT_EQ(demo.tablePoint(0, 4), Vec2(-1, 0));
  EXPECT_EQ(demo.cell(3, 5), "") << "parallel axes";
}

/// With radii of 7 and 1 the radical centre of circles about (−4 | 0), (−2 | 0) and (−2 | 2) lies at (9 | 1), beyond
/// the smallest picture: the figure is drawn smaller, and the table keeps the true places.
TEST(RadicalAxes, LargeCirclesAreDrawnSmallerWithTheirTruePlaces) {
  Demo demo(80);
  typeCentres(demo.resize({536, 509}).check(2), {{-4, 0}, {-2, 0}, {-2, 2}});
  demo.slider(1, 350).slider(2, 50).slider(3, 50);
  EXPECT_EQ(demo.tablePoint(3, 5), Vec2(9, 1));
  EXPECT_EQ(demo.tablePoint(0, 1), Vec2(-4, 0));
  EXPECT_THAT(demo.texts(), Contains("Kreis 3: M\" (-2 | 2)"));
  EXPECT_THAT(demo.demonstration().strayDots(), testing::IsEmpty());
  EXPECT_THAT(demo.demonstration().strayShapes(), testing::IsEmpty()) << "the circle of radius 7 too";
  EXPECT_LT(distance(demo.scene().punktmenge[1], demo.scene().origin()), 4 * 50) << "drawn smaller";

  EXPECT_EQ(demo.type(1, 2, "-1").tablePoint(3, 5), Vec2(5.5, 4.5)) << "a typed place is a true one";
}

TEST(PointSlopeForm, LineAndPerpendicular) {
  Demo demo(58);
  demo.place({{1, 1}}).slider(1, 200).check(3);
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Geradengleichung y = 2 x -1", "Nullstelle x0 = 0.5",
                                          "Senkrechte y = -0.5 x +1.5", "Nullstelle x1 = 3"}));
}

TEST(HesseForm, TwoLines) {
  Demo demo(60);
  demo.check(1).place({{2, 0}, {-1, -1}});
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Anstieg m = unendlich", "Lotlänge p2 = 1.41", "Winkel 2 = 225°",
                                          "Geradengleichung 2: y = -x -2", "Schnittpunkt (2 | -4)"}));
}

TEST(InterceptForm, TwoLines) {
  Demo demo(59);
  demo.check(1).place({{2, 0}, {0, 1}, {1, 0}, {0, 2}});
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Anstiegswinkel = 153.43°", "Geradengleichung y = -0.5 x +1",
                                          "Schnittpunkt (0.67 | 0.67)", "Schnittwinkel 36.87°"}));
}

TEST(TwoPointForm, VerticalAndParallelLines) {
  Demo demo(136);
  demo.place({{0, 0}, {1, 1}}).click({3, -2}).click({3, 1});
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Geradengleichung x = 3", "Schnittpunkt (3 | 3)", "Schnittwinkel 45°"}));
  EXPECT_THAT(demo.drag(4, {1, -4}).texts(), Contains("Schnittwinkel 0°"));
  EXPECT_THAT(demo.allText(), Not(HasSubstr("Schnittpunkt")));
}

TEST(VectorAddition, TypingChangesOnlyThatVector) {
  Demo demo(61);
  demo.scene().punktanzahl = 2;
  demo.drag(demos::kPointS, {0, 0}).place({{3, 0}, {0.02, -4}});
  demo.type(2, 1, "180");
  EXPECT_EQ(demo.point(2), Vec2(0.02, -4));
  EXPECT_EQ(demo.numberAfter("Gesamtvektor ="), 249);
  EXPECT_EQ(demo.type(1, 3, "149").numberAfter("Gesamtvektor ="), 200);
  EXPECT_EQ(demo.type(1, 3, "").scene().punktanzahl, 2);
}

TEST(VectorComponents, GroundPlaneSeenFromAbove) {
  Demo demo(147);
  demo.slider(1, 135).slider(2, 0).slider(3, 90).slider(4, 60).slider(6, -30);
  EXPECT_THAT(demo.texts(), IsSupersetOf({"(3|0|0)", "(3|2|-1)"}));
  EXPECT_TRUE(isRed(demo.colorAt({1.5, 0}))) << "the x component points to the right";
}

TEST(DivisionRatio, InsideOutsideAndAtTheEnd) {
  Demo demo(71);
  EXPECT_EQ(demo.place({{-3, 0}, {1, 0}, {0, 0}}).numberAfter("Teilverhältnis t ="), 3);
  EXPECT_EQ(demo.drag(3, {5, 2}).numberAfter("Teilverhältnis t ="), -2);
  EXPECT_THAT(demo.drag(3, {1, 0}).texts(), Contains("Teilverhältnis t ist unendlich"));
}

TEST(PlaneIntercepts, Equation) {
  Demo demo(129);
  demo.drag(1, {3, 1}).drag(2, {1, 1}).drag(3, {-2, 0});
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Punkt C (2 | 0 | 0)", "Ebene: 3 X +2 Y +6 Z = 6"}));
}

TEST(CircleEnvelope, CardioidReachesThreeRadiiFromTheCentre) {
  Demo demo(90, "Konstruktion der Kardioide");
  demo.resize({850, 730}).slider(1, 100).slider(2, 100);
  const auto isBlank = [&](int dx) { return demo.colorAt(demo.scene().toUnits({425 + dx, 365})) == ui::kWhite; };
  EXPECT_FALSE(isBlank(300));
  EXPECT_TRUE(isBlank(304));
}

TEST(RootsOfUnity, Values) {
  Demo demo(89);
  EXPECT_THAT(demo.slider(1, 3).results(), ElementsAre("w0 = 1", "w1 = -0.5+0.866 i", "w2 = -0.5-0.866 i"));
  demo.slider(1, 2).radio(5).drag(1, {0, 2.5});  // five cells to the unit: z = i/2
  EXPECT_THAT(demo.results(), ElementsAre("w0 = 0.5+0.5 i", "w1 = -0.5-0.5 i"));
}

TEST(Means, OfOneAndFour) {
  Demo demo(91);
  const auto choose = [&](int point, double number) {
    demo.scene().punktmenge[point].x = 120 + 50 * number;
    return demo.repaint().texts();
  };
  choose(1, 1);
  EXPECT_THAT(choose(2, 4), IsSupersetOf({"Arithmetisches Mittel = 2.5", "Geometrisches Mittel = 2",
                                          "Harmonisches Mittel = 1.6", "Quadratisches Mittel = 2.92",
                                          "Logarithmisches Mittel = 2.16", "Heronisches Mittel = 2.33"}));
  EXPECT_THAT(choose(2, -1), Contains(HasSubstr("Mittel = ")).Times(2));
}

TEST(PrimeSieve, LeavesThePrimes) {
  Demo demo(70);
  demo.resize({850, 315}).radio(2);
  EXPECT_EQ(demo.texts().size(), 26u) << "1 and the primes up to 100";
  EXPECT_THAT(demo.slider(2, 3).texts(), IsSupersetOf({"25", "35", "49"}));
  EXPECT_EQ(demo.slider(2, 1).texts().size(), 100u);
  EXPECT_THAT(demo.slider(2, 0).slider(1, 5000).texts(),
              ElementsAre("1000003", "1000033", "1000037", "1000039", "1000081", "1000099"));
}

TEST(PrimeSieve, LimitSnapsToPrimes) {
  Demo demo(70);
  EXPECT_EQ(demo.slider(2, 8).scene().regler2, 11);
  EXPECT_EQ(demo.slider(2, 10).scene().regler2, 7);
}

}  // namespace
