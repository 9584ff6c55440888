#include "base/limits.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>

namespace base {
namespace {

using Kind = Limit::Kind;

/// Limits known from mathematics, towards +∞ and -∞, as pupils meet them.
TEST(LimitAtInfinity, KnownLimitsOfEveryKind) {
  struct Case {
    const char* term;
    Limit plus, minus;
  };
  const Limit plusInfinity{Kind::PlusInfinity}, minusInfinity{Kind::MinusInfinity}, none{}, undefined{Kind::Undefined};
  const auto value = [](double v) { return Limit{Kind::Value, v}; };
  const Case cases[] = {
      // polynomials: the sign of the leading term decides
      {"7", value(7), value(7)},
      {"X^2-1000*X", plusInfinity, plusInfinity},
      {"X^3-X", plusInfinity, minusInfinity},
      {"-2*X^5+X^4", minusInfinity, plusInfinity},
      {"-X^4", minusInfinity, minusInfinity},
      // rational functions of every degree difference
      {"(X+1)/(X^2-4)", value(0), value(0)},
      {"(2*X^2+1)/(X^2-4)", value(2), value(2)},
      {"X^3/(X^2-1)", plusInfinity, minusInfinity},
      {"-X^4/(X^2+1)", minusInfinity, minusInfinity},
      {"(X^5+1)/(3*X^2)", plusInfinity, minusInfinity},
      // exponential and logarithm
      {"EXP(X)", plusInfinity, value(0)},
      {"-EXP(X)+3", minusInfinity, value(3)},
      {"X*EXP(-X)", value(0), minusInfinity},
      {"LN(X)", plusInfinity, undefined},  // no values left of 0
      {"LN(X)/X", value(0), undefined},
      {"SQRT(X)", plusInfinity, undefined},
      {"1+1/SQRT(X)", value(1), undefined},
      // powers, roots and logarithms against each other
      {"1000/X", value(0), value(0)},
      {"(X+1000)/X", value(1), value(1)},
      {"LN(X)/X^0.01", value(0), undefined},
      {"1-X^(-0.05)", value(1), undefined},
      {"X^0.001", plusInfinity, undefined},
      {"LN(LN(X))", plusInfinity, undefined},
      {"SQRT(X+1)-SQRT(X)", value(0), undefined},
      {"SQRT(X^2+X)-X", value(0.5), plusInfinity},
      {"X-LN(X)", plusInfinity, undefined},
      {"X^2*EXP(-X)", value(0), plusInfinity},
      {"EXP(X)/X^100", plusInfinity, value(0)},
      {"2^X", plusInfinity, value(0)},
      {"0.5^X", value(0), plusInfinity},
      {"(1+2/X)^X", value(M_E * M_E), value(M_E * M_E)},
      {"X*SIN(1/X)", value(1), value(1)},
      {"COS(X)/X", value(0), value(0)},
      {"EXP(-X)*SIN(X)", value(0), none},
      // oscillating: bounded, damped, unbounded with both signs or with one
      {"SIN(X)", none, none},
      {"SIN(X)/X", value(0), value(0)},
      {"X*SIN(X)", none, none},
      {"X*(1+SIN(X))", none, none},
      {"X*(2+SIN(X))", plusInfinity, minusInfinity},
      {"X+SIN(X)", plusInfinity, minusInfinity},
      {"SIN(PI*X)", none, none},
      {"ARCTAN(X)", value(M_PI / 2), value(-M_PI / 2)},
      {"(1+1/X)^X", value(M_E), value(M_E)},
  };
  for (const Case& c : cases) {
    for (const auto& [sign, expected] : {std::pair{1.0, c.plus}, std::pair{-1.0, c.minus}}) {
      const Limit limit = limitAtInfinity(c.term, sign);
      EXPECT_EQ(limit.kind, expected.kind) << c.term << " towards " << sign << "∞";
      if (expected.kind == Kind::Value) {
        EXPECT_NEAR(limit.value, expected.value, 1e-9 * std::max(1.0, std::abs(expected.value))) << c.term;
      }
    }
  }
}

TEST(LimitAtInfinity, SequencesLookAtWholePlacesOnly) {
  const LimitSearch whole{.whole = true};
  EXPECT_EQ(limitAtInfinity("(-1)^X", 1, whole).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("(-1)^X/X", 1, whole), (Limit{Kind::Value, 0}));
  EXPECT_NEAR(limitAtInfinity("1-X^(-0.05)", 1, whole).value, 1, 1e-12);
  EXPECT_NEAR(limitAtInfinity("(X+1)/(2*X)", 1, whole).value, 0.5, 1e-12);
  EXPECT_EQ(limitAtInfinity("X*(-1)^X", 1, whole).kind, Kind::None);
  EXPECT_EQ(limitAtInfinity("MCARLO(0)", 1, whole).kind, Kind::None);
}

/// A random polynomial in X with whole coefficients from -9 to 9, its leading one not 0, as text.
std::pair<std::string, int> randomPolynomial(std::mt19937& random, int degree) {
  std::uniform_int_distribution digit(-9, 9);
  int lead = 0;
  while (lead == 0) lead = digit(random);
  std::string text = "(" + std::to_string(lead) + "*X^" + std::to_string(degree);
  for (int k = degree - 1; k >= 0; --k) text += "+(" + std::to_string(digit(random)) + ")*X^" + std::to_string(k);
  return {text + ")", lead};
}

TEST(LimitAtInfinity, RationalFunctionsFollowTheirDegreesAndLeadingCoefficients) {
  std::mt19937 random(85);
  for (int trial = 0; trial < 300; ++trial) {
    const int n = trial % 6, m = trial / 6 % 6;
    const auto [numerator, a] = randomPolynomial(random, n);
    const auto [denominator, b] = randomPolynomial(random, m);
    for (const double sign : {1.0, -1.0}) {
      const Limit limit = limitAtInfinity(numerator + "/" + denominator, sign);
      const std::string what = numerator + "/" + denominator + (sign > 0 ? " at +∞" : " at -∞");
      if (n <= m) {
        ASSERT_EQ(limit.kind, Kind::Value) << what;
        EXPECT_NEAR(limit.value, n < m ? 0 : static_cast<double>(a) / b, 1e-15) << what;
      } else {
        // a/b·x^(n-m) far out
        const bool positive = (a > 0) == (b > 0) ? (sign > 0 || (n - m) % 2 == 0) : !(sign > 0 || (n - m) % 2 == 0);
        EXPECT_EQ(limit.kind, positive ? Kind::PlusInfinity : Kind::MinusInfinity) << what;
      }
    }
  }
}

TEST(LimitAtInfinity, TheTextSaysWhichWayTheValuesGo) {
  EXPECT_EQ(limitText({Kind::PlusInfinity}, 1, 2), "+∞");
  EXPECT_EQ(limitText({Kind::MinusInfinity}, 1, 2), "-∞");
  EXPECT_EQ(limitText({}, 1, 2), "unbestimmt");
  EXPECT_EQ(limitText({Kind::Value, 0.125}, 1, 2), "0.13");
  EXPECT_EQ(limitText({Kind::Undefined}, 1, 2), "");
}

}  // namespace
}  // namespace base
