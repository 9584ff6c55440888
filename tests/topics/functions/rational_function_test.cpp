#include "topics/functions/analysis/rational_function.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/error.h"
#include "support/override.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// The line of the discussion that begins with `label` and a tab, without them.
std::string line(const RationalFunction& f, std::string_view label) {
  for (const std::string& text : f.lines) {
    if (text.starts_with(std::string(label) + "\t")) return text.substr(label.size() + 1);
  }
  return "(keine Zeile " + std::string(label) + ")";
}

class RationalFunctions : public testing::Test {
 protected:
  support::Override<bool> comma{base::dezimalkomma, false};
};

TEST_F(RationalFunctions, ZerosOfTheDenominatorArePolesOrHolesByTheirMultiplicity) {
  struct Case {
    RationalCoefficients c;  // g3, g2, g1, g0, h3, h2, h1, h0
    std::string zeros, discontinuities;
    std::vector<double> poles;
  };
  const Case cases[] = {
      {{0, 1, 0, -1, 0, 0, 1, -1}, "-1; ", "Loch bei 1; ", {}},  // (x² - 1)/(x - 1) = x + 1 but at 1
      {{0, 0, 0, 1, 0, 0, 1, 0}, "keine", "Pol bei 0; ", {0}},
      {{0, 0, 0, 0.05, 0, 0, 1, 0}, "keine", "Pol bei 0; ", {0}},  // small, but no zero of g
      {{0, 1, -2, 1, 0, 1, -2, 1}, "keine", "Loch bei 1; ", {}},   // (x - 1)²/(x - 1)²
      {{1, 0, 0, 0, 0, 1, 0, 0}, "keine", "Loch bei 0; ", {}},     // x³/x² = x but at 0
      {{0, 1, 0, 0, 1, 0, 0, 0}, "keine", "Pol bei 0; ", {0}},     // x²/x³
      {{0, 0, 0, 1, 0, 1, -2, 1}, "keine", "Pol bei 1; ", {1}},    // 1/(x - 1)², without change of sign
      {{0, 0, 1, 0, 1, 0, -4, 0}, "keine", "Pol bei -2; Loch bei 0; Pol bei 2; ", {-2, 2}},  // x/(x³ - 4x)
      // (x - 1)(x - 1,00000001)/(x - 1)² = (x - 1,00000001)/(x - 1): g vanishes once at 1, h twice.
      {{0, 1, -2.00000001, 1.00000001, 0, 1, -2, 1}, "1; ", "Pol bei 1; ", {1}},
      // (x - 1)³/(x - 1)² = x - 1 but at 1.
      {{1, -3, 3, -1, 0, 1, -2, 1}, "keine", "Loch bei 1; ", {}},
  };
  for (const Case& c : cases) {
    const RationalFunction f = rationalFunction(c.c);
    EXPECT_EQ(line(f, "Nullstellen"), c.zeros) << f.lines[0];
    EXPECT_EQ(line(f, "Unstetigkeiten"), c.discontinuities) << f.lines[0];
    ASSERT_EQ(f.poles.size(), c.poles.size()) << f.lines[0];
    for (std::size_t i = 0; i < c.poles.size(); ++i) EXPECT_NEAR(f.poles[i], c.poles[i], 1e-9);
  }
}

TEST_F(RationalFunctions, TheAsymptoteIsThePolynomialPartOfTheQuotient) {
  struct Case {
    RationalCoefficients c;
    std::string asymptote;
  };
  const Case cases[] = {
      {{0, 0, 0, 1, 0, 0, 1, 0}, "0"},             // 1/x
      {{1, 0, 0, 0, 0, 1, 0, 0}, "1·X"},           // x³/x²
      {{1, 0, 0, 0, 0, 0, 1, 1}, "1·X^2-1·X+1"},   // x³/(x + 1) = x² - x + 1 - 1/(x + 1)
      {{0, 2, 0, 1, 0, 0, 1, -1}, "2·X+2"},        // (2x² + 1)/(x - 1) = 2x + 2 + 3/(x - 1)
      {{0, 3, 0, 0, 0, 2, 0, 1}, "1.5"},           // equal degrees
      {{1, -2, 0, 3, 0, 2, -1, 0}, "0.5·X-0.75"},  // (x³ - 2x² + 3)/(2x² - x): x/2 - 3/4 + (-3x/4 + 3)/(...)
  };
  for (const Case& c : cases) EXPECT_EQ(line(rationalFunction(c.c), "Asymptote"), "Y = " + c.asymptote);
}

