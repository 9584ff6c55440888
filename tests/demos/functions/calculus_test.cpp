#include <gmock/gmock.h>

#include "support/demo.h"

namespace {

using support::Demo;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// Sets the sliders 1, 2, 3, 4 and 6, as far as positions are given.
Demo& setSliders(Demo& demo, const std::vector<int>& positions) {
  for (int i = 0; i < std::ssize(positions); ++i) demo.slider(demos::kSliderNumbers[i], positions[i]);
  return demo;
}

TEST(FunctionGraphs, WriteTheirProperties) {
  const struct {
    int program;
    std::vector<int> sliders;
    std::vector<std::string> texts;
  } cases[] = {
      {56, {-40, 30, 0, 20}, {"Wertebereich = [ -1 ; 3 ]", "kleinste Periode = 240°", "kleinste Periode = 4/3 π"}},
      {56, {40, 20, 0, -20}, {"Nullstelle x = 0.52", "Nullstelle x = 2.62"}},
      {13, {100, -200, 0, 0}, {"kleinste Periode = 90°", "kleinste Periode = 0.5 π"}},
      {163, {100, 100, 0, -100}, {"Nullstelle x = 0.8814"}},
      {134, {200, 100, -400, 50}, {"(x+0.5)", "Nullstelle x = 1.5"}},
      {98, {200, -100, -300, 100}, {"Definitionsbereich: x < -1", "Nullstelle = -9"}},
      {98, {100}, {"Logarithmus zur Basis 1 ist nicht definiert"}},
      {98, {200, 0}, {"Logarithmus von x = 0 ist nicht definiert"}},
      {198, {100, 0, -100}, {"DB: x <= -1 ; x >= 1"}},
      {198, {-100, 0, 400}, {"DB: -2 <= x <= 2"}},
      {198, {-10, 60, -90}, {"DB: x = 3"}},
      {198, {0, -100, 200}, {"DB: x <= 2"}},
      {198, {0, 0, -1}, {"DB: -"}},
      {46, {50, 100}, {"Gerade y = 2 x +1", "Anstiegswinkel 63.43°", "Punkt P(2 | 5)", "Nullstelle x = -0.5"}},
      {122, {0, 100, 0, 0, 0}, {"Nullstelle = 0", "keine Extremstelle", "Wendestelle = 0"}},
      {122, {100, 0, 0, 0, 0}, {"Nullstelle = 0", "Extremstelle = 0", "keine Wendestelle"}},
      {122, {100, 0, -400, 0, 400}, {"Nullstelle = -1,41421", "Nullstelle = 1,41421", "Wendestelle = 0,8165"}},
      {122, {0, 0, 0, 1, -600}, {"Nullstelle = 600"}},
  };
  for (const auto& [program, sliders, texts] : cases) {
    Demo demo(program);
    EXPECT_THAT(setSliders(demo, sliders).texts(), IsSupersetOf(texts)) << program;
  }
}

TEST(LinearFunction, SlidesPIntoViewAndBackToWhereTheUserPutIt) {
  Demo demo(46);
  demo.resize({536, 509}).drag(1, {-1.5, 0});
  for (const int slope : {250, -250}) {
    // y = ±5x + 1.5 leaves a picture of ±5 units at x = -1.5; P must lie on the line inside it.
    const ui::Vec2 p = demo.slider(2, slope).point(1);
    EXPECT_NEAR(p.y, slope / 50.0 * p.x + 1.5, 1e-9) << slope;
    EXPECT_TRUE(demo.scene().bounds().contains(demo.scene().fromUnits(p))) << slope;
    EXPECT_GT(p.x, -1.5) << slope;
  }
  EXPECT_EQ(demo.slider(2, 60).point(1), ui::Vec2(-1.5, -0.3));
  // A horizontal line at the highest intercept still runs through the picture.
  const ui::Vec2 p = demo.slider(2, 0).slider(1, demo.scene().slider(1).max).point(1);
  EXPECT_TRUE(demo.scene().bounds().contains(demo.scene().fromUnits(p)));
}

TEST(FunctionGraphs, CosinesHaveTheirOwnZeros) {
  Demo cosine(56);
  EXPECT_THAT(setSliders(cosine, {40, 20, 0, -20}).check(1).texts(),
              IsSupersetOf({"Nullstelle x = 1.05", "Nullstelle x = 5.24"}));
  Demo hyperbolic(163);
  EXPECT_THAT(setSliders(hyperbolic, {100, 100, 0, -200}).check(1).texts(),
              IsSupersetOf({"Nullstelle x = 1.317", "Nullstelle x = -1.317"}));
  EXPECT_THAT(hyperbolic.slider(4, 0).texts(), Contains("keine Nullstelle"));
}

TEST(SlopeFunction, SecantBecomesTangent) {
  Demo demo(32);
  demo.field(1, "X^2").slider(1, 50);
  EXPECT_THAT(demo.slider(2, 50).texts(), Contains("Sekante Y = 3 X -2"));
  EXPECT_THAT(demo.slider(2, 1).texts(), Contains("Tangente Y = 2 X -1"));
}

TEST(CurvatureFunction, IsTheReciprocalRadiusOfACircle) {
  Demo demo(3);
  demo.field(1, "5-(4-X^2)^0.5").slider(1, 0).check(2);
  const ui::Color color = demo.colorAt({1.5, 0.5});
  EXPECT_GT(color.red() - color.blue(), 100);
}

TEST(NowhereDifferentiable, TriangleWavesAddUp) {
  Demo demo(17);
  demo.radio(1).slider(1, 1).check(1, false).check(2);
  EXPECT_LT(demo.colorAt({0.75, 1}).luminance(), 150);
}

TEST(RectangleSums, EncloseTheIntegral) {
  Demo demo(44);
  demo.field(1, "x+2000").field(2, "1").field(3, "2").slider(1, 2);
  EXPECT_EQ(demo.numberAfter("Untersumme ="), 2001.25);
  EXPECT_EQ(demo.numberAfter("Obersumme ="), 2001.75);
  EXPECT_EQ(demo.field(1, "SIN(X)").field(2, "0").field(3, "PI").numberAfter("Integral ="), 2);
  EXPECT_EQ(demo.scene().field(3).text, "PI");
}

// The sums take the least and the greatest value of each strip as enclosures prove them, not as columns of pixels
// show them: the peak 10^6 of 10^6/(1+(10^6·(x-0,3))²) in the first of 12 strips of [0, 6] makes the upper sum
// 500000, and √x has the lower sum Σ √(k/2)/2 = 9,11634 and the upper one 10,34108 (k from 0 and 1 to 11 and 12).
TEST(RectangleSums, AreThoseOfTheTrueLeastAndGreatestValues) {
  Demo demo(44);
  demo.field(1, "1000000/(1+(1000000*(X-0.3))^2)").field(2, "0").field(3, "6").slider(1, 12);
  EXPECT_EQ(demo.numberAfter("Obersumme ="), 500000);
  EXPECT_EQ(demo.numberAfter("Integral ="), 3.1416);
  demo.field(1, "SQRT(X)");
  EXPECT_EQ(demo.numberAfter("Untersumme ="), 9.1163);
  EXPECT_EQ(demo.numberAfter("Obersumme ="), 10.3411);
  EXPECT_EQ(demo.numberAfter("Integral ="), 9.798);
}

TEST(RectangleSums, CopeWithOddInput) {
  Demo demo(44);
  EXPECT_THAT(demo.field(1, "0").allText(), Not(HasSubstr("Fehler")));
  EXPECT_EQ(demo.field(3, "").scene().field(3).text, "1");
  // An end before the start becomes start + 1 with four decimals, and the area is taken up to the end shown.
  demo.field(1, "1000").field(2, "0,123456").field(3, "0");
  EXPECT_EQ(demo.scene().field(3).text, "1.1235");
  EXPECT_EQ(demo.numberAfter("Integral ="), 1000.044);
  for (const char* term : {"LN(X)", "X-0.5"}) EXPECT_THAT(demo.field(1, term).allText(), HasSubstr("negativ"));
  EXPECT_THAT(demo.field(1, "(").allText(),
              HasSubstr("„(“ ist für f(x) kein lesbarer Term: an Stelle 2 fehlt eine Zahl oder ein Term."));
}

TEST(Quadrature, RulesOnACubic) {
  Demo demo(45);
  demo.field(1, "X^3").field(2, "0").field(3, "2").slider(1, 1);
  for (int radio = 1; const double sum : {1.0, 3.5, 5.0, 4.0, 4.0}) {
    EXPECT_EQ(demo.radio(radio++).numberAfter("Numerischer Wert ="), sum);
  }
  EXPECT_EQ(demo.scene().slider(1).text, "3");
}

// The integral is what enclosures prove, not the sum of nodes that miss a peak 10^-6 wide: the area under
// 10^6/(1+(10^6·(x-0,3))²) from 0 to 6 is π less 3,5·10^-6. Values below the decimals keep their digits: e^-30·x³ on
// [0, 2] has the integral 4e^-30 = 3,7430·10^-13, and the rules give e^-30 times the sums of x³.
TEST(Quadrature, TheIntegralIsProvenAndTinyValuesKeepTheirDigits) {
  Demo demo(45);
  demo.field(1, "1000000/(1+(1000000*(X-0.3))^2)").field(2, "0").field(3, "6").slider(1, 1);
  EXPECT_EQ(demo.numberAfter("Integral ="), 3.1416);
  demo.field(1, "EXP(0-30)*X^3").field(3, "2");
  EXPECT_THAT(demo.allText(), HasSubstr("Integral = 3.743E-13 FE"));
  const char* sums[] = {"9.3576E-14", "3.2752E-13", "4.6788E-13", "3.743E-13", "3.743E-13"};
  const char* errors[] = {"-75 %", "-12.5 %", "25 %", "0 %", "0 %"};
  for (int radio = 1; radio <= 5; ++radio) {
    const std::string shown = demo.radio(radio).allText();
    EXPECT_THAT(shown, HasSubstr(std::string("Numerischer Wert = ") + sums[radio - 1] + " FE")) << radio;
    EXPECT_THAT(shown, HasSubstr(std::string("Fehler = ") + errors[radio - 1])) << radio;
  }
}

TEST(RootIterations, ApproachTheRootOfTwo) {
  const std::vector<double> iterates[] = {{2, 4.0 / 3, 10.0 / 7},
                                          {2, 4.0 / 3, 7.0 / 5},
                                          {1.5, 17.0 / 12, 577.0 / 408},
                                          {1.5, 1.375},
                                          {2, 1.5, 1.25, 1.375}};
  Demo demo(124);
  demo.field(1, "X*X-2").type(1, 1, "1").type(1, 2, "2");
  for (int radio = 1; const std::vector<double>& expected : iterates) {
    demo.radio(radio++);
    for (int row = 2; const double x : expected) EXPECT_NEAR(demo.number(1, row++), x, 1e-6) << radio - 1;
  }
}

TEST(RootIterations, StopWhereTheyCannotGoOn) {
  Demo demo(124, "Intervallhalbierungsverfahren");
  demo.field(1, "X-0.5").place({{0, 0}, {1, 0}});
  EXPECT_EQ(demo.cell(1, 3), "0.5");
  EXPECT_EQ(demo.cell(1, 4), "");
  EXPECT_THAT(demo.field(1, "X*X+1").allText(), HasSubstr("dasselbe Vorzeichen"));
  EXPECT_THAT(demo.radio(3).texts(), Not(Contains(HasSubstr("P1("))));
}

TEST(FixedPoints, AreFoundByRelaxationAndCobweb) {
  constexpr double kFixedPointOfCosine = 0.739085;
  EXPECT_NEAR(Demo(127).slider(1, 14).slider(2, 60).number(7, 5), kFixedPointOfCosine, 1e-6);
  EXPECT_NEAR(Demo(63).field(1, "COS(X)").slider(1, 50).numberAfter("y50 ="), kFixedPointOfCosine, 1e-5);
}

TEST(EpsilonStrip, EulerSequenceEntersIt) {
  Demo demo(22);
  EXPECT_EQ(demo.slider(1, 100).slider(3, 10).numberAfter("ab dem"), 13);
  EXPECT_EQ(demo.slider(1, 0).numberAfter("ab dem"), 1);
}

TEST(EpsilonStrip, NamesTheFirstTermFromWhichAllStayInside) {
  const std::pair<std::vector<int>, int> cases[] = {
      {{100, 0, 10, 100, 100}, 9},  {{200, 100, 5, 100, 0}, 20},     {{100, 490, 10, 100, 500}, 1},
      {{0, 300, 10, 0, 100}, 1},    {{100, -300, 10, 100, -300}, 4}, {{0, 1, 10, -100, 550}, 1},
      {{0, 100, 50, -100, 550}, 8},
  };
  Demo demo(181);
  for (const auto& [sliders, index] : cases) EXPECT_EQ(setSliders(demo, sliders).numberAfter("ab dem"), index);
  EXPECT_THAT(setSliders(demo, {100, 0, 10, 0, 100}).texts(), Contains("kein Grenzwert"));
}

}  // namespace
