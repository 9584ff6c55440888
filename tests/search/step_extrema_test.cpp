#include "search/step_extrema.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "search/slope_turns.h"
#include "support/exact_term.h"
#include "support/known_place.h"

namespace search {
namespace {

struct Case {
  std::string f;
  double a, b;
  std::vector<double> maxima, minima;
};

TEST(StepExtrema, TheValueAtAJumpIsAnExtremumWhereItLiesAboveOrBelowBothSides) {
  const Case cases[] = {
      // The saw tooth ⌊x⌋ - x + 1/2 has the value 1/2 at each whole number, the left values near -1/2 and the right
      // ones falling from 1/2: maxima.
      {"INT(X)-X+0.5", -3.5, 3.5, {-3, -2, -1, 0, 1, 2, 3}, {}},
      // Turned over, x - ⌊x⌋ - 1/2 has minima there.
      {"X-INT(X)-0.5", -1.5, 2.5, {}, {-1, 0, 1, 2}},
      // ⌈x⌉ - x = -⌊-x⌋ - x is 0 at the whole numbers; its left values fall towards 0, its right ones lie near 1:
      // minima, where the jump is on the right of each whole number.
      {"0-INT(0-X)-X", -0.5, 2.5, {}, {0, 1, 2}},
      // sgn(x)² is 1 beside 0 and 0 at 0: an isolated value, a minimum; 1 - sgn(x)² a maximum.
      {"SGN(X)^2", -1, 1, {}, {0}},
      {"1-SGN(X)^2", -1, 1, {0}, {}},
      // sgn(3x - 1)² is 0 at the double nearest 1/3, where 3·x rounds to 1, and 1 beside it: a minimum there.
      {"SGN(3*X-1)^2", 0, 1, {}, {1.0 / 3}},
      // A staircase ⌊x⌋ rises through its jumps and is level on its steps: no extremum; nor has sgn(x) + x.
      {"INT(X)", -3, 3, {}, {}},
      {"SGN(X)+X", -3, 3, {}, {}},
      // ⌊x⌋ + (x - ⌊x⌋ - 1/2)² is n + 1/4 at a whole number n, above the left values near n - 3/4, and the right
      // ones fall from it: maxima.
      {"INT(X)+(X-INT(X)-0.5)^2", 0.5, 2.5, {1, 2}, {}},
      // Jumps where the language rounds 10·x onto a whole number: 10·0.3 is 3, though 0.3 is a little less.
      {"INT(10*X)-10*X+0.5", 0.05, 0.35, {0.1, 0.2, 0.3}, {}},
      // A smooth term has no jumps.
      {"X^2", -3, 3, {}, {}},
      // frac(7x) - 1/2 is -1/2 at k/7 and rises from there, a minimum at the double where the language reads 7·x as
      // k (1/7 and 2/7 are none).
      {"FRAC(7*X)-0.5", 0.05, 0.3, {}, {1.0 / 7, 2.0 / 7}},
      // g(frac x) for a g that rises through g(0) = 0, however steeply, or falls to -∞ where its argument falls to
      // -1: frac x = x - trunc x lies in (-1, 0] left of 0, so that g(frac x) rises to 0 before each whole number
      // n <= 0 and starts from g(-1) after it, maxima at n < 0; right of 0 it rises from 0 towards g(1), minima at
      // n > 0. 0 itself it passes rising. 1 - g reverses them.
      // 5/7 lies at no double; the language rounds 7·x to 5 at the double above it, which stands for it.
      {"FRAC(7*X)-0.5", 0.65, 0.75, {}, {0.7142857142857143}},
      {"LN(1+FRAC(X))", -2, 2, {-2, -1}, {1, 2}},
      {"FRAC(X)*10^15", -2, 2, {-2, -1}, {1, 2}},
      {"EXP(1000*FRAC(X))", -2, 2, {-2, -1}, {1, 2}},
      {"TAN(FRAC(X)*1.5707963)", -2, 2, {-2, -1}, {1, 2}},
      {"FRAC(X)^3", -2, 2, {-2, -1}, {1, 2}},
      {"0-LN(1+FRAC(X))", -2, 2, {1, 2}, {-2, -1}},
      // A quotient whose denominator vanishes where frac x reaches -1: t/(1 + t) falls to -∞ right of each n < 0, and
      // t/(t - 1) rises through 0 towards its pole at 1, reversed; a number added moves the value but not the kind.
      {"FRAC(X)/(1+FRAC(X))", -2.5, 2.5, {-2, -1}, {1, 2}},
      {"0.3+FRAC(X)/(1+FRAC(X))", -2.5, 2.5, {-2, -1}, {1, 2}},
      {"FRAC(X)/(FRAC(X)-1)", -2.5, 2.5, {1, 2}, {-2, -1}},
      // √(frac x) has no value left of 0 but at the whole numbers n < 0, which stand alone; right of 0 it rises from
      // 0 after each whole number and towards 1 before it: minima 0 at 1 and 2. FRAC is x itself about 0: no step.
      {"SQRT(FRAC(X))", -2.5, 2.5, {}, {1, 2}},
      // ln(1 + frac x²) is 0 at x = 1 and rises to ln 2 before it: a minimum; at 0 x² touches 0, no step.
      {"LN(1+FRAC(X^2))", -0.5, 1.2, {}, {1}},
  };
  for (const Case& c : cases) {
    const StepExtrema found = stepExtrema(c.f, c.a, c.b);
    std::vector<double> maxima, minima;
    for (const StepExtremum& e : found.found) (e.maximum ? maxima : minima).push_back(e.x);
    EXPECT_EQ(maxima, c.maxima) << c.f;
    EXPECT_EQ(minima, c.minima) << c.f;
    EXPECT_TRUE(found.complete) << c.f;
  }
}

/// A long decimal of MPFR, "0.99999999999999988897769753748434595763e0", cut for a message.
std::string cut(const std::string& decimal) { return decimal.substr(0, 24) + "…" + decimal.substr(decimal.find('e')); }

/// Empty when `bound` is the value of `f` at the double `beside` a jump, within the error it carries, by MPFR at 1024
/// bits, and on the near side of `limit`, which the branch comes ever nearer to and never reaches; else what is wrong.
std::string wrongBound(const std::string& f, const ApproachedBound& bound, double beside, double limit) {
  std::ostringstream out;
  out.precision(17);
  if (bound.x != beside) out << "at " << bound.x << ", not at " << beside << "; ";
  const std::optional<std::string> exact = support::ExactTerm(f, 1024).decimalWithoutLimitsAt(bound.x);
  if (!exact) return out.str() + "no value at " + std::to_string(bound.x);
  const double lo = std::nextafter(bound.value - bound.error, -HUGE_VAL);
  const double hi = std::nextafter(bound.value + bound.error, HUGE_VAL);
  if (!(bound.error > 0) || !support::holds({lo, hi}, *exact))
    out << bound.value << " ± " << bound.error << " is not the value " << cut(*exact) << "; ";
  // Never reached: the exact value lies strictly on the near side, and so does the value given, or at the bound where
  // it rounds to it, as 1 − 2^-1074 beside 0, which the sign of the difference tells at 2200 bits.
  const std::optional<int> side =
      support::ExactTerm("(" + f + ")-(" + support::exactDecimal(limit) + ")", 2200).signAt(bound.x);
  const bool given = bound.upper ? bound.value <= limit : bound.value >= limit;
  if (side != (bound.upper ? -1 : 1) || !given) out << cut(*exact) << " lies beyond " << limit << "; ";
  return out.str();
}

TEST(StepExtrema, TheBoundsThatBranchesApproachWithoutReachingThemAreSaid) {
  const auto below = [](double x) { return std::nextafter(x, -HUGE_VAL); };
  const auto above = [](double x) { return std::nextafter(x, HUGE_VAL); };
  struct Approach {
    double beside, limit;
  };
  struct Bounds {
    std::string f;
    double a, b;
    std::vector<Approach> upper, lower;  ///< the doubles beside the jumps and the bounds the branches come near there
  };
  const double third = 1.0 / 3;  // where the language gives sgn(x - 1/3) = 0
  const Bounds cases[] = {
      // x - ⌊x⌋ rises towards 1 before each whole number, where it is 0; the right branch starts at its value.
      {"X-INT(X)", -2.5, 1.5, {{below(-2), 1}, {below(-1), 1}, {below(0), 1}, {below(1), 1}}, {}},
      // ⌊x⌋ - x falls towards -1 there; at 10·x = 3 the language reads 0.3 onto the right branch, the left one
      // falling towards -1/2 with no value reaching it.
      {"INT(X)-X", -0.5, 2.5, {}, {{below(0), -1}, {below(1), -1}, {below(2), -1}}},
      {"INT(10*X)-10*X+0.5", 0.25, 0.35, {}, {{below(0.3), -0.5}}},
      // ⌈x⌉ - x falls towards 0 before each whole number and is 0 there, reached; after it, it rises towards 1.
      {"0-INT(0-X)-X", -0.5, 2.5, {{above(0), 1}, {above(1), 1}, {above(2), 1}}, {}},
      // Level steps reach their values.
      {"INT(X)", -3, 3, {}, {}},
      // The language gives 0 at the double below 1/3, between the branches: the left one, 3·x - 2, rises towards -1
      // and the right one, 2 - 3·x, towards 1 as x comes near 1/3, and neither reaches its bound.
      {"SGN(X-1/3)*(2-3*X)", -1, 1, {{below(third), -1}, {above(third), 1}}, {}},
      // So with branches that turn at 1/3, which lies at no double: -(1 - (x - 1/3)²) falls towards -1 on the left
      // and 1 - (x - 1/3)² rises towards 1 on the right.
      {"SGN(X-1/3)*(1-(X-1/3)^2)", -1, 1, {{above(third), 1}}, {{below(third), -1}}},
  };
  for (const Bounds& c : cases) {
    std::vector<ApproachedBound> upper, lower;
    for (const ApproachedBound& bound : stepExtrema(c.f, c.a, c.b).approached) {
      (bound.upper ? upper : lower).push_back(bound);
    }
    ASSERT_EQ(upper.size(), c.upper.size()) << c.f;
    ASSERT_EQ(lower.size(), c.lower.size()) << c.f;
    for (std::size_t i = 0; i < upper.size(); ++i)
      EXPECT_EQ(wrongBound(c.f, upper[i], c.upper[i].beside, c.upper[i].limit), "") << c.f;
    for (std::size_t i = 0; i < lower.size(); ++i)
      EXPECT_EQ(wrongBound(c.f, lower[i], c.lower[i].beside, c.lower[i].limit), "") << c.f;
  }
}

TEST(StepExtrema, TooManyJumpsAreSaid) {
  const StepExtrema found = stepExtrema("INT(100000*X)-100000*X", -100, 100);
  EXPECT_FALSE(found.complete);
  // The jumps are looked at from the left: those found lie before the stretch that was not searched.
  ASSERT_FALSE(found.found.empty());
  EXPECT_LT(found.found.back().x, found.unsearchedFrom);
  EXPECT_THAT(mayBeMissing("Extrempunkte", found, 100),
              testing::StartsWith("Möglicherweise fehlen Extrempunkte zwischen -"));
  EXPECT_THAT(mayBeMissing("Extrempunkte", found, 100), testing::EndsWith(" und 100."));
  EXPECT_EQ(mayBeMissing("Extrempunkte", stepExtrema("INT(X)", 0, 5), 5), "");
}

TEST(StepExtrema, AnExtremumThatNoDoubleTakesLiesBetweenTheDoubles) {
  struct Between {
    std::string f;
    double a, b;
    std::vector<support::ExactPlace> places;
    bool maximum;
    std::string value;  ///< the value at each place, a constant term
  };
  const Between cases[] = {
      // frac(x²) rises towards 1 before √2 and √3, which no double is, and is 0 there: the double below √2, where
      // the language reads almost 1, is no maximum, as the reals between it and √2 lie above it; the minimum 0 is
      // at √2 alone.
      {"FRAC(X*X)", 1.3, 1.8, {support::valueOf("SQRT(2)"), support::valueOf("SQRT(3)")}, false, "0"},
      // sgn(sin x)² + x is π at π and tends to π + 1 on both sides; the doubles beside π read π + 1. So is 0 of
      // sgn(sin²x), which only touches 0 there.
      {"SGN(SIN(X))^2+X", 2, 4, {support::piTimes(1)}, false, "PI"},
      {"SGN(SIN(X)^2)", 2, 4, {support::piTimes(1)}, false, "0"},
  };
  for (const Between& c : cases) {
    const StepExtrema found = stepExtrema(c.f, c.a, c.b);
    EXPECT_TRUE(found.undecided.empty()) << c.f;
    ASSERT_EQ(found.found.size(), c.places.size()) << c.f;
    for (std::size_t k = 0; k < c.places.size(); ++k) {
      const StepExtremum& e = found.found[k];
      ASSERT_TRUE(e.between) << c.f;
      EXPECT_TRUE(support::holds(*e.between, c.places[k])) << c.f << " " << e.between->first;
      EXPECT_EQ(e.maximum, c.maximum) << c.f;
      const support::ExactPlace value = support::valueOf(c.value, true);
      EXPECT_TRUE(support::holds({e.lower, e.upper}, value)) << c.f << ": " << e.lower << " " << e.upper;
    }
  }
}

TEST(StepExtrema, APlaceThatTheBranchesDoNotDecideIsNamed) {
  // √(frac x)·(2 + x) is 0 at 1, where its branch on the right, √(x - 1)·(2 + x), has no ball over the reals beside 1
  // that keeps its domain, nor a slope: 1 is named, not dropped. (√(x - 1) alone is read by its argument.)
  const StepExtrema found = stepExtrema("SQRT(FRAC(X))*(2+X)", 0.5, 1.5);
  EXPECT_TRUE(found.found.empty());
  ASSERT_EQ(found.undecided.size(), 1u);
  EXPECT_EQ(found.undecided[0], 1);
  EXPECT_EQ(mayBeMissing("Extrempunkte", found, 1.5), "Möglicherweise fehlen Extrempunkte bei 1.");
}

TEST(SlopeTurnBetween, PlacesAnExtremumWhereTheSlopeFromTheSeriesChangesItsSign) {
  // J0 has its maximum at 0, where J0' = -J1 is 0, though its values round to 1 for |x| < 1.5·10^-8; its minimum at
  // the first zero 3.8317059702075123 of J1; J1 its maximum at the first zero 1.8411837813406593 of J1' (mpmath's
  // besseljzero at 60 digits).
  EXPECT_EQ(slopeTurnBetween("BESSJ0(X)", -0.3, 0.2, true), 0.0);
  EXPECT_THAT(slopeTurnBetween("BESSJ0(X)", 3.5, 4.1, false),
              testing::Optional(support::atPlace("3.83170597020751231561443588630816076656454527")));
  EXPECT_THAT(slopeTurnBetween("BESSJ1(X)", 1.5, 2.1, true),
              testing::Optional(support::atPlace("1.84118378134065930264362951364444332243612704")));
  // Not the other kind, nor across a jump, where the steps decide: frac(7x) rises on both sides of 1/7.
  EXPECT_EQ(slopeTurnBetween("BESSJ0(X)", -0.3, 0.2, false), std::nullopt);
  EXPECT_EQ(slopeTurnBetween("FRAC(7*X)", 0.1, 0.2, false), std::nullopt);
  EXPECT_EQ(slopeTurnBetween("ABS(X)+INT(X)", -0.5, 0.5, false), std::nullopt);
  // Where the slope has no value, at a corner or at the 0 of an ABS, that place is the extremum.
  EXPECT_EQ(slopeTurnBetween("ABS(BESSJ0(X)-1)", -0.25, 0.5, false), 0.0);
  EXPECT_EQ(slopeTurnBetween("ABS(X-0.25)", -0.25, 0.5, false), 0.25);
}

}  // namespace
}  // namespace search
