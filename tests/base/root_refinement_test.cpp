#include "base/root_refinement.h"

#include <gmock/gmock.h>

#include <limits>
#include <random>

#include "support/random_roots.h"

namespace base {
namespace {

TEST(AllRoots, FindsRandomRootsWithTheirMultiplicities) {
  std::mt19937 random(9);
  for (int trial = 0; trial < 2000; ++trial) {
    const support::RandomPolynomial p = support::randomPolynomial(random, 1 + trial % 6);
    std::vector<std::complex<double>> found;
    for (const auto z : allRoots({p.coefficients.rbegin(), p.coefficients.rend()})) found.emplace_back(z);
    ASSERT_EQ(support::missedRoot(p, found), "") << p.text();
    for (const support::KnownRoot& r : p.roots) {
      EXPECT_EQ(rootMultiplicity({p.coefficients.rbegin(), p.coefficients.rend()}, r.z), r.multiplicity) << p.text();
    }
  }
}

TEST(AllRoots, CountedRootsComeOnceWithTheirMultiplicityAndAnErrorThatHolds) {
  std::mt19937 random(85);
  for (const support::PolynomialGenerator& generator : support::polynomialGenerators()) {
    for (int trial = 0; trial < 400; ++trial) {
      const support::RandomPolynomial p = generator.make(random, 1 + trial % 10);
      std::vector<support::ListedRoot> listed;
      for (const CountedRoot& r : allCountedRoots({p.coefficients.rbegin(), p.coefficients.rend()})) {
        listed.push_back({std::complex<double>(r.z), static_cast<int>(r.multiplicity), rightDecimals(r.error, 7)});
      }
      ASSERT_EQ(support::wrongListedRoots(p, listed), "") << generator.name << ": " << p.text();
    }
  }
}

TEST(AllRoots, RightDecimalsAreThoseWithinHalfAUnitOfTheError) {
  EXPECT_EQ(rightDecimals(0, 7), 7);
  EXPECT_EQ(rightDecimals(4e-5, 7), 4);
  EXPECT_EQ(rightDecimals(6e-5, 7), 3);
  EXPECT_EQ(rightDecimals(0.7, 7), 0);
  EXPECT_EQ(rightDecimals(std::numeric_limits<long double>::infinity(), 7), 0);
}

TEST(AllRoots, AConstantHasNoneAndXToThePowerKHasKZeros) {
  EXPECT_THAT(allRoots({5}), testing::IsEmpty());
  EXPECT_THAT(allRoots({0, 2, 0, 0, 0}), testing::ElementsAre(0, 0, 0));
  // Far from a root nothing vanishes.
  EXPECT_EQ(rootMultiplicity({1, 0, -1}, 0.5), 0u);
}

}  // namespace
}  // namespace base
