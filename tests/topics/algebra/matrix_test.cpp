#include "topics/algebra/workbench/matrix.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

#include "base/globals.h"
#include "support/override.h"

namespace topics::algebra {
namespace {

using testing::ElementsAre;

void expectNear(const Matrix& actual, const Matrix& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t r = 0; r < actual.size(); ++r) {
    for (std::size_t c = 0; c < actual.size(); ++c) EXPECT_NEAR(actual[r][c], expected[r][c], 1e-12) << r << c;
  }
}

TEST(Matrix, ProductsPowersAndTheInverse) {
  const Matrix a = {{1, 2}, {3, 4}};
  expectNear(product(a, identityMatrix(2)), a);
  expectNear(transposed(a), {{1, 3}, {2, 4}});
  expectNear(power(a, 3), {{37, 54}, {81, 118}});
  expectNear(power(a, 0), a);
  expectNear(*inverse(a), {{-2, 1}, {1.5, -0.5}});
  EXPECT_FALSE(inverse({{1, 2}, {2, 4}}));
  // The inverse of [[1,2,3],[0,1,4],[5,6,0]] is [[-24,18,5],[20,-15,-4],[-5,4,1]].
  expectNear(*inverse({{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}), {{-24, 18, 5}, {20, -15, -4}, {-5, 4, 1}});
}

TEST(Matrix, DeterminantsRealAndComplex) {
  const Matrix zero = zeroMatrix(3);
  EXPECT_EQ(determinantText(determinant(identityMatrix(3), zero)), "1");
  // A singular matrix has the determinant 0, not an empty one.
  EXPECT_EQ(determinantText(determinant(zero, zero)), "0");
  EXPECT_EQ(determinantText(determinant({{1, 2}, {2, 4}}, zeroMatrix(2))), "0");
  // det(A + iB) of two 3 x 3 matrices, by cofactors: 118 + 38i.
  const Complex det = determinant({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}}, {{1, 2, 3}, {0, 1, 4}, {5, 6, 0}});
  EXPECT_NEAR(det.real(), 118, 1e-12);
  EXPECT_NEAR(det.imag(), 38, 1e-12);
  EXPECT_EQ(determinantText({3, -2}), "3 -2·i");
  EXPECT_EQ(determinantText({3, 2}), "3 +2·i");
  // The Pascal matrix of order 5 has the determinant 1.
  Matrix pascal = zeroMatrix(5);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) pascal[r][c] = r == 0 || c == 0 ? 1 : pascal[r - 1][c] + pascal[r][c - 1];
  }
  EXPECT_NEAR(determinant(pascal, zeroMatrix(5)).real(), 1, 1e-9);
}

TEST(Matrix, GramSchmidtFactorsTheRows) {
  const auto factors = gramSchmidt({{3, 4}, {0, 5}});
  ASSERT_TRUE(factors);
  expectNear(factors->q, {{0.6, 0.8}, {-0.8, 0.6}});
  expectNear(factors->l, {{5, 0}, {4, 3}});
  expectNear(product(factors->l, factors->q), {{3, 4}, {0, 5}});
  EXPECT_FALSE(gramSchmidt({{1, 2}, {2, 4}}));
}

