#include "terms/enclosure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "terms/term.h"

namespace terms {
namespace {

/// Sets the parameters and slots that the terms below read, and puts them back afterwards.
class EnclosureTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = termspeicher;
    termspeicher.P = 3;
    termspeicher.Q = 0.8;
    termspeicher.terme[1] = "X^2+1";
    termspeicher.terme[2] = "F2(X)";
  }
  void TearDown() override { termspeicher = saved_; }

 private:
  TTermspeicher saved_;
};

/// Every keyword with an enclosure, some operators at the language's limits, and the step functions.
const char* const kTerms[] = {
    "SQR(X)",      "SQRT(X)",    "EXP(X)",    "LN(X)",         "ABS(X)",     "SI(X)",       "SIN(X)",
    "COS(X)",      "TAN(X)",     "ARCCOS(X)", "LG(X)",         "ARCTAN(X)",  "SINH(X)",     "COSH(X)",
    "TANH(X)",     "INT(X)",     "SGN(X)",    "F1(X)",         "F2(X)",      "COT(X)",      "LD(X)",
    "ARCSIN(X)",   "ARSINH(X)",  "ARCOSH(X)", "ARTANH(X)",     "SEC(X)",     "GAMMA(X)",    "GAUSS(X)",
    "CI(X)",       "EI(X)",      "BETA(X)",   "BESSJ0(X)",     "BESSJ1(X)",  "WURZEL3(X)",  "WURZEL4(X)",
    "LOG(X)",      "CSC(X)",     "WP(X)",     "FRAC(X)",       "EXPP(X)",    "GAMMALN(X)",  "HEAVISIDE(X)",
    "SINW(X)",     "COSW(X)",    "TANW(X)",   "COTW(X)",       "ARCTANW(X)", "ARCSINW(X)",  "GSUMME(X)",
    "SN(X)",       "CN(X)",      "DN(X)",     "EULERPHI(X)",   "AI(X)",      "BI(X)",       "ARCCOT(X)",
    "ARCSEC(X)",   "DIGAMMA(X)", "TIME(X)",   "ARCCSC(X)",     "COTH(X)",    "SZ(X)",       "W5(X)",
    "GAUSSPHI(X)", "X^0.5",      "X^-2",      "X^X",           "(-8)^X",     "X\\3",        "X%3",
    "7%X",         "X#2",        "X<1>-1",    "X&3",           "[X]",        "|X-1|",       "X*X*X*X*X*X*X*X*X*X",
    "1/(X-1)",     "X^13",       "X^3.5",     "(X-1)^2/(X-1)", "X;2+P",      "(X-4)/(X+8)", "(X+4)/(8-X)",
};

/// Terms whose signs their form proves where the balls of their parts hold 0.
const char* const kSignedTerms[] = {
    "EXP(0-40)/SIN(X)^2+1", "SIN(X)^2-1", "1/ABS(X-1)-2", "0.5*(X-1)^(-0.5)-1", "(X-1)^(1/3)*SQRT(X)-1",
};

/// The language's value at every sampled place lies in the enclosure, and where the enclosure says the term is
/// defined everywhere or nowhere, the language agrees; so too, with `narrowed`, for the enclosure with its parts
/// narrowed to their mean-value forms.
void holdsEveryValueOfTheLanguage(bool narrowed) {
  std::mt19937 random(20261231);
  std::uniform_real_distribution unit(0.0, 1.0);
  std::vector<const char*> texts(std::begin(kTerms), std::end(kTerms));
  texts.insert(texts.end(), std::begin(kSignedTerms), std::end(kSignedTerms));
  for (const char* text : texts) {
    const Term term(text);
    const TermEnclosure enclosure(term);
    ASSERT_TRUE(enclosure.supported()) << text;
    for (int trial = 0; trial < 400; ++trial) {
      const double scale = std::pow(10.0, 4 * unit(random) - 1);
      const double from = scale * (2 * unit(random) - 1);
      const double to = trial % 5 == 0 ? from : from + scale * unit(random) * std::pow(10.0, -4 * unit(random));
      termspeicher.P = 3;
      const Enclosure e = narrowed ? enclosure.centredOver(from, to) : enclosure.over(from, to);
      for (int k = 0; k <= 8; ++k) {
        const double x = from + (to - from) * k / 8;
        termspeicher.P = 3;
        const TermValue v = term.evaluate(x);
        const std::string where = std::string(text) + " over [" + std::to_string(from) + ", " + std::to_string(to) +
                                  "] at " + std::to_string(x);
        if (e.defined == Defined::Everywhere) {
          EXPECT_TRUE(v.usable()) << where << ", status " << int(v.status);
        }
        if (e.defined == Defined::Nowhere) {
          EXPECT_FALSE(v.usable()) << where << ", value " << v.value;
        }
        if (v.usable() && e.defined != Defined::Nowhere) {
          // The language's special functions are good to about 10^-11.
          const double slack = 1e-9 * std::max(1.0, std::abs(v.value));
          EXPECT_TRUE(e.lower - slack <= v.value && v.value <= e.upper + slack)
              << where << ": " << v.value << " not in [" << e.lower << ", " << e.upper << "]";
        }
      }
    }
  }
}

