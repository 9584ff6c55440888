#include "search/step_extrema.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace search {
namespace {

struct Case {
  std::string f, derivative;
  double a, b;
  std::vector<double> maxima, minima;
};

TEST(StepExtrema, TheValueAtAJumpIsAnExtremumWhereItLiesAboveOrBelowBothSides) {
  const Case cases[] = {
      // The saw tooth ⌊x⌋ - x + 1/2 has the value 1/2 at each whole number, the left values near -1/2 and the right
      // ones falling from 1/2: maxima.
      {"INT(X)-X+0.5", "-1", -3.5, 3.5, {-3, -2, -1, 0, 1, 2, 3}, {}},
      // Turned over, x - ⌊x⌋ - 1/2 has minima there.
      {"X-INT(X)-0.5", "1", -1.5, 2.5, {}, {-1, 0, 1, 2}},
      // ⌈x⌉ - x = -⌊-x⌋ - x is 0 at the whole numbers; its left values fall towards 0, its right ones lie near 1:
      // minima, where the jump is on the right of each whole number.
      {"0-INT(0-X)-X", "-1", -0.5, 2.5, {}, {0, 1, 2}},
      // sgn(x)² is 1 beside 0 and 0 at 0: an isolated value, a minimum; 1 - sgn(x)² a maximum.
      {"SGN(X)^2", "0", -1, 1, {}, {0}},
      {"1-SGN(X)^2", "0", -1, 1, {0}, {}},
      // A staircase ⌊x⌋ rises through its jumps and is level on its steps: no extremum; nor has sgn(x) + x.
      {"INT(X)", "0", -3, 3, {}, {}},
      {"SGN(X)+X", "1", -3, 3, {}, {}},
      // ⌊x⌋ + (x - ⌊x⌋ - 1/2)² is n + 1/4 at a whole number n, above the left values near n - 3/4, and the right
      // ones fall from it: maxima.
      {"INT(X)+(X-INT(X)-0.5)^2", "2*(X-INT(X)-0.5)", 0.5, 2.5, {1, 2}, {}},
      // Jumps where the language rounds 10·x onto a whole number: 10·0.3 is 3, though 0.3 is a little less.
      {"INT(10*X)-10*X+0.5", "-10", 0.05, 0.35, {0.1, 0.2, 0.3}, {}},
      // A smooth term has no jumps.
      {"X^2", "2*X", -3, 3, {}, {}},
  };
  for (const Case& c : cases) {
    const StepExtrema found = stepExtrema(c.f, c.derivative, c.a, c.b);
    std::vector<double> maxima, minima;
    for (const StepExtremum& e : found.found) (e.maximum ? maxima : minima).push_back(e.x);
    EXPECT_EQ(maxima, c.maxima) << c.f;
    EXPECT_EQ(minima, c.minima) << c.f;
    EXPECT_TRUE(found.complete) << c.f;
  }
}

TEST(StepExtrema, TooManyJumpsAreSaid) {
  const StepExtrema found = stepExtrema("INT(100000*X)-100000*X", "-100000", -100, 100);
  EXPECT_FALSE(found.complete);
  // The jumps are looked at from the left: those found lie before the stretch that was not searched.
  ASSERT_FALSE(found.found.empty());
  EXPECT_LT(found.found.back().x, found.unsearchedFrom);
  EXPECT_THAT(mayBeMissing("Extrempunkte", found, 100),
              testing::StartsWith("Möglicherweise fehlen Extrempunkte zwischen -"));
  EXPECT_THAT(mayBeMissing("Extrempunkte", found, 100), testing::EndsWith(" und 100."));
  EXPECT_EQ(mayBeMissing("Extrempunkte", stepExtrema("INT(X)", "0", 0, 5), 5), "");
}

}  // namespace
}  // namespace search
