#include <gmock/gmock.h>

#include "demos/functions/polynomial.h"
#include "support/demo.h"

namespace {

using support::Demo;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using ui::Vec2;

/// Whether a strong colour, rather than paper or grid, lies at this place.
bool isDrawn(Demo& demo, Vec2 at) { return demo.colorAt(at).luminance() < 190; }

TEST(Polynomial, InterpolationMeetsEightPoints) {
  const std::vector<Vec2> points{{-8, 1}, {-6, -3}, {-3.5, 2}, {-1, 0}, {0.02, 4}, {3, -2}, {7, 5}, {8, 0}};
  const auto f = demos::interpolationPolynomial(points);
  for (const Vec2 point : points) EXPECT_NEAR((*f)(point.x), point.y, 1e-9);
}

TEST(Interpolation, WritesTheTerm) {
  Demo demo(86);
  demo.scene().punktanzahl = 3;
  EXPECT_THAT(demo.place({{0, 0}, {1, 10}, {-1, 10}}).texts(), Contains("y = 10 x²"));
  EXPECT_THAT(demo.place({{-3, -1}, {0, 1}, {3, 3}}).texts(), Contains("y = 0.6667 x+1"));
  EXPECT_THAT(demo.place({{0, 0}, {300, 3}, {-300, 3}}).texts(), Contains("y = 0.00003333 x²"));
  EXPECT_THAT(demo.place({{1, 0}, {1, 2}}).texts(), Contains("Keine Funktion, zwei gleiche Argumente!"));
}

TEST(ParabolaThroughPoints, FindsVertexZerosAndIntersections) {
  Demo demo(168);
  demo.check(2).place({{-1, 0}, {0, -3}, {3, 0}, {0, -3}, {2, -1}});
  EXPECT_THAT(demo.texts(),
              IsSupersetOf({"y = 1 x²-2 x-3", "Scheitelpunkt (1 | -4)", "1. Nullstelle = -1", "2. Nullstelle = 3",
                            "Gerade y = x -3", "Schnittpunkt (0 | -3)", "Schnittpunkt (3 | 0)"}));
  EXPECT_THAT(demo.type(1, 4, "2").texts(), IsSupersetOf({"Gerade x = 2", "Schnittpunkt (2 | -3)"}));
  demo.check(2, false).type(2, 1, "1");
  EXPECT_EQ(demo.point(4), Vec2(2, -3)) << "a hidden point must keep its place";
}

TEST(PowerFunctions, GraphsFollowTheChosenForm) {
  Demo demo(196);
  demo.check(2, false).check(3, false).check(4, false).slider(1, 100);
  EXPECT_TRUE(isDrawn(demo, {-2, 4}));
  EXPECT_TRUE(isDrawn(demo.radio(2), {-2, 2}));
  EXPECT_TRUE(isDrawn(demo.radio(3), {0.5, 4}));
  EXPECT_TRUE(isDrawn(demo.radio(4), {-3, 3}));
  EXPECT_TRUE(isDrawn(demo.radio(1).slider(1, 25), {4, 2}));
  EXPECT_FALSE(isDrawn(demo, {-4, 2}));
}

TEST(FloorFunction, RoundsDownOnBothSidesOfZero) {
  Demo demo(167);
  demo.slider(1, 50);
  EXPECT_THAT(demo.texts(), Contains("y = 1 [x -0.5]"));
  EXPECT_TRUE(isDrawn(demo, {3.2, 2}));
  EXPECT_TRUE(isDrawn(demo, {-1.8, -3}));
  EXPECT_FALSE(isDrawn(demo, {2.5, 1.5})) << "steps are not joined";
}

TEST(AbsoluteValue, FindsTheZeros) {
  const struct {
    int a, b, c, d, e;
    const char* zeros;
  } cases[] = {{1, 0, -1, 0, 0, "Nullstelle 1 ; -1"}, {1, 2, 0, 0, -1, "Nullstelle 2"},
               {1, 0, 1, 0, 0, "keine Nullstelle"},   {1, 1, -4, 1, -1, "Nullstelle 2 ; -2"},
               {2, 1, 0, -1, -2, "Nullstelle 4 ; 0"}, {1, 1, -2, 1, -1, "unendlich viele Nullstellen"}};
  Demo demo(166);
  for (const auto& [a, b, c, d, e, zeros] : cases) {
    demo.slider(3, 100 * a).slider(1, 50 * b).slider(2, 50 * c).slider(6, 100 * d).slider(4, 50 * e);
    EXPECT_THAT(demo.texts(), Contains(zeros));
  }
}

TEST(BinomialFormula, BothSidesAgree) {
  Demo demo(115);
  demo.slider(1, 20).slider(2, 50);
  EXPECT_THAT(demo.texts(), IsSupersetOf({"(a+b)² = 49", "2ab = 20", "a²+2ab+b² = 49"}));
  EXPECT_THAT(demo.radio(2).texts(), IsSupersetOf({"(a-b)² = 9", "a²-2ab+b² = 9", "b-a"}));
}

TEST(BarrelRule, IsExactWhicheverEndIsOnTheLeft) {
  Demo demo(26);
  demo.type(1, 1, "3").type(1, 2, "-1").type(2, 1, "9").type(2, 2, "1").type(2, 3, "1");
  EXPECT_THAT(demo.texts(),
              IsSupersetOf({"Y = 1·X^2", "Fassregel A = 9.3333", "Flächeninhalt A = 9.3333", "Fehler = 0 %"}));
}

TEST(CubicSpline, EndConditions) {
  Demo demo(92);
  demo.scene().punktanzahl = 3;
  demo.place({{1, 0}, {-1, 0}, {0, 1}});
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Y = -0.5*X^3-1.5*X^2+1", "Y = 0.5*X^3-1.5*X^2+1"}));
  EXPECT_THAT(demo.check(1).texts(), Contains("Y = -1*X^2+1").Times(2));
  demo.scene().punktanzahl = 5;
  demo.place({{-2, -6}, {-1, 0}, {0.5, -0.375}, {1, 0}, {3, 24}});
  EXPECT_THAT(demo.texts(), Contains("Y = 1*X^3-1*X").Times(4)) << "extrapolated ends reproduce a cubic";
  demo.check(2).place({{-2, 4}, {-1, 1}, {1, 1}, {2, 4}, {4, 16}});
  EXPECT_THAT(demo.texts(), Contains("Y = 1*X^2").Times(4));
  EXPECT_EQ(demo.rightClick({1, 1}).scene().slider(1).max, 4);
}

TEST(ValueCard, LeavesTheTopOfTheYAxisFree) {
  for (const int program : {86, 92}) {
    Demo demo(program);
    for (double y = 4; y < 5.8; y += 0.1) EXPECT_LT(demo.colorAt({0, y}).luminance(), 200) << program << " " << y;
  }
}

TEST(Tangent, OfTheSquareFunction) {
  Demo demo(81);
  demo.field(1, "P*X^2").field(2, "1").check(5).slider(1, 50);
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Tangente Y = 2 X -1", "Normale Y = -0.5 X +1.5", "Radius = 5.59",
                                          "Mittelpunkt M(-4 | 3.5)", "T-N-Dreiecksfläche = 1.25 FE"}));
  EXPECT_THAT(demo.slider(1, 0).texts(), IsSupersetOf({"Anstieg der Tangente = 0", "Normale X = 0", "Radius = 0.5"}));
}

