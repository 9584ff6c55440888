#include "topics/functions/analysis/quadratic.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "platform/error.h"
#include "support/override.h"
#include "terms/term_state.h"

namespace topics::functions {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

platform::Lines reportOf(const QuadraticFields& f, const QuadraticFields& g = {}, const QuadraticFields& h = {}) {
  return quadraticReport({f, g, h});
}

TEST(Quadratic, TermsFollowTheCoefficientsOrElseTheZerosAndBracketWhatIsMoreThanANumber) {
  struct Case {
    QuadraticFields fields;
    const char* term;
  };
  const Case cases[] = {
      {{"1", "-2", "3"}, "1*X^2-2*X+3"},
      {{"", "2", ""}, "2*X"},
      {{"0", "0", "0"}, " "},
      {{"1+P", "-P", "2*P"}, "(1+P)*X^2-P*X+(2*P)"},
      {{"", "", "", "2", "-3"}, "(X-2)*(X+3)"},
      {{"", "", "", "", "5"}, "X*(X-5)"},
      {{"", "", "", "1+P", "-P"}, "(X-(1+P))*(X+P)"},
      {{}, ""},
      // With both given, graph and calculation take the coefficients.
      {{"2", "", "", "1", "1"}, "2*X^2"},
  };
  for (const Case& c : cases) EXPECT_EQ(quadraticTerm(c.fields), c.term) << c.fields.a << c.fields.x1;
}

TEST(Quadratic, CoefficientsComeFromEitherFormAndUseTheParameter) {
  const support::Override<double> p(terms::termspeicher.P, 2);
  EXPECT_EQ(quadraticOf({"", "", "", "2", "-3"}, 1), (Quadratic{1, 1, -6}));
  EXPECT_EQ(quadraticOf({"P", "1/2", ""}, 1), (Quadratic{2, 0.5, 0}));
  EXPECT_EQ(quadraticOf({"", "", "", "P", ""}, 1), (Quadratic{1, -2, 0}));
  EXPECT_EQ(quadraticOf({"3", "", "", "2", "-3"}, 1), (Quadratic{3, 0, 0}));
  EXPECT_EQ(quadraticOf({}, 1), Quadratic{});
  EXPECT_THROW(quadraticOf({"abc"}, 2), platform::Error);
}

TEST(Quadratic, TheNormalFormGivesTheZerosOfTheParabola) {
  struct Case {
    Quadratic f;
    std::optional<double> x1, x2;
  };
  const Case cases[] = {
      {{1, -2, -3}, 3, -1},           // (x - 3)(x + 1)
      {{1, -2, 1}, 1, std::nullopt},  // (x - 1)²
      // (x - 0.7)², (x + 2.05)², 3(x - 0.1)²: the discriminant is rounding, below 0 for the first
      {{1, -1.4, 0.49}, 0.7, std::nullopt},
      {{1, 4.1, 4.2025}, -2.05, std::nullopt},
      {{3, -0.6, 0.03}, 0.1, std::nullopt},
      {{2, 0, -8}, 2, -2},
      {{1, 0, 1}, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const NormalForm form = normalForm(c.f);
    ASSERT_EQ(form.x1.has_value(), c.x1.has_value());
    ASSERT_EQ(form.x2.has_value(), c.x2.has_value());
    if (c.x1) {
      EXPECT_DOUBLE_EQ(*form.x1, *c.x1);
    }
    if (c.x2) {
      EXPECT_DOUBLE_EQ(*form.x2, *c.x2);
    }
  }
  // Every double zero with three decimals, scaled: one zero, never a complex pair.
  std::mt19937 random(85);
  for (int trial = 0; trial < 2000; ++trial) {
    const double r = std::round(std::uniform_real_distribution(-50.0, 50.0)(random) * 1000) / 1000;
    const double a = std::pow(10.0, std::uniform_real_distribution(-3.0, 4.0)(random));
    const NormalForm form = normalForm({a, -2 * a * r, a * r * r});
    ASSERT_TRUE(form.x1) << r;
    EXPECT_NEAR(*form.x1, r, 1e-6 * std::max(1.0, std::abs(r)));
    EXPECT_FALSE(form.x2) << r;
  }
  const NormalForm complex = normalForm({1, 2, 5});  // -1 ± 2i
  EXPECT_DOUBLE_EQ(complex.realPart, -1);
  EXPECT_DOUBLE_EQ(complex.imaginaryPart, 2);
}

TEST(Quadratic, EachFunctionIsAnalysed) {
  EXPECT_THAT(reportOf({"0", "0", "5"}),
              IsSupersetOf({"    Lineare Funktion mit Steigung von 0", "    Schnittpunkt mit y-Achse bei 5",
                            "    Funktion hat keine Nullstelle"}));
  EXPECT_THAT(reportOf({"", "2", "-4"}), Contains("    Funktion hat Nullstelle bei 2"));
  EXPECT_THAT(reportOf({"1", "-2", "1"}),
              IsSupersetOf({"  Analyse von Funktion 1: Y = 1*X^2-2*X+1", "    nach oben geöffnete Parabel",
                            "    Scheitelpunkt bei (1; 0) /  Diskriminante 0", "    Funktion hat Nullstelle bei 1",
                            "    Wertebereich von 0 bis Unendlich."}));
  EXPECT_THAT(reportOf({"1", "0", "1"}),
              IsSupersetOf({"    Funktion hat keine reelle Nullstelle", "    … komplexe Nullstellen bei 0 ± 1 *i"}));
  // ∫ from -3 to 3 of 9 - x² is 36.
  EXPECT_THAT(
      reportOf({"-1", "", "9"}),
      IsSupersetOf({"    nach unten geöffnete Parabel", "    Funktion hat Nullstellen bei 3 und -3",
                    "    Fläche zwischen Funktion und x-Achse 36 FE", "    Wertebereich von -Unendlich bis 9"}));
  EXPECT_THAT(reportOf({"", "", "", "2", "-3"}),
              IsSupersetOf({"  Analyse von Funktion 1: Y = (X-2)*(X+3)", "    Parameter p = 1 / q = -6"}));
  EXPECT_THAT(reportOf({}), Contains("  Analyse von Funktion 1: "));
}

TEST(Quadratic, PairsAreCutWithTheSlopesOfBothGraphs) {
  // x² and x meet at 0 and 1, where the parabola rises with 0 and 2 and the line with 1.
  EXPECT_THAT(reportOf({"1"}, {"", "1"}),
              IsSupersetOf({"  Beziehung: Funktion 1 und 2", "  Graphen schneiden sich bei (1; 1) und (0; 0)",
                            "    Tangentenanstieg im 1.Schnittpunkt m1 = 2 / m2 = 1",
                            "    Tangentenanstieg im 2.Schnittpunkt m1 = 0 / m2 = 1"}));
  // x² touches 2x - 1 at 1; two lines meet once.
  EXPECT_THAT(reportOf({"1"}, {"", "2", "-1"}, {"", "-1", "3"}),
              IsSupersetOf({"  Graphen schneiden sich bei (1; 1)", "  Beziehung: Funktion 2 und 3",
                            "  Graphen schneiden sich bei (1.33333; 1.66667)"}));
  const platform::Lines sameShape = reportOf({"1", "1", "1"}, {"1", "1", "2"}, {"1", "1", "1"});
  EXPECT_THAT(sameShape, IsSupersetOf({"  Graphen schneiden sich nicht", "    Graphen sind deckungsgleich"}));
}

TEST(Quadratic, NumbersThatCannotBeComputedWithGiveAMessage) {
  EXPECT_THROW(reportOf({"1"}, {"abc"}), platform::Error);
  EXPECT_THROW(reportOf({"1e-300", "1e300"}), platform::Error);
  EXPECT_THROW(reportOf({"1e308", "-1e308", "1"}), platform::Error);
  // q = c / a = 10^308 is a double, but one at the end of them.
  EXPECT_THROW(reportOf({"1", "-2", "1e308"}), platform::Error);
  EXPECT_THAT(reportOf({"1e150", "", "-1e150"}), Contains("    Funktion hat Nullstellen bei 1 und -1"));
}

}  // namespace
}  // namespace topics::functions