TEST_F(RationalFunctions, DerivativesGiveExtremesAndInflectionsOnlyWhereTheSignChanges) {
  // 20x/(x² + 1): f' = 20(1 - x²)/(x² + 1)², f'' = 40x(x² - 3)/(x² + 1)³.
  const RationalFunction f = rationalFunction({0, 0, 20, 0, 0, 1, 0, 1});
  EXPECT_EQ(line(f, "Funktion"), "f(X) = (20·X)/(X^2+1)");
  EXPECT_EQ(line(f, "1.Ableitung"), "f'(X) = (-20·X^2+20)/(X^2+1)^2");
  EXPECT_EQ(line(f, "Extrempunkte"), "(-1 | -10); (1 | 10); ");
  EXPECT_EQ(line(f, "Wendepunkte"), "(-1.7321 | -8.6603); (0 | 0); (1.7321 | 8.6603); ");
  // At -√3 the slope is 20·(1 - 3)/16 = -2.5, and the tangent meets the y axis at -5√3·3/2.
  EXPECT_EQ(line(f, "Wendetangente"), "Y = -2.5·X -12.9904");
  EXPECT_EQ(f.poles, std::vector<double>{});

  // x³/(x² + 1) has f' = x²(x² + 3)/(x² + 1)², which does not change its sign at the saddle 0.
  const RationalFunction saddle = rationalFunction({1, 0, 0, 0, 0, 1, 0, 1});
  EXPECT_EQ(line(saddle, "Extrempunkte"), "keine");
  EXPECT_EQ(line(saddle, "Wendepunkte"), "(-1.7321 | -1.299); (0 | 0); (1.7321 | 1.299); ");
}

// Zeros, extremes and inflection points are decided with the coefficients as typed, exactly, where the roots of all
// at once merge close ones within their rounding or split a double one.
TEST_F(RationalFunctions, ZerosAreDecidedWithTheCoefficientsAsTyped) {
  struct Case {
    RationalCoefficients c;  // g3, g2, g1, g0, h3, h2, h1, h0
    std::string zeros, extremes, inflections;
  };
  const Case cases[] = {
      // 10^6·(x - 1)² ± 2·10^-10 over x + 5: no zero, or the two 1 ± √2·10^-8.
      {{0, 1e6, -2e6, 1000000.0000000002, 0, 0, 1, 5}, "keine", "", ""},
      {{0, 1e6, -2e6, 999999.9999999998, 0, 0, 1, 5}, "0.99999999; 1.00000001; ", "", ""},
      // (x - 1)³ - 10^-10·(x - 1): the three zeros 1 and 1 ± 10^-5.
      {{1, -3, 2.9999999999, -0.9999999999, 0, 0, 1, 5}, "0.99999; 1; 1.00001; ", "", ""},
      // (x - 0,1)², typed: one double zero, though the doubles of 0,2 and 0,01 part it into two.
      {{0, 1, -0.2, 0.01, 0, 0, 1, 5}, "0.1; ", "", ""},
      // u/(10^8·u³ + 10^-4), u = x - 1: f' = (b - 2au³)/h² and f'' = -6au²·(2b - au³)/h³ with a = 10^8, b = 10^-4,
      // so the maximum lies at u = (b/(2a))^(1/3), 0,52913, and the one inflection point at u = (2b/a)^(1/3), 0,41997
      // (mpmath), where f'' keeps its sign at u = 0.
      {{0, 0, 1, -1, 1e8, -3e8, 3e8, -99999999.9999}, "1; ", "(1.0001 | 0.5291); ", "(1.0001 | 0.42); "},
  };
  for (const Case& c : cases) {
    const RationalFunction f = rationalFunction(c.c);
    EXPECT_EQ(line(f, "Nullstellen"), c.zeros) << f.lines[0];
    if (!c.extremes.empty()) {
      EXPECT_EQ(line(f, "Extrempunkte"), c.extremes) << f.lines[0];
    }
    if (!c.inflections.empty()) {
      EXPECT_EQ(line(f, "Wendepunkte"), c.inflections) << f.lines[0];
    }
  }
}