TEST_F(EnclosureTest, HoldsEveryValueOfTheLanguageAndItsDomain) { holdsEveryValueOfTheLanguage(false); }

// A slot that calls itself may give a value back after a failure, and then nothing is narrowed: here it does not.
TEST_F(EnclosureTest, SoDoesTheEnclosureWithItsPartsNarrowed) {
  termspeicher.terme[2] = "X-1";
  holdsEveryValueOfTheLanguage(true);
}

TEST_F(EnclosureTest, KnowsWhereTheLanguageRefusesAndWhereStepsJump) {
  struct Case {
    const char* term;
    double from, to;
    Defined defined;
    bool continuous;
  };
  const Case cases[] = {
      {"LN(X)", -1, -0.5, Defined::Nowhere, true},
      {"SQRT(X)", -1, 1, Defined::Partly, true},
      {"X^0.5", 1e-15, 1e-15, Defined::Nowhere, true},  // below e^-16
      {"X^0.5", 0, 0, Defined::Everywhere, true},
      {"2*X", 1e10, 2e10, Defined::Nowhere, true},    // a factor of 10^10 is out of range
      {"X^2", 1.5e5, 1.6e5, Defined::Nowhere, true},  // beyond 10^10 is too large
      {"1/X", -1, 1, Defined::Partly, true},
      {"INT(X)", 0.5, 1.5, Defined::Everywhere, false},
      {"INT(X)", 0.5, 0.9, Defined::Everywhere, true},
      {"SGN(X)", -1, 1, Defined::Everywhere, false},
      {"(-8)^(1/3)", 0, 1, Defined::Nowhere, true},  // a negative base needs a whole exponent
      {"(-2)^X", 3, 3, Defined::Everywhere, true},
      {"F2(X)", 0, 1, Defined::Nowhere, true},  // a slot that calls itself
      // inside the domain (-1, 1) below 0 as above it
      {"ARTANH(X)", -0.9, -0.5, Defined::Everywhere, true},
      {"ARTANH(X)", -0.999, -0.998, Defined::Everywhere, true},
      {"ARTANH(X)", -0.99, 0.5, Defined::Everywhere, true},
      {"ARTANH(X)", -0.99999999999999889, -0.99999999999998579, Defined::Everywhere, true},
  };
  for (const Case& c : cases) {
    const Enclosure e = TermEnclosure(Term(c.term)).over(c.from, c.to);
    EXPECT_EQ(e.defined, c.defined) << c.term << " over [" << c.from << ", " << c.to << "]";
    if (e.defined == Defined::Everywhere) {
      EXPECT_EQ(e.continuous, c.continuous) << c.term;
    }
  }
  // as sharp below 0 as above it: from the values at the ends
  const Enclosure below = TermEnclosure(Term("ARTANH(X)")).over(-0.9, -0.5);
  EXPECT_NEAR(below.lower, std::atanh(-0.9), 1e-7);
  EXPECT_NEAR(below.upper, std::atanh(-0.5), 1e-7);
  EXPECT_FALSE(TermEnclosure(Term("MCARLO(0)+X")).supported());
  // ψ rises from -∞ at -4 to its root -3.6352933664369 and is negative between them: a ball there proves it
  const Enclosure psi = TermEnclosure(Term("DIGAMMA(X)")).over(-3.817, -3.794);
  EXPECT_EQ(psi.defined, Defined::Everywhere);
  EXPECT_LT(psi.upper, 0);
}

