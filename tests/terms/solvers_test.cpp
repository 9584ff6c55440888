#include "terms/solvers.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "platform/error.h"
#include "platform/random.h"
#include "terms/term.h"

namespace terms {
namespace {

/// Each row is the right-hand side followed by the coefficients.
LinearSystem systemOf(const std::vector<std::vector<double>>& rows) {
  LinearSystem system{};
  for (std::size_t i = 0; i < rows.size(); ++i) std::ranges::copy(rows[i], system[i + 1].begin());
  return system;
}

TEST(Brent, FindsZerosInFewSteps) {
  termspeicher.terme[1] = "X^2-2";
  termspeicher.terme[10] = "COS(X)";
  EXPECT_NEAR(nullstellebrent(1, 12, 0, 2, 1e-10), std::numbers::sqrt2, 1e-7);
  EXPECT_NEAR(nullstellebrent(10, 12, 3, 0, 1e-10), std::numbers::pi / 2, 1e-7);
  EXPECT_EQ(nullstellebrent(1, 0, 0, 2, 1e-10), 2);
  EXPECT_THROW(nullstellebrent(11, 10, 0, 2, 1e-10), platform::Error);
}

TEST(LinearSystems, GiveSolutionAndDeterminant) {
  LinearSystem system = systemOf({{3, 1, -2}, {8, 3, 4}});
  const LinearSolution result = lgsloesen(system, 2);
  EXPECT_FALSE(result.singular);
  EXPECT_DOUBLE_EQ(result.det, 10);
  EXPECT_NEAR(system[0][1], 2.8, 1e-14);
  EXPECT_NEAR(system[0][2], -0.1, 1e-14);
}

TEST(LinearSystems, AreSolvedAtEverySizeAndScale) {
  platform::Random random(1);
  for (int n = 1; n <= kMaxUnknowns; ++n) {
    LinearSystem system{};
    for (int i = 1; i <= n; ++i) {
      const double scale = i % 2 == 0 ? 1e6 : 1e-9;
      for (int j = 1; j <= n; ++j) system[i][0] += j * (system[i][j] = scale * random.real(-1, 1));
    }
    ASSERT_FALSE(lgsloesen(system, n).singular) << n;
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(system[0][j], j, 1e-9);
  }
}

TEST(LinearSystems, DependentRowsAreSingularDespiteRounding) {
  LinearSystem exact = systemOf({{1, 1, 2}, {1, 2, 4}});
  LinearSystem rounded = systemOf({{1, 0.1, 0.2, 0.3}, {1, 0.4, 0.5, 0.6}, {2, 0.7, 0.8, 0.9}});
  EXPECT_TRUE(lgsloesen(exact, 2).singular);
  EXPECT_TRUE(lgsloesen(rounded, 3).singular);
  EXPECT_THROW(lgsloesen(exact, 26), platform::Error);
}

}  // namespace
}  // namespace terms
