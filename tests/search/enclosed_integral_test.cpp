#include "search/enclosed_integral.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "support/known_place.h"

namespace search {
namespace {

constexpr double kPi = std::numbers::pi;

struct IntegralCase {
  std::string term;
  double a, b;
  std::string integral;  ///< the closed form, read at 1024 bits
};

/// Whether the bounds hold the value of a constant term, compared exactly.
bool holdsValue(const IntegralBounds& bounds, std::string_view constant) {
  return support::holds({bounds.lower, bounds.upper}, support::valueOf(constant));
}

/// ∫|sin(100x)| from 0 to the double of π, which lies below π: 2 less the part from there to π.
constexpr std::string_view kUpToTheDoubleOfPi = "2-(1-COS(100*(PI-884279719003555/281474976710656)))/100";

// Shapes that a rule of samples misses or overweights: a peak 10^-6 wide, a triangle of the same width under the
// language's maximum, steps, a pole whose values beyond the language's limit count 0, a fast sine.
TEST(EnclosedIntegral, BoundsTheIntegralsOfShapesThatSamplesMiss) {
  const IntegralCase cases[] = {
      // The magnitude, where `absolute` is asked for by a leading "|".
      {"|SIN(100*X)", 0, kPi, std::string(kUpToTheDoubleOfPi)},
      // 2·(∫ 2 - x² to √2 and ∫ x² - 2 from √2 to 2) = 16√2/3 - 8/3
      {"|X^2-2", -2, 2, "16*SQRT(2)/3-8/3"},
      // arctan(10^6·(4 - c)) + arctan(10^6·(4 + c)), c the double of 0.3
      {"1000000/(1+(1000000*(X-0.3))^2)", -4, 4, "ARCTAN(1000000*(4-0.3))+ARCTAN(1000000*(4+0.3))"},
      // 10^6 times a triangle of height 1 and width 2·10^-6 about π
      {"1000000*(0>(1-ABS(1000000*(X-PI))))", -4, 4, "1"},
      {"INT(X)", -4, 4, "0-4"},
      {"ABS(INT(X))", -4, 4, "16"},
      {"ABS(SIN(100*X))", 0, kPi, std::string(kUpToTheDoubleOfPi)},
      {"SQRT(X)", -4, 4, "16/3"},
      {"EXP(X)", 0, 1, "EXP(1)-1"},
  };
  for (const IntegralCase& c : cases) {
    const bool absolute = c.term.starts_with('|');
    const IntegralBounds bounds =
        enclosedIntegral(c.term.substr(absolute ? 1 : 0), c.a, c.b, {.tolerance = 1e-6, .absolute = absolute});
    EXPECT_TRUE(bounds.proven) << c.term;
    EXPECT_TRUE(holdsValue(bounds, c.integral)) << c.term << ": " << bounds.lower << ".." << bounds.upper;
    EXPECT_LE(bounds.upper - bounds.lower, 1e-6) << c.term;
  }
}

// Beyond the language's limit of 10^10 the values are not counted 0: an integral that passes it has no upper bound
// there, and one that diverges no bound on its side, while the lower bound of a magnitude grows with the pieces at the
// pole: ∫|1/x| from 2^-k to 4 is ln 4 + k·ln 2.
TEST(EnclosedIntegral, ValuesBeyondTheLimitLeaveTheirSideWithoutABound) {
  struct Divergent {
    std::string term;
    double a, b;
    bool absolute;
    double least;  ///< a lower bound, of the magnitude, that the pieces must pass
  };
  const Divergent cases[] = {
      {"1/X", -4, 4, false, -HUGE_VAL},
      {"TAN(X)", -4, 4, false, -HUGE_VAL},
      {"DIGAMMA(X)", -4, 4, false, -HUGE_VAL},
      // Each halving towards 0 adds at least 1/2 on each side, of the ln 2 over [w/2, w], down to the least double
      // 2^-1074: far beyond the 2·ln(4·10^10) = 48,8 of the part below the limit.
      {"1/X", -4, 4, true, 1000},
      // ∫|tan| from 0 to π/2 - d is -ln(sin d); d is at least 2^-54 at the doubles beside π/2.
      {"TAN(X)", -4, 4, true, 40},
  };
  for (const Divergent& c : cases) {
    const IntegralBounds bounds = enclosedIntegral(c.term, c.a, c.b, {.tolerance = 1e-4, .absolute = c.absolute});
    SCOPED_TRACE(c.term + (c.absolute ? " absolute" : ""));
    EXPECT_FALSE(bounds.proven);
    EXPECT_FALSE(bounds.throughout);
    EXPECT_EQ(bounds.upper, HUGE_VAL);
    EXPECT_GE(bounds.lower, c.least);
  }
  // Where the values grow beyond every bound at an end, the integral may converge, as ∫ 1/√x = 2 on [0, 1] and
  // ∫ |ln x| = 4·ln 4 - 2 on [0, 4]; no enclosure of the values bounds it there from above, and the lower bound comes
  // close.
  for (const auto& [term, b, integral] : {std::tuple{"1/SQRT(X)", 1.0, "2"}, {"LN(X)", 4.0, "4*LN(4)-2"}}) {
    const IntegralBounds bounds = enclosedIntegral(term, 0, b, {.tolerance = 1e-4, .absolute = true});
    EXPECT_EQ(bounds.upper, HUGE_VAL) << term;
    EXPECT_TRUE(holdsValue(bounds, integral)) << term;
    EXPECT_TRUE(holdsValue({.lower = bounds.lower, .upper = bounds.lower + 1e-3}, integral)) << term;
  }
  // (1000·x)^4 passes the limit at x = 10^-0.5: its integral 2·10^11 has a lower bound beyond the 10^12·10^-2.5/5 of
  // the part below, and no upper one.
  const IntegralBounds limited = enclosedIntegral("(1000*X)^4", 0, 1, {.share = 1e-9});
  EXPECT_FALSE(limited.proven);
  EXPECT_EQ(limited.upper, HUGE_VAL);
  EXPECT_GE(limited.lower, 1e12 * std::pow(10, -2.5) / 5);
  EXPECT_LE(limited.lower, 2e11);
  const IntegralBounds pure = enclosedIntegral("(1000*X)^4", 0, 1, {.share = 1e-9, .withoutLimits = true});
  EXPECT_TRUE(pure.proven);
  EXPECT_TRUE(holdsValue(pure, "200000000000"));
  EXPECT_LE(pure.upper - pure.lower, 2e11 * 1e-9);
  EXPECT_FALSE(enclosedIntegral("1/X^2", -1, 1, {.withoutLimits = true}).proven);
  EXPECT_TRUE(enclosedIntegral("X", 1, 1).proven);
}

// Where a first piece has no upper bound, the halving goes on, and the lower bound keeps what the other pieces prove.
// 2|x|·10^6/(1+u²), u = 10^6·(x - 0.3), has the antiderivative 2·(0.3·arctan(u) + ln(1 + u²)/(2·10^6)) for x > 0.
TEST(EnclosedIntegral, APieceWithoutAnUpperBoundLeavesTheOthersTheirs) {
  const auto antiderivative = [](std::string_view x) {
    const std::string u = "(1000000*((" + std::string(x) + ")-0.3))";
    return "2*(0.3*ARCTAN(" + u + ")+LN(1+" + u + "^2)/2000000)";
  };
  const std::string shells = antiderivative("4") + "-2*" + antiderivative("0") + "+" + antiderivative("0-4");
  const IntegralBounds bounds = enclosedIntegral("2*X*(1000000/(1+(1000000*(X-0.3))^2))", -4, 4,
                                                 {.tolerance = 1e-6, .withoutLimits = true, .absolute = true});
  EXPECT_TRUE(bounds.proven);
  EXPECT_TRUE(holdsValue(bounds, shells));
  // 1/√x without the language's limit grows beyond every bound at 0, and its integral from 0 to 1 is 2.
  const IntegralBounds unbounded = enclosedIntegral("1/SQRT(X)", 0, 1, {.withoutLimits = true, .absolute = true});
  EXPECT_FALSE(unbounded.proven);
  EXPECT_EQ(unbounded.upper, HUGE_VAL);
  EXPECT_GT(unbounded.lower, 1.9);
  EXPECT_TRUE(holdsValue(unbounded, "2"));
}

// Integrals far below the values of their terms: what the pieces leave where they cancel across the range, as the
// odd parts over a range about 0, and terms whose parts cancel to a tiny constant. The close bounds keep 0 out within
// a tenth of the value, however many pieces they sum.
TEST(EnclosedIntegral, CloseBoundsTellWhatIsLeftWhereTheValuesCancel) {
  const IntegralCase cases[] = {
      {"SIN(X)+EXP(0-30)", -3, 3, "6*EXP(0-30)"},
      {"X^3-X+EXP(0-30)", -2.5, 2.5, "5*EXP(0-30)"},
      {"COS(X)^2+SIN(X)^2-1+EXP(0-40)", 0, 100, "100*EXP(0-40)"},
      {"SIN(X)-(SIN(X)+0.00000000000000000001)", 0, 10, "0-10*0.00000000000000000001"},
      {"|SIN(X)-(SIN(X)+0.00000000000000000001)", 0, 10, "10*0.00000000000000000001"},
      // ∫ (x - 1) from 1 to the next double 1 + 2^-52 is 2^-105.
      {"X-1", 1, 1 + 0x1p-52, "1/2^105"},
  };
  for (const IntegralCase& c : cases) {
    const bool absolute = c.term.starts_with('|');
    const std::optional<IntegralBounds> bounds =
        closeIntegral(c.term.substr(absolute ? 1 : 0), c.a, c.b, {.absolute = absolute});
    ASSERT_TRUE(bounds) << c.term;
    EXPECT_TRUE(holdsValue(*bounds, c.integral)) << c.term << ": " << bounds->lower << ".." << bounds->upper;
    EXPECT_TRUE(bounds->lower > 0 || bounds->upper < 0) << c.term;
    EXPECT_LE(bounds->upper - bounds->lower, 0.1 * std::abs(bounds->middle())) << c.term;
  }
}

// Over a removable gap at a piece's end, where the language has no value, the series of the quotient there bound the
// values beside it, which no ball that holds the gap bounds: 2·Si(1) and 2·Shi(1), by mpmath at 40 digits, and
// ∫ (x³ - 8)/(x - 2) = ∫ x² + 2x + 4 = 44/3 over [0, 2].
TEST(EnclosedIntegral, ARemovableGapAtAnEndOfAPieceCountsForNothing) {
  struct GapCase {
    std::string term;
    double a, b;
    bool withoutLimits;
    std::string integral;
  };
  const GapCase cases[] = {
      {"SIN(X)/X", -1, 1, false, "1.892166140734366029882706627652"},
      {"SIN(X)/X", 0, 1, false, "0.946083070367183014941353313826"},
      {"(X^3-8)/(X-2)", 0, 2, false, "44/3"},
      // Without the language's limit, which the balls of the parts pass beside the gap.
      {"(EXP(X)-1)/X", -1, 1, true, "2.114501750751457029143684709792"},
      {"(SIN(X)/X)*(SIN(X)/X)", -1, 1, true, "1.7946791170582473101558720669"},
  };
  for (const GapCase& c : cases) {
    const IntegralBounds bounds =
        enclosedIntegral(c.term, c.a, c.b, {.tolerance = 1e-6, .withoutLimits = c.withoutLimits});
    EXPECT_TRUE(bounds.proven && bounds.throughout) << c.term;
    EXPECT_TRUE(holdsValue(bounds, c.integral)) << c.term << ": " << bounds.lower << ".." << bounds.upper;
  }
  // X/X^2 has a pole at 0, no gap, and 1/X^2 a value beyond the language's limit beside it: neither is bounded.
  EXPECT_FALSE(enclosedIntegral("X/X^2", -1, 1).proven);
  EXPECT_FALSE(enclosedIntegral("1/X^2", -1, 1, {.withoutLimits = true}).proven);
}

}  // namespace
}  // namespace search
