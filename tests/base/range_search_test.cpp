#include "base/range_search.h"

#include <gmock/gmock.h>

#include <cmath>

#include "support/random_factors.h"
#include "terms/term.h"

namespace base {
namespace {

RangeSearch searched(const std::string& text, double a, double b, int steps = 1000) {
  const terms::Term term(text);
  return searchRange(functionOfTerm(term), a, b, {.steps = steps});
}

std::vector<double> placesOf(const RangeSearch& s, Place kind) {
  std::vector<double> x;
  for (const RangeFinding& f : s.found) {
    if (f.kind == kind) x.push_back(f.x);
  }
  return x;
}

TEST(SearchRange, FindsEveryRootOfRandomProductsOnceWithItsMultiplicityAndEveryPole) {
  for (const unsigned seed : {1u, 2u}) {
    for (const support::FactorTerm& t : support::factorTerms(seed, 40)) {
      for (const int steps : {100, 1000}) {
        const RangeSearch s = searched(t.text, t.from, t.to, steps);
        std::vector<double> roots;
        std::vector<int> orders;
        for (const RangeFinding& f : s.found) {
          if (f.kind != Place::Root) continue;
          roots.push_back(f.x);
          orders.push_back(f.multiplicity);
        }
        EXPECT_EQ(support::wrongRoots(t, roots, 1e-7, orders), "") << steps << " steps";
        EXPECT_TRUE(s.complete) << t.describe();
        for (const support::KnownPlace& p : t.poles) {
          if (p.order % 2 == 0) continue;  // an even pole changes no sign
          const std::vector<double> poles = placesOf(s, Place::Pole);
          EXPECT_TRUE(std::any_of(poles.begin(), poles.end(), [&](double x) { return std::abs(x - p.x) < 1e-7; }))
              << "pole " << p.x << " missing for " << t.describe();
        }
      }
    }
  }
}

TEST(SearchRange, TellsRootsAtEdgesPolesOnSamplesJumpsAndStretches) {
  // The root at the end of the domain, the pole right on a sample, the step that jumps over 0.
  EXPECT_THAT(searched("SQRT(X-0.3)", -1, 1).roots(), testing::ElementsAre(testing::DoubleNear(0.3, 1e-12)));
  const RangeSearch pole = searched("1/X", -1, 1);
  EXPECT_THAT(pole.roots(), testing::IsEmpty());
  EXPECT_THAT(placesOf(pole, Place::Pole), testing::ElementsAre(testing::DoubleNear(0, 1e-9)));
  const RangeSearch jump = searched("INT(X)-0.5", -0.37, 1.41);
  EXPECT_THAT(jump.roots(), testing::IsEmpty());
  EXPECT_THAT(placesOf(jump, Place::Jump), testing::ElementsAre(testing::DoubleNear(1, 1e-12)));
  // Zero on a whole stretch means no single root; nor does a removable gap.
  EXPECT_THAT(searched("X-X", -1, 1).found, testing::IsEmpty());
  EXPECT_THAT(searched("SIN(X)/X", -1, 1).found, testing::IsEmpty());
  // A minimum that comes near 0 but stays away from it, and one that touches it.
  EXPECT_THAT(searched("(X-0.123)^2+1E-4", -1, 1).found, testing::IsEmpty());
  EXPECT_THAT(searched("X^3-3*X+2", -3, 3).roots(),
              testing::ElementsAre(testing::DoubleNear(-2, 1e-9), testing::DoubleNear(1, 1e-6)));
  EXPECT_FALSE(searched("1", 1, 1).anyDefined);
  EXPECT_FALSE(searched("X", -1e308, 1e308).anyDefined);
}

TEST(SearchRange, SaysWhenItWasStopped) {
  const terms::Term term("SIN(X)");
  const RangeSearch s = searchRange(functionOfTerm(term), -100, 100, {.keepGoing = [](double) { return false; }});
  EXPECT_FALSE(s.complete);
}

TEST(GapBetween, TellsASteepCrossingFromAPoleAndAJump) {
  const terms::Term steep("(X-1)^4*(X+2)*(X-3)*1000"), pole("1/(X-0.3)"), jump("INT(X)");
  EXPECT_EQ(gapBetween(functionOfTerm(steep), -2.01, -1.99), Gap::Steep);
  EXPECT_EQ(gapBetween(functionOfTerm(pole), 0.29, 0.31), Gap::Pole);
  EXPECT_EQ(gapBetween(functionOfTerm(jump), 0.9, 1.1), Gap::Jump);
}

}  // namespace
}  // namespace base
