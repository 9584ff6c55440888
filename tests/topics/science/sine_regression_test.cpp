#include "topics/science/science_topics/sine_regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace topics::science {
namespace {

std::vector<Pair> samples(const SineFunction& f) {
  std::vector<Pair> pairs;
  for (double x = -3; x <= 3; x += 0.4) pairs.push_back({x, f(x)});
  return pairs;
}

TEST(SineRegression, FindsASineThroughItsOwnValues) {
  const SineFunction truth{{2, 0.5, 1, -0.3}};
  const std::vector<Pair> pairs = samples(truth);
  platform::Random random(11);
  for (int fixed = -1; fixed < 4; ++fixed) {
    const SineSearch search{.fixed = fixed, .fixedValue = fixed >= 0 ? truth.p[fixed] : 0, .largestB = 20};
    const std::optional<SineFunction> f = sinePass(pairs, search, random);
    ASSERT_TRUE(f) << fixed;
    EXPECT_LT(squaredError(pairs, *f), 1e-12) << fixed;
    if (fixed >= 0) {
      EXPECT_EQ(f->p[fixed], truth.p[fixed]);
    }
  }
}

TEST(SineRegression, TheBoundOnBDropsFastSolutions) {
  const std::vector<Pair> pairs = samples(SineFunction{{1, 6, 0, 0}});
  platform::Random random(5);
  const std::optional<SineFunction> f = sinePass(pairs, {.largestB = 1}, random);
  if (f) {
    EXPECT_LE(std::abs(f->p[1]), 1);
  }
}

TEST(SineRegression, NormalisedKeepsTheGraph) {
  const SineFunction f{{1.5, -2, 1e6, 0.25}};
  const SineFunction g = normalised(f);
  EXPECT_GE(g.p[1], 0);
  EXPECT_GE(g.p[2], 0);
  EXPECT_LT(g.p[2], 2 * std::numbers::pi);
  for (double x = -2; x <= 2; x += 0.5) EXPECT_NEAR(f(x), g(x), 1e-6) << x;
  EXPECT_EQ(sineTerm({{2, 0.5, 1.2, -0.3}}), "2*SIN(0.5*X+1.2)-0.3");
}

TEST(SineRegression, OneFitWithOppositeSignsOfAIsWrittenOneWay) {
  constexpr double pi = std::numbers::pi;
  const SineFunction f{{2, 0.5, 1, -0.3}};
  // The same graph: a negated with c moved by π, and all of a, b, c negated.
  const SineFunction g{{-2, 0.5, 1 + pi, -0.3}}, h{{-2, -0.5, -1, -0.3}};
  for (const int fixed : {-1, 1, 3}) {
    EXPECT_TRUE(sameFit(normalised(f, fixed), normalised(g, fixed))) << fixed;
  }
  EXPECT_TRUE(sameFit(normalised(f), normalised(h)));
  // With a held fixed the sign of a stays, and with c held fixed c stays.
  EXPECT_EQ(normalised(g, 0).p[0], -2);
  EXPECT_EQ(normalised(g, 2).p[2], 1 + pi);
  EXPECT_FALSE(sameFit(f, SineFunction{{2, 0.5, 1.001, -0.3}}));
}

}  // namespace
}  // namespace topics::science