// The text of the third derivative of x³/(x²-1) holds (x²-1)^8, and the language refuses it from |x| = 6.32 on,
// where a part passes 10^10. Its balls over [5.625, 5.703125] pass the limit too; the mean-value forms of its parts
// do not. Across the border they may not prove it defined.
TEST_F(EnclosureTest, NarrowedPartsProveALongTermWithinTheLanguagesLimits) {
  termspeicher.terme[2] = "X-1";
  const Term third(
      "(((3*2*(X^2-1)+3*2*X*2*X+2*3*2*X*X+3*X^2*2-(2*3*2*X*X+2*3*X^2+2*3*X^2))*(X^2-1)^2+(3*2*X*(X^2-1)+3*X^2*2*X-"
      "(2*3*X^2*X+X^3*2))*2*(X^2-1)*2*X-(2*(2*(3*2*X*(X^2-1)+3*X^2*2*X-(2*3*X^2*X+X^3*2))*(X^2-1)+(3*X^2*(X^2-1)-X^"
      "3*2*X)*2*2*X)*X+(3*X^2*(X^2-1)-X^3*2*X)*2*(X^2-1)*2))*((X^2-1)^2)^2-((3*2*X*(X^2-1)+3*X^2*2*X-(2*3*X^2*X+X^3*"
      "2))*(X^2-1)^2-(3*X^2*(X^2-1)-X^3*2*X)*2*(X^2-1)*2*X)*2*(X^2-1)^2*2*(X^2-1)*2*X)/(((X^2-1)^2)^2)^2");
  const TermEnclosure e(third);
  EXPECT_EQ(e.over(5.625, 5.703125).defined, Defined::Partly);
  const Enclosure narrowed = e.centredOver(5.625, 5.703125);
  EXPECT_EQ(narrowed.defined, Defined::Everywhere);
  // x³/(x²-1) = x + (1/(x-1) + 1/(x+1))/2, whose third derivative is -6(x⁴+6x²+1)/(x²-1)⁴.
  for (const double x : {5.625, 5.66, 5.703125}) {
    const double v = -6 * (x * x * x * x + 6 * x * x + 1) / std::pow(x * x - 1, 4);
    EXPECT_LE(narrowed.lower, v) << x;
    EXPECT_GE(narrowed.upper, v) << x;
  }
  ASSERT_FALSE(third.evaluate(6.33).usable());
  EXPECT_NE(e.centredOver(6.25, 6.4).defined, Defined::Everywhere);
}

TEST_F(EnclosureTest, ThePureModeHasNoLimitOnMagnitudes) {
  const TermEnclosure square(Term("X^2"), TermEnclosure::Mode::Pure);
  EXPECT_EQ(square.over(1e5, 2e5).defined, Defined::Everywhere);
  // ln x / x^0.01 at x = 2^(2^40) is far below anything a double holds, and positive.
  const Enclosure far = TermEnclosure(Term("LN(X)/X^0.01"), TermEnclosure::Mode::Pure).atScaled(1, 1LL << 40, 128);
  EXPECT_EQ(far.defined, Defined::Everywhere);
  EXPECT_GT(far.lower, 0);
  EXPECT_LT(far.upper, 1e-300);
  const Enclosure e = TermEnclosure(Term("(1+1/X)^X"), TermEnclosure::Mode::Pure).atScaled(1, 1 << 10, 4096);
  EXPECT_NEAR(e.lower, std::exp(1.0), 1e-15);
  EXPECT_NEAR(e.upper, std::exp(1.0), 1e-15);
  // The domains stay.
  EXPECT_EQ(TermEnclosure(Term("SQRT(X)"), TermEnclosure::Mode::Pure).atScaled(-1, 100, 64).defined, Defined::Nowhere);
  // and are told by the balls themselves: 1 - 2^-200 lies inside the domain of artanh, though as a double it is 1.
  const TermEnclosure nearOne(Term("ARTANH(1-1/X)"), TermEnclosure::Mode::Pure);
  EXPECT_EQ(nearOne.atScaled(1, 200, 512).defined, Defined::Everywhere);
  EXPECT_NEAR(nearOne.atScaled(1, 200, 512).lower, 0.5 * std::log(2.0) * 201, 1e-9);  // ½·ln(2^201 - 1)
  EXPECT_EQ(TermEnclosure(Term("ARTANH(1+1/X)"), TermEnclosure::Mode::Pure).atScaled(1, 200, 512).defined,
            Defined::Nowhere);
  // Bi grows beyond the language's cut at 10^10: Bi(30) = 9.05728851215·10^46.
  EXPECT_NEAR(TermEnclosure(Term("BI(X)"), TermEnclosure::Mode::Pure).at(30, 128).lower / 9.05728851215e46, 1, 1e-11);
  // ln Γ goes on beyond 20,5: ln Γ(101) = ln 100! = 363.739375555563490.
  EXPECT_NEAR(TermEnclosure(Term("GAMMALN(X)"), TermEnclosure::Mode::Pure).at(101, 128).lower, 363.73937555556349,
              1e-11);
}

