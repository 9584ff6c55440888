#include "topics/functions/curves/kepler.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "base/globals.h"
#include "platform/error.h"
#include "support/known_place.h"
#include "support/override.h"
#include "support/random_factors.h"
#include "support/range_judge.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

TEST(Kepler, WritesTheTermOfG) {
  EXPECT_EQ(keplerTerm(2, -1, "SIN"), "2-1*SIN(X)-X");
  // For the search with every digit that the double needs, so that it reads back as the same number.
  EXPECT_EQ(exactKeplerTerm(0.1, 0.3, "SIN"), "0.1+0.3*SIN(X)-X");
  EXPECT_EQ(exactKeplerTerm(2, -1, "COS"), "2-1*COS(X)-X");
  const double a = 1.0 / 3, b = -2.0 / 7;
  EXPECT_EQ(terms::Term(exactKeplerTerm(a, b, "SIN")).evaluate(0).value, a);
  EXPECT_EQ(terms::Term(exactKeplerTerm(a, b, "COS")).evaluate(0).value, a + b);
}

TEST(Kepler, SolvesKeplersEquation) {
  const std::vector<double> roots = keplerSolutions(keplerTerm(2, -1, "SIN"), 20).roots;
  ASSERT_EQ(roots.size(), 1u);
  // x = 2 - sin x at 1,1060601577062719, by the exact values at the doubles beside it.
  EXPECT_TRUE(support::changesSignAt("2-SIN(X)-X", roots[0])) << roots[0];
  EXPECT_THAT(roots[0], support::atPlace("1.1060601577062719106167372970300743220574066633449"));
}

TEST(Kepler, SkipsThePolesOfTheTangentAndFindsTheRootsBetween) {
  const std::vector<double> roots = keplerSolutions(keplerTerm(2, 1, "TAN"), 20).roots;
  // g = 2 + tan x - x rises in each branch of the tangent, so it has one zero there; the eleven branches for k = -5 to
  // 5 lie in [-20, 20], and those for k = ±6 have theirs beyond ±20.
  EXPECT_EQ(roots.size(), 11u);
  for (const double x : roots) EXPECT_TRUE(support::changesSignAt("2+TAN(X)-X", x)) << x;
}

TEST(Kepler, FindsSteepZerosAndZerosOnASample) {
  const std::vector<double> steep = keplerSolutions("X^5-10000", 20).roots;
  ASSERT_EQ(steep.size(), 1u);
  EXPECT_THAT(steep[0], support::atPlace("6.3095734448019324943436013662234386467294525718823"));
  const std::vector<double> onSample = keplerSolutions("X", 1).roots;
  ASSERT_EQ(onSample.size(), 1u);
  EXPECT_EQ(onSample[0], 0);
}

TEST(Kepler, FindsEveryRootOfARandomProductOnceAndNoPole) {
  for (const support::FactorTerm& t : support::factorTerms(735, 8)) {
    const search::FoundRoots found = keplerSolutions(t.text, t.to);
    EXPECT_EQ(support::wrongRoots(t, found.roots), "");
    EXPECT_TRUE(found.complete) << t.describe();
  }
}

TEST(Kepler, EveryFunctionWithCoefficientsOfEverySizeGetsItsSolutionsOrNamesWhereSomeMayBeMissing) {
  for (const unsigned seed : support::testSeeds({7351})) {
    std::mt19937 random(seed);
    const auto size = [&] {
      const double v = std::pow(10.0, std::uniform_real_distribution(-3.0, 3.0)(random));
      return std::uniform_int_distribution(0, 1)(random) == 0 ? v : -v;
    };
    for (const std::string_view function : kKeplerFunctions) {
      const double a = size(), b = size();
      const double r = std::pow(10.0, std::uniform_int_distribution(0, 6)(random));
      const std::string term = exactKeplerTerm(a, b, function);
      const search::FoundRoots found = keplerSolutions(term, r);
      EXPECT_EQ(support::wrongSampledRoots(term, -r, r, {found.roots, search::mayBeMissing("Lösungen", found)}), "")
          << seed;
    }
  }
}

TEST(Kepler, FindsNothingWhereThereIsNoSolutionAndRefusesEmptyIntervals) {
  EXPECT_TRUE(keplerSolutions(keplerTerm(0, 1, "LN"), 20).roots.empty());
  EXPECT_THROW(keplerSolutions("X", 0), platform::Error);
  EXPECT_THROW(keplerSolutions("X", -3), platform::Error);
  EXPECT_THROW(keplerSolutions("X", 1e308), platform::Error);
}

TEST(Kepler, SaysWhenSolutionsMayBeMissing) {
  // 6367 solutions kπ/100 in [-100, 100]: a search long enough to be asked whether it may go on.
  const search::FoundRoots stopped = keplerSolutions("SIN(100*X)", 100, [](double) { return false; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(search::mayBeMissing("Lösungen", stopped), "Möglicherweise fehlen Lösungen, die Suche wurde abgebrochen.");
}

}  // namespace
}  // namespace topics::functions
