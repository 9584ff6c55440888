#include "base/root_refinement.h"

#include <gmock/gmock.h>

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

TEST(AllRoots, AConstantHasNoneAndXToThePowerKHasKZeros) {
  EXPECT_THAT(allRoots({5}), testing::IsEmpty());
  EXPECT_THAT(allRoots({0, 2, 0, 0, 0}), testing::ElementsAre(0, 0, 0));
  // Far from a root nothing vanishes.
  EXPECT_EQ(rootMultiplicity({1, 0, -1}, 0.5), 0u);
}

}  // namespace
}  // namespace base