/// A term and its first three derivatives in closed form.
struct KnownDerivatives {
  const char* term;
  double (*derivative[4])(double);
};

const KnownDerivatives kKnownDerivatives[] = {
    // x³/(x²-1) = x + (1/(x-1) + 1/(x+1))/2
    {"X^3/(X^2-1)",
     {[](double x) { return x * x * x / (x * x - 1); },
      [](double x) { return 1 - (std::pow(x - 1, -2) + std::pow(x + 1, -2)) / 2; },
      [](double x) { return std::pow(x - 1, -3) + std::pow(x + 1, -3); },
      [](double x) { return -3 * (std::pow(x - 1, -4) + std::pow(x + 1, -4)); }}},
    {"SIN(X)*EXP(X)",
     {[](double x) { return std::sin(x) * std::exp(x); },
      [](double x) { return std::exp(x) * (std::sin(x) + std::cos(x)); },
      [](double x) { return 2 * std::exp(x) * std::cos(x); },
      [](double x) { return 2 * std::exp(x) * (std::cos(x) - std::sin(x)); }}},
};

TEST_F(EnclosureTest, TheTaylorFormOfADerivativeHoldsItsValuesWhereTheSeriesOverTheIntervalLosesThem) {
  for (const KnownDerivatives& f : kKnownDerivatives) {
    const TermEnclosure e(Term(f.term), TermEnclosure::Mode::Pure);
    for (const auto& [from, to] : {std::pair{7.5, 7.578125}, std::pair{1.5, 2.0}, std::pair{-3.0, -2.0}}) {
      const std::vector<Enclosure> centred = e.centredDerivativesOver(from, to, 3);
      for (std::size_t k = 0; k <= 3; ++k) {
        EXPECT_TRUE(centred[k].regular()) << f.term << " order " << k << " over [" << from << ", " << to << "]";
        for (const double x : {from, (from + to) / 2, to}) {
          const double v = f.derivative[k](x), slack = 1e-12 * std::max(1.0, std::abs(v));
          EXPECT_LE(centred[k].lower, v + slack) << f.term << " order " << k << " at " << x;
          EXPECT_GE(centred[k].upper, v - slack) << f.term << " order " << k << " at " << x;
        }
      }
    }
  }
  // The third derivative of x³/(x²-1) is about -0.002 over [7.5, 7.578125]: its series over the interval holds 0,
  // its Taylor form at the middle does not.
  const TermEnclosure quotient(Term("X^3/(X^2-1)"), TermEnclosure::Mode::Pure);
  EXPECT_FALSE(quotient.derivativesOver(7.5, 7.578125, 3)[3].excludesZero());
  const Enclosure third = quotient.centredDerivativesOver(7.5, 7.578125, 3)[3];
  EXPECT_LT(third.upper, 0);
  EXPECT_GT(third.lower, -0.003);
  // Where the term is not smooth on the interval, nothing is narrowed: 1/x about 0.
  EXPECT_NE(TermEnclosure(Term("1/X"), TermEnclosure::Mode::Pure).centredDerivativesOver(-1, 1, 2)[1].defined,
            Defined::Everywhere);
}

/// A term whose values over an interval span more orders of magnitude than a ball can hold without 0, with the signs
/// of the term and of its first two derivatives there.
struct WideSpan {
  const char* term;
  double from, to;
  int signs[3];
};

