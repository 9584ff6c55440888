#include "topics/functions/curves/kepler.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "platform/error.h"
#include "support/override.h"
#include "support/random_factors.h"

namespace topics::functions {
namespace {

TEST(Kepler, WritesTheTermOfG) { EXPECT_EQ(keplerTerm(2, -1, "SIN"), "2-1*SIN(X)-X"); }

TEST(Kepler, SolvesKeplersEquation) {
  const std::vector<double> roots = keplerSolutions(keplerTerm(2, -1, "SIN"), 20);
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_NEAR(roots[0], 2 - std::sin(roots[0]), 1e-9);
  EXPECT_NEAR(roots[0], 1.10606, 1e-5);
}

TEST(Kepler, SkipsThePolesOfTheTangentAndFindsTheRootsBetween) {
  const std::vector<double> roots = keplerSolutions(keplerTerm(2, 1, "TAN"), 20);
  // g = 2 + tan x - x rises in each branch of the tangent, so it has one zero there; the eleven branches for k = -5 to
  // 5 lie in [-20, 20], and those for k = ±6 have theirs beyond ±20.
  EXPECT_EQ(roots.size(), 11u);
  for (const double x : roots) EXPECT_NEAR(x, 2 + std::tan(x), 1e-5 * (1 + std::abs(x))) << x;
}

TEST(Kepler, FindsSteepZerosAndZerosOnASample) {
  const std::vector<double> steep = keplerSolutions("X^5-10000", 20);
  ASSERT_EQ(steep.size(), 1u);
  EXPECT_NEAR(steep[0], std::pow(10000.0, 0.2), 1e-9);
  const std::vector<double> onSample = keplerSolutions("X", 1);
  ASSERT_EQ(onSample.size(), 1u);
  EXPECT_EQ(onSample[0], 0);
}

TEST(Kepler, FindsEveryRootOfARandomProductOnceAndNoPole) {
  for (const support::FactorTerm& t : support::factorTerms(735, 8)) {
    EXPECT_EQ(support::wrongRoots(t, keplerSolutions(t.text, t.to), 1e-7), "");
  }
}

TEST(Kepler, FindsNothingWhereThereIsNoSolutionAndRefusesEmptyIntervals) {
  EXPECT_TRUE(keplerSolutions(keplerTerm(0, 1, "LN"), 20).empty());
  EXPECT_THROW(keplerSolutions("X", 0), platform::Error);
  EXPECT_THROW(keplerSolutions("X", -3), platform::Error);
  EXPECT_THROW(keplerSolutions("X", 1e308), platform::Error);
}

}  // namespace
}  // namespace topics::functions
