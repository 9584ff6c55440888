#include <gmock/gmock.h>

#include <complex>

#include "base/globals.h"
#include "support/demo.h"

namespace {

using support::Demo;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;

TEST(HeronMethod, AveragesTheSides) {
  EXPECT_THAT(Demo(21).slider(1, 2).slider(2, 3).texts(),
              IsSupersetOf({"y = 2/x = 1.3333333", "x² = 2.0069444", "(x+y)/2 = 1.4142157"}));
}

TEST(NestedIntervals, DigitsAreExact) {
  Demo demo(110);
  EXPECT_THAT(demo.slider(1, 2).texts(), IsSupersetOf({"1,", "1,4142", "√2 = 1.41421356237309504880…"}));
  EXPECT_THAT(demo.slider(2, 49).texts(), Contains("√49 = 7"));
  EXPECT_THAT(demo.radio(1).slider(2, 7).slider(3, 5).texts(), IsSupersetOf({"1,4000", "7/5 = 1.4"}));
  EXPECT_EQ(demo.scene().slider(2).max, 49);
}

TEST(ComplexSum, NumbersAreTypedByColumns) {
  Demo demo(135);
  demo.place({{3, 4}, {0, -1}}).type(3, 1, "2").type(3, 2, "1");
  EXPECT_EQ(demo.number(1, 3), 5);
  EXPECT_EQ(demo.number(2, 4), -90);
  EXPECT_EQ(demo.number(7, 1), 5);
  EXPECT_EQ(demo.number(7, 2), 4);
  EXPECT_EQ(demo.type(3, 1, "").scene().punktanzahl, 2);
  EXPECT_EQ(demo.cell(4, 2), "3");
}

TEST(ComplexProduct, MultipliesAndDivides) {
  Demo demo(195);
  EXPECT_THAT(demo.place({{1, 2}, {3, -1}}).texts(), IsSupersetOf({"Z1·Z2 (5 | 5)", "Winkel = 45°"}));
  EXPECT_THAT(demo.radio(2).texts(), Contains("Z1/Z2 (0.1 | 0.7)"));
  EXPECT_THAT(demo.place({{4, 0}, {-4, 0}}).texts(), IsSupersetOf({"Z1/Z2 (-1 | 0)", "Winkel = 180°"}));
  EXPECT_THAT(demo.place({{4, 0}, {0, 0}}).allText(), HasSubstr("nicht geteilt"));
}

TEST(ComplexProduct, StartsWithTheResultAndGClearOfTheValueCard) {
  using Complex = std::complex<double>;
  // The pictures of a window of 800 × 600 pixels and of the smallest one, with the table below them.
  for (const ui::Size panel : {ui::Size{575, 568}, ui::Size{535, 488}}) {
    for (const bool quotient : {false, true}) {
      Demo demo(195, quotient ? "Quotient komplexer Zahlen" : "");
      demo.resize(panel);
      const Complex first(demo.point(1).x, demo.point(1).y);
      const Complex second(demo.point(2).x, demo.point(2).y);
      const Complex factor = quotient ? 1.0 / second : second;
      const Complex result = first * factor;
      const Complex g = factor * first / std::abs(first);
      EXPECT_EQ(demo.colorAt({result.real(), result.imag()}), demos::kPurple) << panel.width;
      EXPECT_EQ(demo.colorAt({g.real(), g.imag()}), demos::kYellow) << panel.width;
    }
  }
}

TEST(ComplexSequences, PowersEndBeyondTheirReach) {
  Demo demo(109);
  EXPECT_EQ(demo.place({{2, 0}}).number(1, 5), 32);
  EXPECT_EQ(demo.cell(3, 1), "");
  EXPECT_EQ(demo.place({{0.3, 0.4}}).number(1, 3), -0.117);
}

TEST(ComplexSequences, FibonacciSequenceCloses) {
  Demo demo(223);
  demo.slider(1, 7).place({{2, 1}, {-1, 3}});
  EXPECT_EQ(demo.cell(6, 5), "Z14");
  EXPECT_EQ(demo.number(7, 5), 2);
  EXPECT_EQ(demo.number(8, 5), 1);
}

TEST(ComplexPowers, SquareOfIIsMinusOne) {
  Demo demo(240);
  demo.slider(1, 20).slider(2, 4);
  EXPECT_LT(demo.colorAt({-2.5, 2.5}).luminance(), 200);
}

TEST(ZetaFunction, MarksTheZerosOnTheAxis) {
  Demo demo(228);
  const auto dotsOnTheAxis = [&demo] {
    const demos::Scene& scene = demo.scene();
    int dots = 0;
    bool onDot = false;
    for (int column = 0; column < scene.malbreite; ++column) {
      const bool yellow = demo.colorAt(scene.toUnits({column + 0.5, scene.malhoehe / 2})) == demos::kYellow;
      dots += yellow && !onDot;
      onDot = yellow;
    }
    return dots;
  };
  // 14.13, 21.02, … 49.77 below 50; 14.13, 21.02 and 25.01 below 30.
  EXPECT_EQ(dotsOnTheAxis(), 10);
  demo.slider(1, 30);
  EXPECT_EQ(dotsOnTheAxis(), 3);
  demo.check(1, false);
  EXPECT_EQ(dotsOnTheAxis(), 0);
}

TEST(RationalAddition, AddsAndSubtracts) {
  EXPECT_THAT(Demo(43).slider(1, 150).slider(2, -250).texts(),
              IsSupersetOf({"Additionsergebnis -1", "Subtraktionsergebnis 4"}));
}

TEST(RootSpiral, LaysTheRootOnTheAxis) {
  Demo demo(99);
  EXPECT_THAT(demo.slider(1, 16).texts(), Contains("Wurzel aus 16 = 4.00000000 …"));
  EXPECT_EQ(demo.colorAt({4, 0}), demos::kGreen);
}

TEST(NapierRods, EndWithDiagonalSumsAndProductDigits) {
  const std::vector<std::string> texts = Demo(171).field(1, "12").field(2, "-34").texts();
  EXPECT_THAT(std::vector(texts.end() - 9, texts.end()),
              testing::ElementsAre("8", "8", "10", "0", "3", "4", "0", "0", "12 · (-34) = -408"));
}

TEST(NapierRods, TakeOneDigitMoreInAWideWindow) {
  Demo demo(171);
  demo.field(1, "1234567");
  EXPECT_THAT(demo.texts(), Contains("1. Faktor: erlaubt sind ganze Zahlen von -999999 bis 999999."));
  base::breitbild = true;
  EXPECT_THAT(demo.repaint().texts(), Contains("1234567 · 753 = 929628951"));
  EXPECT_THAT(demo.field(2, "-1234567").texts(), Contains("Ein Faktor darf höchstens 7 Zeichen haben."));
  base::breitbild = false;
}

TEST(InterestDiagram, ComparesSimpleAndCompoundInterest) {
  Demo demo(114);
  demo.slider(1, 20).slider(2, 5).resize({540, 400});
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Zinsguthaben = 3.00", "Zinseszinsguthaben = 7.04"}));
  EXPECT_THAT(demo.slider(1, 80).slider(2, 10).texts(), Contains("Zinseszinsguthaben = 2.2 Millionen"));
}

TEST(SetElements, AreSortedIntoTheSets) {
  Demo demo(121);
  EXPECT_THAT(demo.texts(), IsSupersetOf({"Durchschnittsmenge = {D, E}", "Komplementmenge 1 = {F, G, H}",
                                          "Vereinigungsmenge = {A, B, C, D, E, F, G}"}));
  demo.scene().punktanzahl = 3;
  EXPECT_THAT(demo.repaint().texts(), Contains("Menge 2 = ∅"));
}

}  // namespace