TEST(Matrix, EigenvaluesIncludeComplexOnes) {
  EXPECT_THAT(eigenReport({{2, 1}, {1, 2}}),
              ElementsAre("Eigenwerte", "\t1", "\t3", "Eigenvektoren ", "\t( -1 ; 1 ) ", "\t( 1 ; 1 ) "));
  // All rows count: diag(2, 3) has both of its eigenvectors.
  EXPECT_THAT(eigenReport({{2, 0}, {0, 3}}),
              ElementsAre("Eigenwerte", "\t2", "\t3", "Eigenvektoren ", "\t( 1 ; 0 ) ", "\t( 0 ; 1 ) "));
  // A quarter turn: ±i, with the eigenvectors (i, 1) and (-i, 1).
  EXPECT_THAT(eigenReport({{0, -1}, {1, 0}}),
              ElementsAre("Eigenwerte", "\t-1·i", "\t1·i", "Eigenvektoren ", "\t( -1·i ; 1 ) ", "\t( 1·i ; 1 ) "));
  // Values and vectors are written alike, with the window's decimal mark: 2 ± √2 and (±√2/2, 1).
  {
    const support::Override<bool> comma(base::dezimalkomma, true);
    EXPECT_THAT(eigenReport({{2, 1}, {2, 2}}), ElementsAre("Eigenwerte", "\t0,585786", "\t3,414214", "Eigenvektoren ",
                                                           "\t( -0,70711 ; 1 ) ", "\t( 0,70711 ; 1 ) "));
  }
  // Real or not, and every decimal, as the characteristic polynomial of the matrix as typed says: 1 ± 10^-11·i is no
  // double eigenvalue 1, and 1 ± 10^-8 reads 1 twice, rounded.
  EXPECT_THAT(eigenReport({{1, 1e-11}, {-1e-11, 1}}), testing::IsSupersetOf({"\t1 -1E-11·i", "\t1 +1E-11·i"}));
  EXPECT_THAT(eigenReport({{1, 1e-8}, {1e-8, 1}}), testing::IsSupersetOf({"Eigenwerte", "\t1", "\t1"}));
  // A rotation by 60° scaled by 2: 1 ± √3·i.
  const auto rotation = eigenvalues({{1, -std::sqrt(3.0)}, {std::sqrt(3.0), 1}});
  ASSERT_TRUE(rotation);
  EXPECT_NEAR((*rotation)[0].real(), 1, 1e-12);
  EXPECT_NEAR(std::abs((*rotation)[0].imag()), std::sqrt(3.0), 1e-12);
  // The path of 3 nodes: 2 - √2, 2, 2 + √2.
  const auto path = eigenvalues({{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}});
  ASSERT_TRUE(path);
  EXPECT_NEAR((*path)[0].real(), 2 - std::sqrt(2.0), 1e-12);
  EXPECT_NEAR((*path)[2].real(), 2 + std::sqrt(2.0), 1e-12);
  // The cycle of five nodes: 2·cos(2πk/5), 2 once and the others twice.
  Matrix cycle = zeroMatrix(5);
  for (int i = 0; i < 5; ++i) cycle[i][(i + 1) % 5] = cycle[(i + 1) % 5][i] = 1;
  const auto values = eigenvalues(cycle);
  ASSERT_TRUE(values);
  EXPECT_NEAR(values->back().real(), 2, 1e-12);
  for (const Complex& value : *values) {
    EXPECT_EQ(value.imag(), 0);
    const double k = std::acos(value.real() / 2) * 5 / (2 * std::numbers::pi);
    EXPECT_NEAR(k, std::round(k), 1e-9) << value.real();
  }
}

/// S·D·S⁻¹ for a block diagonal D of the given real eigenvalues and pairs re ± im·i, S random and well conditioned.
Matrix similarTo(const std::vector<Complex>& upperHalf, std::mt19937& random) {
  const int n = static_cast<int>(std::ranges::count_if(upperHalf, [](Complex z) { return z.imag() > 0; })) +
                static_cast<int>(upperHalf.size());
  Matrix d = zeroMatrix(n), s = zeroMatrix(n);
  int k = 0;
  for (const Complex z : upperHalf) {
    d[k][k] = z.real();
    if (z.imag() > 0) {
      d[k + 1][k + 1] = z.real();
      d[k][k + 1] = z.imag();
      d[k + 1][k] = -z.imag();
      ++k;
    }
    ++k;
  }
  std::uniform_real_distribution entry(-0.5, 0.5);
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) s[i][j] = (i == j ? 2 : 0) + entry(random);
  }
  return product(product(s, d), *inverse(s));
}

TEST(Matrix, EigenvaluesOfRandomMatricesAreTheirKnownOnes) {
  std::mt19937 random(3);
  std::uniform_real_distribution exponent(-2.0, 2.0), angle(0.1, 3.0);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = kSmallestOrder + trial % (kLargestOrder - kSmallestOrder + 1);
    std::vector<Complex> upperHalf, all;
    for (int size = 0; size < n;) {
      // Now and then one value again, for a multiple eigenvalue.
      const bool again = !upperHalf.empty() && random() % 4 == 0;
      const bool pair = size + 2 <= n && random() % 3 == 0;
      Complex z = again ? upperHalf.back() : std::polar(std::pow(10.0, exponent(random)), pair ? angle(random) : 0.0);
      if (z.imag() > 0 && size + 2 > n) z = z.real();
      upperHalf.push_back(z);
      all.push_back(z);
      if (z.imag() > 0) all.push_back(std::conj(z));
      size += z.imag() > 0 ? 2 : 1;
    }
    const Matrix a = similarTo(upperHalf, random);
    const auto values = eigenvalues(a);
    ASSERT_TRUE(values) << trial;
    ASSERT_EQ(values->size(), all.size()) << trial;
    // A diagonalisable matrix keeps its eigenvalues to about eps times its condition, multiple ones as well.
    double scale = 0;
    for (const Complex z : all) scale = std::max(scale, std::abs(z));
    std::vector<Complex> left = *values;
    for (const Complex z : all) {
      const auto nearest = std::ranges::min_element(left, {}, [z](Complex w) { return std::abs(w - z); });
      ASSERT_NEAR(std::abs(*nearest - z), 0, 1e-9 * scale) << trial << " " << z;
      left.erase(nearest);
    }
  }
}

