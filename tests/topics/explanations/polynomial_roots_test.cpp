#include "topics/explanations/fourteen_topics/polynomial_roots.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "support/random_factors.h"
#include "support/random_roots.h"

namespace topics::explanations {
namespace {

using Complex = std::complex<double>;

struct Case {
  const char* name;
  Coefficients a;
  std::vector<Complex> roots;  // in any order
};

/// Each root as often as it counts.
std::vector<Complex> expanded(const PolynomialRoots& found) {
  std::vector<Complex> roots;
  for (const ShownRoot& root : found.roots) roots.insert(roots.end(), root.multiplicity, root.z);
  return roots;
}

/// Each expected root matched to a found one within the tolerance, each found one used once.
void expectRoots(const PolynomialRoots& found, std::vector<Complex> expected, double tolerance) {
  ASSERT_TRUE(found.complete);
  std::vector<Complex> left = expanded(found);
  ASSERT_EQ(left.size(), expected.size());
  for (const Complex& z : expected) {
    const auto near = std::find_if(left.begin(), left.end(), [&](Complex w) { return std::abs(w - z) < tolerance; });
    ASSERT_NE(near, left.end()) << z;
    left.erase(near);
  }
}

TEST(PolynomialRoots, FindsAllRootsOfKnownPolynomials) {
  const double s3 = std::sqrt(3.0);
  const std::vector<Case> cases = {
      {"x^2-5x+6", {6, -5, 1}, {2, 3}},
      {"x^2-1", {-1, 0, 1}, {1, -1}},
      {"x^2+1", {1, 0, 1}, {{0, 1}, {0, -1}}},
      {"2x+4", {4, 2}, {-2}},
      {"3x^2-15x+18, not monic", {18, -15, 3}, {2, 3}},
      // p'(1+i) = 0 at the first start point
      {"x^3-3x^2+6x-4", {-4, 6, -3, 1}, {1, {1, s3}, {1, -s3}}},
      {"x^10-1",
       {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
       {std::polar(1.0, 0.0), std::polar(1.0, M_PI / 5), std::polar(1.0, -M_PI / 5), std::polar(1.0, 2 * M_PI / 5),
        std::polar(1.0, -2 * M_PI / 5), std::polar(1.0, 3 * M_PI / 5), std::polar(1.0, -3 * M_PI / 5),
        std::polar(1.0, 4 * M_PI / 5), std::polar(1.0, -4 * M_PI / 5), -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectRoots(komplexnullstellen(c.a), c.roots, 1e-6);
  }
}

TEST(PolynomialRoots, AMultipleRootIsRealAndShownOnceWithItsMultiplicity) {
  for (const auto& [a, root, count] : {std::tuple{Coefficients{1, -2, 1}, 1.0, 2},       // (x-1)^2
                                       std::tuple{Coefficients{-8, 12, -6, 1}, 2.0, 3},  // (x-2)^3
                                       std::tuple{Coefficients{1, -8, 28, -56, 70, -56, 28, -8, 1}, 1.0, 8}}) {
    const PolynomialRoots found = komplexnullstellen(a);
    EXPECT_TRUE(found.complete);
    ASSERT_EQ(found.roots.size(), 1u) << count;
    EXPECT_EQ(found.roots[0].z, Complex(root));
    EXPECT_EQ(found.roots[0].multiplicity, count);
  }
}

std::vector<support::ListedRoot> listed(const PolynomialRoots& found) {
  std::vector<support::ListedRoot> roots;
  for (const ShownRoot& r : found.roots) roots.push_back({r.z, r.multiplicity, r.decimals});
  return roots;
}

TEST(PolynomialRoots, ListsRandomProductsOfKnownFactorsEachRootOnceWithDigitsThatAreRight) {
  std::mt19937 random(85);
  for (const support::PolynomialGenerator& generator : support::polynomialGenerators()) {
    SCOPED_TRACE(generator.name);
    for (int trial = 0; trial < 400; ++trial) {
      const support::RandomPolynomial p = generator.make(random, 1 + trial % 10);
      Coefficients a{};
      std::ranges::copy(p.coefficients, a.begin());
      const PolynomialRoots found = komplexnullstellen(a);
      EXPECT_TRUE(found.complete) << p.text();
      ASSERT_EQ(support::wrongListedRoots(p, listed(found)), "") << p.text();
    }
  }
}

/// The product factor·Π(c·x − d)^k of a term of the shared table of factors, as coefficients, lowest power first.
support::RandomPolynomial expandedProduct(const support::FactorTerm& term) {
  support::RandomPolynomial p{{term.factor}, {}};
  for (std::size_t i = 0; i < term.roots.size(); ++i) {
    const double c = term.scales[i], d = c * term.roots[i].x;
    for (int k = 0; k < term.roots[i].order; ++k) {
      std::vector<double> next(p.coefficients.size() + 1, 0.0);
      for (std::size_t j = 0; j < p.coefficients.size(); ++j) {
        next[j] -= d * p.coefficients[j];
        next[j + 1] += c * p.coefficients[j];
      }
      p.coefficients = next;
    }
    p.roots.push_back({term.roots[i].x, term.roots[i].order});
  }
  return p;
}

TEST(PolynomialRoots, ListsTheRootsOfTheSharedTableOfFactorsUpToTheTenthDegree) {
  int tried = 0;
  for (const support::FactorTerm& term : support::factorTerms(8585, 40)) {
    if (!term.poles.empty()) continue;
    const support::RandomPolynomial p = expandedProduct(term);
    if (p.degree() > 10) continue;
    ++tried;
    Coefficients a{};
    std::ranges::copy(p.coefficients, a.begin());
    const PolynomialRoots found = komplexnullstellen(a);
    EXPECT_TRUE(found.complete) << term.describe();
    ASSERT_EQ(support::wrongListedRoots(p, listed(found)), "") << term.describe();
  }
  EXPECT_GT(tried, 40);
}

TEST(PolynomialRoots, RootsAtZeroAreFoundAsOftenAsTheyOccur) {
  const double s2 = std::sqrt(2.0);
  const std::vector<Case> cases = {
      {"x^2", {0, 0, 1}, {0, 0}},
      {"x^4-x^2", {0, 0, -1, 0, 1}, {0, 0, 1, -1}},
      {"3x^2, the derivative of x^3-8", derivative({-8, 0, 0, 1}), {0, 0}},
      {"x^10", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, std::vector<Complex>(10, 0.0)},
      {"x^3+x", {0, 1, 0, 1}, {0, {0, 1}, {0, -1}}},
      {"2x^5-4x^3", {0, 0, 0, -4, 0, 2}, {0, 0, 0, s2, -s2}},
      {"x^2-10^-14", {-1e-14, 0, 1}, {1e-7, -1e-7}},
      {"x^2-10^-20", {-1e-20, 0, 1}, {1e-10, -1e-10}},
      {"x^2+10^-14", {1e-14, 0, 1}, {{0, 1e-7}, {0, -1e-7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    expectRoots(komplexnullstellen(c.a), c.roots, 1e-6 * std::abs(c.roots.back()) + 1e-300);
  }
}

TEST(PolynomialRoots, ANearlyDoubleComplexPairStaysAPair) {
  // (x-1)^2 + 1e-6 has the roots 1 ± 0.001i.
  expectRoots(komplexnullstellen({1 + 1e-6, -2, 1}), {{1, 1e-3}, {1, -1e-3}}, 1e-7);
}

TEST(PolynomialRoots, TheExampleEquationHasItsTenPublishedRoots) {
  // x^10 + x^8 - 5x^7 + x^6 + x^4 + 2x^3 - x^2 - x - 3
  expectRoots(komplexnullstellen({-3, -1, -1, 2, 1, 0, 1, -5, 1, 0, 1}),
              {-0.9004,
               1.3792,
               {0.9656, 0.4504},
               {0.9656, -0.4504},
               {-0.4847, 0.6854},
               {-0.4847, -0.6854},
               {0.1017, 0.9495},
               {0.1017, -0.9495},
               {-0.8221, 1.6235},
               {-0.8221, -1.6235}},
              1e-4);
}

TEST(PolynomialRoots, ConstantsHaveNoRootsAndHugeValuesAreReportedIncomplete) {
  EXPECT_TRUE(komplexnullstellen({}).roots.empty());
  EXPECT_TRUE(komplexnullstellen({5}).roots.empty());
  const PolynomialRoots huge = komplexnullstellen({1e308, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e-300});
  EXPECT_FALSE(huge.complete);
  for (const ShownRoot& root : huge.roots) EXPECT_TRUE(std::isfinite(std::abs(root.z)));
}

TEST(PolynomialRoots, TheDerivativeHasTheFactorsOfThePowers) {
  EXPECT_EQ(derivative({-3, -1, -1, 2}), (Coefficients{-1, -2, 6}));
}

}  // namespace
}  // namespace topics::explanations
