#include "search/slope_across.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <utility>

#include "platform/format.h"
#include "support/known_place.h"

namespace search {
namespace {

struct Case {
  std::string f;
  double x;
  Smoothness expected;
  /// Where smooth: the slope at the place that x stands for, as a constant term read at 1024 bits, which the enclosure
  /// must hold: at the kink of sin x·|sin x| at π itself 0, though at the double of π it is about -2,4·10^-16.
  std::string slope{};
};

std::string smallFactor(int k) { return fmt::format("X+10^(0-{})*ABS(X)", k); }

TEST(SlopeAcross, ProvesCornersAndKinksByTheBranchesOnBothSides) {
  const Case cases[] = {
      // Corners: the slopes on the two sides are -1 and 1, 1 ∓ 10^-12, 1 ∓ 10^-k, -2 and 4.
      {"ABS(X)", 0, Smoothness::NotDifferentiable},
      {"X+0.000000000001*ABS(X)", 0, Smoothness::NotDifferentiable},
      {smallFactor(20), 0, Smoothness::NotDifferentiable},
      {smallFactor(100), 0, Smoothness::NotDifferentiable},
      {smallFactor(300), 0, Smoothness::NotDifferentiable},
      {"X+0." + std::string(299, '0') + "1*ABS(X)", 0, Smoothness::NotDifferentiable},
      {"ABS(X)+ABS(2*X)", 0, Smoothness::NotDifferentiable},
      // Beside a factor e^u, whose series keeps its scale apart: the slopes ∓e^-30 and ∓1, the values ∓e^-30.
      {"EXP(0-30)*ABS(X)", 0, Smoothness::NotDifferentiable},
      {"EXP(X)*ABS(X)", 0, Smoothness::NotDifferentiable},
      {"EXP(0-30)*SGN(X)", 0, Smoothness::NotDifferentiable},
      // Between two doubles: |sin x| at π has the slopes -1 and 1, |3x - 1| + x at 1/3 the slopes -2 and 4.
      {"ABS(SIN(X))", std::numbers::pi, Smoothness::NotDifferentiable},
      {"ABS(3*X-1)+X", 1.0 / 3, Smoothness::NotDifferentiable},
      {"ABS(X-1/3)*(X+1)", 1.0 / 3, Smoothness::NotDifferentiable},
      // x·⌊x⌋ is -x left of 0 and 0 right of it; the tooth of the saw is |x| at 0.
      {"X*INT(X)", 0, Smoothness::NotDifferentiable},
      {"SZ(X)", 0, Smoothness::NotDifferentiable},
      // Jumps, and a value beside the branches: |sgn x| - 1 is 0 beside 0 and -1 at 0.
      {"SGN(X)", 0, Smoothness::NotDifferentiable},
      {"INT(X)", 1, Smoothness::NotDifferentiable},
      {"ABS(SGN(X))-1", 0, Smoothness::NotDifferentiable},
      // Kinks that leave the slope: x·|x|, x²·sgn x and |x|³ have the slope 0 at 0, x·|x| + x/3 the slope 1/3.
      {"X*ABS(X)", 0, Smoothness::Smooth, "0"},
      {"X^2*SGN(X)", 0, Smoothness::Smooth, "0"},
      {"ABS(X)^3", 0, Smoothness::Smooth, "0"},
      {"X*ABS(X)+X/3", 0, Smoothness::Smooth, "1/3"},
      {"EXP(0-30)*X*ABS(X)", 0, Smoothness::Smooth, "0"},
      {"(X-2)*ABS(X-2)+3*X", 2, Smoothness::Smooth, "3"},
      // Smooth across, by the series: ABS(X) at 1, x² at 3.
      {"ABS(X)", 1, Smoothness::Smooth, "1"},
      {"X^2", 3, Smoothness::Smooth, "6"},
      // Kinks between two doubles or at one, where the balls of the slopes on both sides hold 0 or the same 1/3
      // without telling them equal: the branches ±sin²x, ±x² + x/3 have the same slopes once sin x or x is 0.
      {"SIN(X)*ABS(SIN(X))", std::numbers::pi, Smoothness::Smooth, "0"},
      {"SIN(X)^2*SGN(SIN(X))+X", std::numbers::pi, Smoothness::Smooth, "1"},
      {"X^2*SGN(X)+X/3", 0, Smoothness::Smooth, "1/3"},
      {"(3*X-1)*ABS(3*X-1)", 1.0 / 3, Smoothness::Smooth, "0"},
      // Continuous, but the slopes of sin x·|sin x| ± sin x are 1 and -1 at π.
      {"SIN(X)*ABS(SIN(X))+ABS(SIN(X))", std::numbers::pi, Smoothness::NotDifferentiable},
      // Not read by branches: √(x²) and the cube root.
      {"SQRT(X^2)", 0, Smoothness::Undecided},
      {"X^(1/3)", 0, Smoothness::Undecided},
  };
  for (const Case& c : cases) {
    const SlopeAcross found = slopeAcross(c.f, c.x);
    EXPECT_EQ(found.smoothness, c.expected) << c.f << " at " << c.x;
    if (c.expected != Smoothness::Smooth || found.smoothness != Smoothness::Smooth) continue;
    EXPECT_TRUE(support::holds({found.lower, found.upper}, support::valueOf(c.slope)))
        << c.f << ": " << found.lower << ".." << found.upper;
    EXPECT_LE(found.upper - found.lower, 1e-15 * std::max(1.0, std::abs(found.lower))) << c.f;
  }
}

// 3|x - 1/3| + c·x has the slopes c - 3 and c + 3 beside 1/3, which lies between two doubles, and |x - 1/4| + c·x
// those of c ∓ 1 at the double 1/4: an extremum where they have opposite signs, none where both rise. A sign that
// jumps there is no corner.
TEST(ExtremumAtAKink, FollowsTheSignsOfTheSlopesOnBothSides) {
  const double third = 1.0 / 3;
  EXPECT_EQ(extremumAtAKink("ABS(3*X-1)+X", third), std::optional(false));
  EXPECT_EQ(extremumAtAKink("X-ABS(3*X-1)", third), std::optional(true));
  EXPECT_EQ(extremumAtAKink("ABS(X-0.25)+X/2", 0.25), std::optional(false));
  // The branches of a sign that meet there: ±(3x - 1) + x.
  EXPECT_EQ(extremumAtAKink("SGN(3*X-1)*(3*X-1)+X", third), std::optional(false));
  EXPECT_EQ(extremumAtAKink("2*X-SGN(3*X-1)*(3*X-1)", third), std::optional(true));
  for (const auto& [f, x] : {std::pair{"ABS(3*X-1)+5*X", third}, {"SGN(3*X-1)+X", third}, {"ABS(X-0.25)+2*X", 0.25}}) {
    EXPECT_EQ(extremumAtAKink(f, x), std::nullopt) << f;
  }
}

}  // namespace
}  // namespace search
