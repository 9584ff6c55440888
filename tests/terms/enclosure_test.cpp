#include "terms/enclosure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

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
    "SQR(X)",      "SQRT(X)",    "EXP(X)",    "LN(X)",         "ABS(X)",     "SI(X)",      "SIN(X)",
    "COS(X)",      "TAN(X)",     "ARCCOS(X)", "LG(X)",         "ARCTAN(X)",  "SINH(X)",    "COSH(X)",
    "TANH(X)",     "INT(X)",     "SGN(X)",    "F1(X)",         "F2(X)",      "COT(X)",     "LD(X)",
    "ARCSIN(X)",   "ARSINH(X)",  "ARCOSH(X)", "ARTANH(X)",     "SEC(X)",     "GAMMA(X)",   "GAUSS(X)",
    "CI(X)",       "EI(X)",      "BETA(X)",   "BESSJ0(X)",     "BESSJ1(X)",  "WURZEL3(X)", "WURZEL4(X)",
    "LOG(X)",      "CSC(X)",     "WP(X)",     "FRAC(X)",       "EXPP(X)",    "GAMMALN(X)", "HEAVISIDE(X)",
    "SINW(X)",     "COSW(X)",    "TANW(X)",   "COTW(X)",       "ARCTANW(X)", "ARCSINW(X)", "GSUMME(X)",
    "SN(X)",       "CN(X)",      "DN(X)",     "EULERPHI(X)",   "AI(X)",      "BI(X)",      "ARCCOT(X)",
    "ARCSEC(X)",   "DIGAMMA(X)", "TIME(X)",   "ARCCSC(X)",     "COTH(X)",    "SZ(X)",      "W5(X)",
    "GAUSSPHI(X)", "X^0.5",      "X^-2",      "X^X",           "(-8)^X",     "X\\3",       "X%3",
    "7%X",         "X#2",        "X<1>-1",    "X&3",           "[X]",        "|X-1|",      "X*X*X*X*X*X*X*X*X*X",
    "1/(X-1)",     "X^13",       "X^3.5",     "(X-1)^2/(X-1)", "X;2+P",
};

/// The language's value at every sampled place lies in the enclosure, and where the enclosure says the term is
/// defined everywhere or nowhere, the language agrees.
TEST_F(EnclosureTest, HoldsEveryValueOfTheLanguageAndItsDomain) {
  std::mt19937 random(20261231);
  std::uniform_real_distribution unit(0.0, 1.0);
  for (const char* text : kTerms) {
    const Term term(text);
    const TermEnclosure enclosure(term);
    ASSERT_TRUE(enclosure.supported()) << text;
    for (int trial = 0; trial < 400; ++trial) {
      const double scale = std::pow(10.0, 4 * unit(random) - 1);
      const double from = scale * (2 * unit(random) - 1);
      const double to = trial % 5 == 0 ? from : from + scale * unit(random) * std::pow(10.0, -4 * unit(random));
      termspeicher.P = 3;
      const Enclosure e = enclosure.over(from, to);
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
  };
  for (const Case& c : cases) {
    const Enclosure e = TermEnclosure(Term(c.term)).over(c.from, c.to);
    EXPECT_EQ(e.defined, c.defined) << c.term << " over [" << c.from << ", " << c.to << "]";
    if (e.defined == Defined::Everywhere) {
      EXPECT_EQ(e.continuous, c.continuous) << c.term;
    }
  }
  EXPECT_FALSE(TermEnclosure(Term("MCARLO(0)+X")).supported());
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
}

}  // namespace
}  // namespace terms
