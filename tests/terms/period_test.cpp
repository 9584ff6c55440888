#include "terms/period.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "terms/term.h"

namespace terms {
namespace {

/// The least period that the parts prove, from mathematics: INT(x/p + c) − INT(x/p) repeats after p, (-1)^INT(x/p)
/// after 2p, sin(πx/2) after 4, sin x after 2π, tan 3x after π/3, FRAC(x/3) after 3.
TEST(TermPeriod, TheStepsAndWavesProveTheirLeastPeriod) {
  struct Case {
    std::string f;
    bool whole;
    std::int64_t numerator, denominator;
    int piPower;
  };
  for (const Case& c : std::vector<Case>{
           {"INT(X/32+0.5)-INT(X/32)", false, 32, 1, 0},
           {"INT(X/1048577+0.5)-INT(X/1048577)", true, 1048577, 1, 0},
           {"(-1)^INT(X/4)", true, 8, 1, 0},
           {"[X/5]-X/5", false, 5, 1, 0},  // the brackets are INT
           {"SIN(PI*X/2)", true, 4, 1, 0},
           {"SIN(X)", false, 2, 1, 1},
           {"3+TAN(3*X)^2", false, 1, 3, 1},
           {"COS(X)*SIN(2*X)", false, 2, 1, 1},
           {"FRAC(X/3)", true, 3, 1, 0},
           {"(INT(X/6)-X/6)*SIN(PI*X/2)", false, 12, 1, 0},
           {"(-1)^X", false, 2, 1, 0},
           {"X*0.25-INT(X*0.25)", false, 4, 1, 0},  // 0.25 is a double exactly
           // rates of 2^-40, whose difference a product of the denominators would overflow, and a period as a power
           {"INT(X/2^40+0.5)-INT(X/2^40)", true, std::int64_t{1} << 40, 1, 0},
           {"(-1)^INT(X*3^(0-5))", true, 486, 1, 0},
       }) {
    const std::optional<PeriodicSplit> split = periodicSplit(Term(c.f), c.whole);
    ASSERT_TRUE(split) << c.f;
    EXPECT_EQ(split->join, PeriodicSplit::Join::Itself) << c.f;
    EXPECT_EQ(split->period.numerator, c.numerator) << c.f;
    EXPECT_EQ(split->period.denominator, c.denominator) << c.f;
    EXPECT_EQ(split->period.piPower, c.piPower) << c.f;
  }
}

/// No period where the parts prove none: sin x and sin πx meet no common one, nor do whole places and 2π, and a part
/// that grows, a step of a part that does not shift by a fixed amount, or a random value repeat nowhere. A constant
/// repeats after every shift, and has no least period.
TEST(TermPeriod, NoPeriodWhereThePartsProveNone) {
  for (const auto& [f, whole] : std::vector<std::pair<std::string, bool>>{
           {"SIN(X)+SIN(PI*X)", false},
           {"SIN(X)", true},
           {"INT(SQRT(X))", false},
           {"INT(X^2/3)-INT(X^2/3+0.5)", false},
           {"MCARLO(X)", false},
           {"SIN(X)*INT(X)", false},
           {"X-X+3", false},
           {"SIN(E*X)", false},
       }) {
    const std::optional<PeriodicSplit> split = periodicSplit(Term(f), whole);
    EXPECT_FALSE(split && split->join == PeriodicSplit::Join::Itself) << f;
  }
}

/// A periodic part at the top of a sum, difference, product or quotient, either side, beside the rest; FRAC and SGN
/// name the part that must move away from 0.
TEST(TermPeriod, APeriodicOperandIsSplitFromTheRest) {
  const std::optional<PeriodicSplit> product = periodicSplit(Term("X*(INT(X/8+0.5)-INT(X/8))"), true);
  ASSERT_TRUE(product);
  EXPECT_EQ(product->join, PeriodicSplit::Join::Product);
  EXPECT_TRUE(product->restFirst);
  EXPECT_EQ(product->period.numerator, 8);
  EXPECT_EQ(product->rest(5), 5);

  const std::optional<PeriodicSplit> quotient = periodicSplit(Term("SIN(X)/(1+1/X)"), false);
  ASSERT_TRUE(quotient);
  EXPECT_EQ(quotient->join, PeriodicSplit::Join::Quotient);
  EXPECT_FALSE(quotient->restFirst);
  EXPECT_EQ(quotient->rest(1), 2);

  const std::optional<PeriodicSplit> frac = periodicSplit(Term("FRAC(7-X/3)"), true);
  ASSERT_TRUE(frac);
  ASSERT_EQ(frac->outward.size(), 1U);
  EXPECT_EQ(frac->outward[0].rate, -1);
  EXPECT_EQ(frac->outward[0].part(3), 6);

  EXPECT_FALSE(periodicSplit(Term("X*LN(X)"), false));
}

}  // namespace
}  // namespace terms