const WideSpan kWideSpans[] = {
    // Two narrow dips at ±3.3: e^-(100·(x-3.3))² spans e^-1.77e6 to e^-1.70e6 over the left tail, the other e^-4.5e5
    // to e^-4.1e5. Far from a middle m, (e^a)'' = (a'² + a'')·e^a with a' = -2·10^4·(x - m) is positive.
    {"EXP(0-((X-3.3)*100)^2)+EXP(0-((X+3.3)*100)^2)", -10, -9.74, {1, 1, 1}},
    {"EXP(0-((X-3.3)*100)^2)+EXP(0-((X+3.3)*100)^2)", 9.74, 10, {1, -1, 1}},
    {"EXP(0-((X-3.3)*100)^2)+EXP(0-((X+3.3)*100)^2)", -3.2, -3.1, {1, -1, 1}},
    // (e^x/x^100)' = e^x·x^-101·(x - 100), (e^x/x^100)'' = e^x·x^-102·((x - 100)² + 100).
    {"EXP(X)/X^100", 0.001, 0.002, {1, -1, 1}},
    {"EXP(X)/X^100", 1e-300, 2e-300, {1, -1, 1}},
    {"EXP(X)/X^100", 2, 4, {1, -1, 1}},
    {"EXP(X)/X^100", -2, -1, {1, 1, 1}},
    // x^-101 left of 0 and its derivatives -101·x^-102 and 10302·x^-103 are negative.
    {"1/X^101", -0.002, -0.001, {-1, -1, -1}},
};

TEST_F(EnclosureTest, DerivativesKeepTheirSignsWhereTheirValuesSpanManyOrdersOfMagnitude) {
  for (const WideSpan& w : kWideSpans) {
    const TermEnclosure e(Term(w.term), TermEnclosure::Mode::Pure);
    const std::vector<Enclosure> plain = e.derivativesOver(w.from, w.to, 2);
    const std::vector<Enclosure> centred = e.centredDerivativesOver(w.from, w.to, 2);
    for (std::size_t k = 0; k <= 2; ++k) {
      for (const Enclosure& d : {plain[k], centred[k]}) {
        EXPECT_EQ(d.defined, Defined::Everywhere) << w.term << " order " << k << " over [" << w.from << ", " << w.to;
        EXPECT_EQ(d.lower > 0   ? 1
                  : d.upper < 0 ? -1
                                : 0,
                  w.signs[k])
            << w.term << " order " << k << " over [" << w.from << ", " << w.to << "]: [" << d.lower << ", " << d.upper
            << "]";
        EXPECT_GT(d.leastMagnitudeLog2, -HUGE_VAL) << w.term << " order " << k;
      }
    }
  }
  // A subtraction from 0 keeps the sign of what it subtracts: the text of the dips' slope in their left tail.
  const Enclosure slope =
      TermEnclosure(Term("0-(X-3.3)*EXP(0-((X-3.3)*100)^2)-(X+3.3)*EXP(0-((X+3.3)*100)^2)")).over(-10, -9.74);
  EXPECT_GT(slope.lower, 0);
}

/// A whole power of a polynomial over an interval where its base lies just beside 0, with the order of a derivative
/// that is a constant: n! times the leading coefficient.
struct ConstantDerivative {
  const char* term;
  double from, to;
  int order;
  double value;
};

const ConstantDerivative kConstantDerivatives[] = {
    // Six doubles beside -1.5: X+1.5 lies in [2^-52, 9·2^-52] there, its square's ball in [2^-104, 81·2^-104].
    {"(X+1.5)^2*(X+1.4999999999999998)*(X+1.4999999999999993)*(X+1.4999999999999991)", -1.4999999999999998,
     -1.4999999999999989, 5, 120},
    {"(X-4.67)*(X-4.670000000000001)^2", 4.669999999999999, 4.670000000000002, 3, 6},
    {"(X+1.5)^3", -1.4999999999999998, -1.4999999999999989, 3, 6},
    {"(X-1)^7", 1.0000000000000002, 1.000000000000002, 7, 5040},
    {"(2*X-1)^10", 0.5000000000000001, 0.5000000000000009, 10, 3628800.0 * 1024},
    {"(X-3)^20", 3.0000000000000004, 3.0000000000000036, 20, 2432902008176640000.0},
};

TEST_F(EnclosureTest, WholePowersBesideZeroKeepTheDerivativesOfAPolynomialExact) {
  for (const ConstantDerivative& d : kConstantDerivatives) {
    const TermEnclosure e(Term(d.term), TermEnclosure::Mode::Pure);
    for (const Enclosure& k : {e.derivativesOver(d.from, d.to, d.order)[static_cast<std::size_t>(d.order)],
                               e.centredDerivativesOver(d.from, d.to, d.order)[static_cast<std::size_t>(d.order)]}) {
      EXPECT_EQ(k.defined, Defined::Everywhere) << d.term << " order " << d.order;
      EXPECT_LE(k.lower, d.value) << d.term << " order " << d.order;
      EXPECT_GE(k.upper, d.value) << d.term << " order " << d.order;
      EXPECT_TRUE(k.excludesZero()) << d.term << " order " << d.order << ": [" << k.lower << ", " << k.upper << "]";
    }
  }
}

