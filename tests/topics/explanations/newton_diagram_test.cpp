#include "topics/explanations/fourteen_topics/newton_diagram.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "search/range_search.h"
#include "support/known_place.h"
#include "support/random_factors.h"
#include "support/range_judge.h"

namespace topics::explanations {
namespace {

using testing::ElementsAre;

TEST(NewtonDiagram, TheRootsOfTheExampleAreListedLargestFirst) {
  // x sin(2x - 1) vanishes at 0 and at x = (1 + kπ) / 2 = 1/2 + kπ/2
  const auto half = [](long k) { return support::atPlace(support::piTimes(0.5, k, 2)); };
  EXPECT_THAT(newtonRoots(NewtonFunction("X*SIN(2*X-1)"), -4, 4).roots,
              ElementsAre(half(2), half(1), 0.5, 0.0, half(-1), half(-2)));
}

TEST(NewtonDiagram, TouchingRootsCountButNearMissesAndPolesDoNot) {
  EXPECT_THAT(newtonRoots(NewtonFunction("X^2"), -4, 4).roots, ElementsAre(0.0));
  EXPECT_THAT(newtonRoots(NewtonFunction("(X-1)^2*(X+2)"), -4, 4).roots, ElementsAre(1.0, -2.0));
  EXPECT_TRUE(newtonRoots(NewtonFunction("X^2+0.005"), -4, 4).roots.empty());
  EXPECT_TRUE(newtonRoots(NewtonFunction("1/X"), -4, 4).roots.empty());
  EXPECT_THAT(newtonRoots(NewtonFunction("X^3"), -4, 4).roots, ElementsAre(0.0));  // listed once
}

// (x - 1)² - e^-280 vanishes at 1 ± e^-140 and (x - 1)³ - e^-300·(x - 1) at 1 and 1 ± e^-150, all between the
// doubles beside 1: each root is listed, and the note says where they lie.
TEST(NewtonDiagram, RootsThatNoDoubleTellsApartAreEachListed) {
  const NewtonRoots two = newtonRoots(NewtonFunction("(X-1)^2-EXP(0-280)"), -4, 4);
  EXPECT_THAT(two.roots, ElementsAre(1.0, 1.0));
  EXPECT_EQ(two.count, 2u);
  EXPECT_EQ(search::togetherWithin("Nullstellen", two, 1),
            "2 Nullstellen zwischen 0.9999999999999999 und 1.0000000000000002");
  EXPECT_THAT(newtonRoots(NewtonFunction("(X-1)^3-EXP(0-300)*(X-1)"), -4, 4).roots, ElementsAre(1.0, 1.0, 1.0));
  EXPECT_EQ(search::togetherWithin("Nullstellen", newtonRoots(NewtonFunction("X^2-1"), -4, 4), 1), "");
}

TEST(NewtonDiagram, AnIdentityHasNoSingleRoots) {
  const NewtonRoots identity = newtonRoots(NewtonFunction("SIN(X)^2+COS(X)^2-1"), -4, 4);
  EXPECT_TRUE(identity.vanishes);
  EXPECT_TRUE(identity.roots.empty());
}

TEST(NewtonDiagram, EveryRootOfARandomProductIsListedOnceAndNoPole) {
  for (const support::FactorTerm& t : support::factorTerms(18, 8)) {
    const search::FoundRoots found = newtonRoots(NewtonFunction(t.text), t.from, t.to);
    std::vector<double> roots = found.roots;
    EXPECT_TRUE(found.complete) << t.describe();
    std::sort(roots.begin(), roots.end());
    EXPECT_EQ(support::wrongRoots(t, roots), "");
  }
}

TEST(NewtonDiagram, TermsOfEveryShapeGetTheirRootsOnceOrNameWhereSomeMayBeMissing) {
  for (const unsigned seed : support::testSeeds({1801})) {
    for (const support::FactorTerm& t : support::unnamedTerms(seed, 1)) {
      const NewtonRoots found = newtonRoots(NewtonFunction(t.text), t.from, t.to);
      support::Listing listed{found.roots, found.missing};
      std::sort(listed.places.begin(), listed.places.end());
      if (found.count > listed.places.size()) listed.upTo = listed.places.back();
      EXPECT_EQ(support::wrongListing(t, support::Searched::Roots, listed), "") << seed;
    }
  }
}

TEST(NewtonDiagram, TermsThatVanishOnAStretchGetItNamedAndNoRootInIt) {
  for (const unsigned seed : support::testSeeds({1803})) {
    for (const support::FactorTerm& t : support::stretchTerms(seed, 2)) {
      const NewtonRoots found = newtonRoots(NewtonFunction(t.text), t.from, t.to);
      std::vector<double> roots = found.roots;
      std::sort(roots.begin(), roots.end());
      EXPECT_EQ(support::wrongRoots(t, roots), "") << seed;
      EXPECT_EQ(support::wrongStretchLines(t, search::vanishingLines("f(x) = 0", found, 6)), "") << seed;
    }
  }
}

TEST(NewtonDiagram, ATermUndefinedEverywhereEndsAndAFlutterIsCappedWithAWord) {
  EXPECT_TRUE(newtonRoots(NewtonFunction("SQRT(-1-X^2)"), -4, 4).roots.empty());
  // and says so, as where a factor lies beyond the language's limit
  for (const char* f : {"SQRT(-1-X^2)", "10^11*X"})
    EXPECT_TRUE(newtonRoots(NewtonFunction(f), -4, 4).withoutValues) << f;
  EXPECT_FALSE(newtonRoots(NewtonFunction("SQRT(1-X^2)"), -4, 4).withoutValues);
  // 2292 double roots kπ/90: 200 are shown, and the list says that there are more or where they may be missing.
  const NewtonRoots flutter = newtonRoots(NewtonFunction("(SIN(90*X))^2"), -40, 40);
  EXPECT_LE(flutter.roots.size(), kMaxRoots);
  EXPECT_TRUE(flutter.count > kMaxRoots || !flutter.missing.empty());
}

TEST(NewtonDiagram, NewtonsMethodCountsItsStepsToTheRootReached) {
  const NewtonFunction f("X^2-2");
  const std::vector<double> roots = {std::sqrt(2.0), -std::sqrt(2.0)};
  const std::optional<NewtonRun> right = newtonschritte(f, roots, 1);
  ASSERT_TRUE(right);
  EXPECT_EQ(right->root, 1);
  EXPECT_EQ(right->steps, 3);  // 1.5, 1.41667, 1.4142157, where |f| < 0.0001
  EXPECT_EQ(newtonschritte(f, roots, -3)->root, 2);
  EXPECT_FALSE(newtonschritte(f, roots, 0));  // f'(0) = 0
  // x(x - 0.05)(x + 3), its roots largest first: from 0.06 Newton's method ends at 0.05, from -0.01 at 0, each nearer
  // than 0.08 to both.
  const NewtonFunction close("X*(X-0.05)*(X+3)");
  const std::vector<double> both = {0.05, 0, -3};
  EXPECT_EQ(newtonschritte(close, both, 0.06)->root, 1);
  EXPECT_EQ(newtonschritte(close, both, -0.01)->root, 2);
}

TEST(NewtonDiagram, TheDrawnIterationAlternatesBetweenAxisAndCurve) {
  const auto path = newtonPath(NewtonFunction("X^2-2"), 2, [](double) { return true; });
  ASSERT_GE(path.size(), 4u);
  EXPECT_EQ(path[0], std::pair(2.0, 0.0));
  EXPECT_EQ(path[1], std::pair(2.0, 2.0));
  EXPECT_DOUBLE_EQ(path[2].first, 1.5);
  EXPECT_EQ(path[2].second, 0);
}

}  // namespace
}  // namespace topics::explanations