TEST(Tangent, ShowsNothingThatDoesNotExist) {
  Demo demo(81);
  EXPECT_THAT(demo.field(1, "3*X/7+1").allText(), Not(HasSubstr("Krümmungskreis")));
  EXPECT_THAT(demo.field(1, "LN(X)").slider(1, -50).allText(), Not(HasSubstr("Anstieg")));
  EXPECT_THAT(
      demo.field(1, "SIN(X)+*").texts(),
      Contains("„SIN(X)+*“ ist für f(x) kein lesbarer Term: vor „*“ an Stelle 8 fehlt eine Zahl oder ein Term."));
}

TEST(Secant, TendsToTheTangent) {
  Demo demo(82);
  demo.field(1, "X^2").slider(1, 35).slider(2, 36);
  EXPECT_EQ(demo.numberAfter("Sekantenanstieg ="), 1.42);
  EXPECT_THAT(demo.slider(2, 35).texts(),
              IsSupersetOf({"Anstieg der Tangente = 1.4", "Sekante ist die Tangente in A"}));
}

TEST(UnitCircle, Values) {
  Demo demo(137);
  EXPECT_THAT(demo.slider(1, 300).texts(), IsSupersetOf({"   = 1/6 π", "Sinus = 0.5", "Kotangens = 1.73205"}));
  EXPECT_THAT(demo.slider(1, 2700).texts(), IsSupersetOf({"Tangens = unbestimmt", "Kotangens = 0"}));
  demo.slider(1, 5).check(2).steps(1, 5);
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Winkel = 360°", "   = 2 π", "Kotangens = unbestimmt"}));
}

TEST(ParabolaFromZeros, Equations) {
  Demo demo(141);
  demo.drag(1, {-1, 2}).drag(2, {3, 0}).slider(1, 50);
  EXPECT_THAT(demo.texts(),
              IsSupersetOf({"Scheitelpunkt (1 | -8)", "Gleichung y = 2 (x+1)·(x-3)", "Normalform y = 2 x² -4 x -6"}));
}

TEST(ShiftedPowers, Parabola) {
  Demo demo(48);
  demo.slider(3, 100).drag(demos::kPointS, {1, -1});
  EXPECT_THAT(demo.texts(),
              IsSupersetOf({"Scheitelpunktsform y = (x-1)² -1", "Normalform y = x² -2 x", "Nullstellen bei 0 ; 2"}));
}

TEST(ShiftedPowers, CubicFollowsTheZoom) {
  Demo demo(123);
  demo.slider(3, 4).zoom(0.5).drag(demos::kPointS, {2, 5});
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Scheitelpunktsform y = 0.04 (x-2)³ +5", "Nullstelle x1 = -3",
                                          "Normalform y = 0.04 x³ -0.24 x² +0.48 x +4.68"}));
}

}  // namespace