/// Values beyond the doubles keep their digits as multiples of a power of two, and read as decimals exactly.
TEST_F(EnclosureTest, ValuesBeyondTheDoublesKeepTheirDigits) {
  const Enclosure e = TermEnclosure(Term("EXP(1000)+1/X"), TermEnclosure::Mode::Pure).atScaled(1, 64, 128);
  EXPECT_EQ(e.upper, std::numeric_limits<double>::infinity());
  const DecimalPower low = decimalPower(e.scaledLower, e.scale), high = decimalPower(e.scaledUpper, e.scale);
  EXPECT_EQ(low.power, 434);
  EXPECT_EQ(high.power, 434);
  // e^1000 = 1.9700711140170469938…·10^434
  EXPECT_NEAR(low.mantissa, 1.97007111401704699, 1e-14);
  EXPECT_NEAR(high.mantissa, 1.97007111401704699, 1e-14);
  // Within the doubles the scaled bounds are the bounds.
  const Enclosure small = TermEnclosure(Term("X^2"), TermEnclosure::Mode::Pure).at(3);
  EXPECT_EQ(small.scale, 0);
  EXPECT_EQ(small.scaledLower, small.lower);
  struct Case {
    double mantissa;
    std::int64_t exponent;
    DecimalPower expected;
  };
  const Case cases[] = {
      {1, 1000, {1.0715086071862673, 301}},                            // 2^1000
      {-0.5, 2, {-2, 0}},                                              // exact
      {1, std::int64_t{1} << 40, {8.0572322450658238, 330985980541}},  // 2^(2^40)
      {1, -1100, {7.3621518290228627, -332}},                          // 2^-1100
  };
  for (const Case& c : cases) {
    const DecimalPower d = decimalPower(c.mantissa, c.exponent);
    EXPECT_EQ(d.power, c.expected.power) << c.exponent;
    EXPECT_NEAR(d.mantissa, c.expected.mantissa, 1e-13 * std::abs(c.expected.mantissa)) << c.exponent;
  }
}

/// Below the doubles a value without 0 keeps its digits too: e^-1000 = 5.0759588975494567…·10^-435.
TEST_F(EnclosureTest, ValuesBelowTheDoublesKeepTheirDigits) {
  const Enclosure e = TermEnclosure(Term("EXP(-1000)*(1+1/X)"), TermEnclosure::Mode::Exact).atScaled(1, 64, 128);
  const DecimalPower d = decimalPower(e.scaledLower, e.scale);
  EXPECT_EQ(d.power, -435);
  EXPECT_NEAR(d.mantissa, 5.0759588975494567, 1e-14);
  // but one that may be 0 stays a double
  EXPECT_EQ(TermEnclosure(Term("EXP(-1000)*SIN(X)"), TermEnclosure::Mode::Exact).over(0, 1, 128).scale, 0);
}

/// The mode `Decimal` reads the numbers of a term as typed, and π as itself: 60π is a period of cos(2.2x), which the
/// double nearest to 2.2 does not have, and the difference that a term and its shifted copy share cancels.
TEST_F(EnclosureTest, TheDecimalModeReadsNumbersAsTyped) {
  const Term f("COS(2.2*X)+EXP(-1000)");
  const Term shifted = f.minus(f.shiftedByPi(60));
  const auto provenNonzero = [&](TermEnclosure::Mode mode) {
    return TermEnclosure(shifted, mode).at(0.37, 1024).leastMagnitudeLog2 > -HUGE_VAL;
  };
  EXPECT_TRUE(provenNonzero(TermEnclosure::Mode::Exact));
  EXPECT_FALSE(provenNonzero(TermEnclosure::Mode::Decimal));
  // The other copies: f(-x) and f(x) + f(x).
  EXPECT_NEAR(f.mirrored().evaluate(-0.37).value, f.evaluate(0.37).value, 1e-15);
  EXPECT_NEAR(f.plus(f).evaluate(0.37).value, 2 * f.evaluate(0.37).value, 1e-15);
  const Enclosure tiny =
      TermEnclosure(Term("EXP(-1000)*X^2+1").minus(Term("1")), TermEnclosure::Mode::Decimal).at(3, 2048);
  EXPECT_NEAR(tiny.leastMagnitudeLog2, std::log2(9) - 1000 / std::log(2.0), 1);
}