TEST(Matrix, EigenvaluesOfAnElevenByElevenMatrix) {
  // The companion matrix of (x - 1)(x - 2)…(x - 11) has these roots as its eigenvalues.
  std::vector<double> coefficients{1};  // from the highest power down
  for (int root = 1; root <= 11; ++root) {
    std::vector<double> next(coefficients.size() + 1, 0.0);
    for (std::size_t i = 0; i < coefficients.size(); ++i) {
      next[i] += coefficients[i];
      next[i + 1] -= root * coefficients[i];
    }
    coefficients = next;
  }
  Matrix companion = zeroMatrix(11);
  for (int c = 0; c < 11; ++c) companion[0][c] = -coefficients[c + 1];
  for (int r = 1; r < 11; ++r) companion[r][r - 1] = 1;
  const auto values = eigenvalues(companion);
  ASSERT_TRUE(values);
  for (int k = 0; k < 11; ++k) EXPECT_NEAR((*values)[k].real(), k + 1, 1e-5);
}

}  // namespace
}  // namespace topics::algebra
namespace topics::algebra {
namespace {

/// S·J·S⁻¹ for a Jordan matrix J of whole eigenvalues other than 0, with blocks up to the size of the matrix, and S
/// made of a few row additions with small whole factors: an integer matrix whose eigenvalues are known, a multiple one
/// with a single eigenvector among them.
std::pair<Matrix, std::vector<double>> randomJordanMatrix(std::mt19937& random, int n) {
  Matrix a = zeroMatrix(n);
  std::vector<double> eigenvalues;
  for (int i = 0; i < n;) {
    const int block = std::uniform_int_distribution(1, n - i)(random);
    const double lambda =
        std::uniform_int_distribution(1, 8)(random) * (std::uniform_int_distribution(0, 1)(random) ? 1 : -1);
    for (int k = 0; k < block; ++k, ++i) {
      a[i][i] = lambda;
      if (k > 0) a[i - 1][i] = 1;
      eigenvalues.push_back(lambda);
    }
  }
  for (int step = 0; step < 2 * n; ++step) {
    const int from = std::uniform_int_distribution(0, n - 1)(random);
    const int to = (from + std::uniform_int_distribution(1, n - 1)(random)) % n;
    const double factor = std::uniform_int_distribution(0, 1)(random) == 0 ? -1 : 1;
    // A := E·A·E⁻¹ with E adding factor times row `from` to row `to`.
    for (int j = 0; j < n; ++j) a[to][j] += factor * a[from][j];
    for (int i = 0; i < n; ++i) a[i][from] -= factor * a[i][to];
  }
  std::ranges::sort(eigenvalues);
  return {a, eigenvalues};
}

TEST(Eigenvalues, AMultipleEigenvalueWithTooFewEigenvectorsComesOutAsOftenAsItCountsAndExact) {
  // S·J·S⁻¹ with a single Jordan block for 2: the QR steps alone give 1.999995 and a pair 2.000002 ± 0.000004·i.
  EXPECT_THAT(eigenReport({{1, 1, 0}, {0, 2, 1}, {1, -1, 3}}),
              testing::ElementsAre("Eigenwerte", "\t2", "\t2", "\t2", "Eigenvektoren ", "\t( 1 ; 1 ; 0 ) ",
                                   "\t( 1 ; 1 ; 0 ) ", "\t( 1 ; 1 ; 0 ) "));
  std::mt19937 random(85);
  for (int trial = 0; trial < 300; ++trial) {
    const auto [a, expected] = randomJordanMatrix(random, 2 + trial % 5);
    const std::optional<std::vector<Complex>> values = eigenvalues(a);
    ASSERT_TRUE(values);
    std::vector<double> found;
    for (const Complex z : *values) {
      EXPECT_EQ(z.imag(), 0) << z;
      found.push_back(z.real());
    }
    std::ranges::sort(found);
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_NEAR(found[i], expected[i], 1e-9) << testing::PrintToString(a);
    }
  }
}

}  // namespace
}  // namespace topics::algebra