TEST_F(RationalFunctions, TheTermsForThePlotKeepEveryDigit) {
  const RationalFunction f = rationalFunction({0, 0, 1.0 / 3, 0, 0, 0, 1, -0.123456789});
  EXPECT_EQ(f.term, "(0.333333333333*X)/(X-0.123456789)");
  EXPECT_EQ(line(f, "Funktion"), "f(X) = (0.3333·X)/(X-0.1235)");
  EXPECT_EQ(f.numerator, "(0.333333333333*X)");
  EXPECT_EQ(f.denominator, "(X-0.123456789)");
}

TEST_F(RationalFunctions, ACoefficientWrittenAs0Counts0) {
  const RationalFunction f = rationalFunction({1e-300, 0, 0, 1, 4e-5, 1, 0, -2});
  EXPECT_EQ(line(f, "Funktion"), "f(X) = (1)/(X^2-2)");
  EXPECT_EQ(f.term, "(1)/(X^2-2)");
  EXPECT_EQ(line(rationalFunction({0, 0, 0, 1, 0, 1e-4, 0, -2}), "Funktion"), "f(X) = (1)/(0.0001·X^2-2)");
}

// The discussion writes its terms and values with the decimal mark; the terms for the plot keep the point, and a term
// copied from the list reads as the one shown.
TEST_F(RationalFunctions, TheListFollowsTheDecimalMark) {
  const support::Override<bool> decimalComma(base::dezimalkomma, true);
  const RationalFunction f = rationalFunction({0.25, 0, -0.25, 0, 0, 1, 0, -2});  // (x³ - x)/(4x² - 8)
  EXPECT_EQ(line(f, "Funktion"), "f(X) = (0,25·X^3-0,25·X)/(X^2-2)");
  EXPECT_EQ(line(f, "Unstetigkeiten"), "Pol bei -1,41421; Pol bei 1,41421; ");
  EXPECT_EQ(line(f, "Asymptote"), "Y = 0,25·X");
  EXPECT_EQ(f.term, "(0.25*X^3-0.25*X)/(X^2-2)");
  for (const std::string& text : f.lines) EXPECT_EQ(text.find("0."), std::string::npos) << text;
  const std::string shown = line(f, "Funktion").substr(std::string("f(X) = ").size());
  for (const double x : {-3.0, 0.5, 2.0}) EXPECT_DOUBLE_EQ(terms::termwert(shown, x), terms::termwert(f.term, x));
}

TEST_F(RationalFunctions, WithoutANumeratorOrAVariableDenominatorThereIsNoFunction) {
  for (const RationalCoefficients& c :
       {RationalCoefficients{}, RationalCoefficients{0, 0, 1, 0, 0, 0, 0, 5},
        RationalCoefficients{1e-300, 0, 0, 0, 0, 1, 0, -2}, RationalCoefficients{-4e-5, 0, 1e-300, 0, 0, 1, 0, -2},
        RationalCoefficients{1e9, 0, 0, 0, 0, 0, 1e-300, 1}}) {
    const RationalFunction f = rationalFunction(c);
    EXPECT_EQ(f.error, 38);
    EXPECT_THAT(f.lines, IsEmpty());
    EXPECT_EQ(f.term, "");
    EXPECT_EQ(rationalTerm(c), "");
  }
}

}  // namespace
}  // namespace topics::functions