/// The series of a term read its constants as its values do, and every mode reads PI, É and PHI as π, e and φ
/// themselves: arctan x + arctan(1/x) - π/2 is 0 for x > 0, with every derivative, where the double nearest π would
/// leave 6·10^-17 and the decimal 3.141592653589793 1.2·10^-16.
TEST_F(EnclosureTest, SeriesReadTheConstantsAsTheValuesDo) {
  const Term f("ARCTAN(X)+ARCTAN(1/X)-PI/2+(É-EXP(1))*X+(2*PHI-1-SQRT(5))*X^2");
  for (const TermEnclosure::Mode mode : {TermEnclosure::Mode::Language, TermEnclosure::Mode::Pure,
                                         TermEnclosure::Mode::Exact, TermEnclosure::Mode::Decimal}) {
    const TermEnclosure e(f, mode);
    const std::vector<Enclosure> series = e.derivativesOver(0.625, 0.625, 8, 512);
    ASSERT_EQ(series.size(), 9u);
    for (const Enclosure& d : series) {
      EXPECT_LE(d.lower, 0);
      EXPECT_GE(d.upper, 0);
      EXPECT_LT(std::max(-d.lower, d.upper), 0x1p-480);
    }
    EXPECT_FALSE(e.at(0.625, 512).excludesZero());
  }
}

TEST_F(EnclosureTest, SignsThatTheFormProvesNarrowTheBalls) {
  // A square, an absolute value and a power that is not whole are never below 0, and a quotient by such a part keeps
  // the sign of its dividend wherever it has a value: the balls about π, 1/3 and 0 hold 0 for the parts.
  enum class Sign { Positive, NotNegative, Negative };
  const struct {
    const char* term;
    double from, to;
    Sign sign;  // wherever the term has a value
  } cases[] = {
      {"SIN(X)^2", 3.14, 3.15, Sign::NotNegative},
      {"EXP(0-400)/SIN(X)^2+1", 3.14, 3.15, Sign::Positive},
      {"EXP(0-300)/(X-1/3)^2+1", 0.3, 0.4, Sign::Positive},
      {"0-1-EXP(0-300)/ABS(X-1/3)", 0.3, 0.4, Sign::Negative},
      {"0.5*X^(-0.5)", 0, 1, Sign::Positive},
      {"X^0.5", -1, 1, Sign::NotNegative},
      {"(3*X-1)^4*SQRT(X)", 0.3, 0.4, Sign::NotNegative},
  };
  for (const auto& c : cases) {
    for (const auto mode : {TermEnclosure::Mode::Language, TermEnclosure::Mode::Pure}) {
      const Enclosure e = TermEnclosure(Term(c.term), mode).over(c.from, c.to);
      switch (c.sign) {
        case Sign::Positive: EXPECT_GT(e.lower, 0) << c.term; break;
        case Sign::NotNegative: EXPECT_GE(e.lower, 0) << c.term; break;
        case Sign::Negative: EXPECT_LT(e.upper, 0) << c.term; break;
      }
    }
  }
  // e^u for a part u never above 0 lies in (0, 1], also where the ball of u has no bound.
  const Enclosure bell = TermEnclosure(Term("EXP(0-TAN(X)^2)"), TermEnclosure::Mode::Pure).over(1.5, 1.6);
  EXPECT_TRUE(bell.lower >= 0 && bell.upper <= 1) << bell.lower << " " << bell.upper;
  // A square less a part above 0 may be 0: sin² x - e^-400 has two roots beside π, e^-300 - (x - 1/3)² beside 1/3.
  for (const auto& [term, from, to] : {std::tuple{"SIN(X)^2-EXP(0-400)", 3.14, 3.15},
                                       {"EXP(0-400)-SIN(X)^2", 3.14, 3.15},
                                       {"(X-1/3)^2*(0-1)+EXP(0-300)", 0.3, 0.4}}) {
    EXPECT_FALSE(TermEnclosure(Term(term)).over(from, to).excludesZero()) << term;
  }
}

TEST_F(EnclosureTest, AQuotientWhosePartsVanishAtAGapKeepsTheSignOfWhatRemainsOfThem) {
  // Beside 0 the slope of sin(x)/x is -x/3 + x³/30 - …, its second derivative -1/3 + x²/10 - …, (1 - cos x)/x² is
  // 1/2 - x²/24 + … and positive up to 2π, sin(x)/x up to π, sin(x)/x - 1 is -x²/6 + …, the slope of sin(x)/x - cos x
  // is 2x/3 + …, that of (sin(x) - x)/x³ x/60 + …, whose numerator holds the rounding of 1/6 at x^5; (x - 1)²/(x - 1)
  // is x - 1, and 1/x keeps its sign beside its pole. Where the sign changes on the side, or the denominator does
  // not vanish at the gap, no sign is proven; a few terms of the series may prove none over a wide side either.
  struct Case {
    const char* term;
    double gap, end;
    int sign;
  };
  const Case cases[] = {
      {"(COS(X)*X-SIN(X))/X^2", 0, 0.5, -1},
      {"(COS(X)*X-SIN(X))/X^2", 0, -0.5, 1},
      {"(COS(X)*X-SIN(X))/X^2", 0, 1e-300, -1},
      {"((-SIN(X)*X+COS(X)-COS(X))*X^2-(COS(X)*X-SIN(X))*2*X)/(X^2)^2", 0, -1, -1},
      {"(1-COS(X))/X^2", 0, 1, 1},
      {"(1-COS(X))/X^2", 0, 7, 0},
      {"SIN(X)/X", 0, -1, 1},
      {"SIN(X)/X", 0, 4, 0},
      {"(X-1)^2/(X-1)", 1, 0, -1},
      {"(X-0.3)^3/(X-0.3)^2", 0.3, 0.4, 1},
      {"(EXP(X)-1-X*EXP(X))/(EXP(X)-1)^2", 0, 0.004, -1},  // the slope of x/(e^x - 1), -1/2 + x/6 - …
      {"(EXP(X)-1-X*EXP(X))/(EXP(X)-1)^2", 0, -0.004, -1},
      {"X/X^2", 0, 1, 1},
      {"SIN(X)/X-1", 0, -1, -1},
      {"(COS(X)*X-SIN(X))/X^2+SIN(X)", 0, 0.1, 1},
      {"(COS(X)*X-SIN(X))/X^2+SIN(X)", 0, -0.1, -1},
      {"((COS(X)-1)*X^3-(SIN(X)-X)*3*X^2)/(X^3)^2", 0, 0.1, 1},
      {"((COS(X)-1)*X^3-(SIN(X)-X)*3*X^2)/(X^3)^2", 0, -0.1, -1},
      {"2*(SIN(X)/X-1)", 0, 1, -1},
      {"(X-0.1)/(X-0.1)+X", 0, 1, 0},
      {"(X^2-1+X*SIN(1/(X-1))-X*SIN(1/(X-1)))/(X-1)", 1, 2, 0},  // no series of the numerator at 1
  };
  for (const Case& c : cases) {
    const TermEnclosure e(Term(c.term), TermEnclosure::Mode::Pure);
    EXPECT_EQ(e.signBesideAVanishingQuotient(c.gap, std::nextafter(c.gap, c.end), c.end, 4096), c.sign)
        << c.term << " from " << c.gap << " to " << c.end;
  }
}

// The slope beside a gap from the series of the quotient's parts there: sin(x)/x is 1 - x²/6 + …, its slope -x/3 + …;
// (1 - cos x)/x² is 1/2 - x²/24 + …, x/sin x is 1 + x²/6 + …, and sin(x)/x - 1 + e^-80 has the slope of sin(x)/x, which
// no ball over a piece beside 0 tells from 0.
TEST(SlopeBesideAVanishingQuotient, HasTheSignOfTheSeriesThere) {
  const struct {
    const char* term;
    double near, far;
    int sign;
  } cases[] = {
      {"SIN(X)/X", 1e-17, 2e-17, -1},     {"SIN(X)/X", -2e-17, -1e-17, 1}, {"SIN(X)/X-1+EXP(0-80)", 1e-20, 1e-16, -1},
      {"(1-COS(X))/X^2", 0.001, 0.5, -1}, {"X/SIN(X)", -0.5, -0.001, -1},  {"X/SIN(X)", 1e-10, 1e-5, 1},
      {"SIN(X)/X", 1e-10, 1, 0},  // farther apart than 2^20 in ratio
  };
  for (const auto& c : cases) {
    const TermEnclosure e(Term(c.term), TermEnclosure::Mode::Pure);
    const double near = std::abs(c.near) < std::abs(c.far) ? c.near : c.far, far = near == c.near ? c.far : c.near;
    EXPECT_EQ(e.slopeSignBesideAVanishingQuotient(0, near, far, 256), c.sign) << c.term << " from " << c.near;
  }
}

}  // namespace
}  // namespace terms
