#include "topics/explanations/fourteen_topics/polynomial_roots.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "support/exact_polynomial.h"

namespace topics::explanations {
namespace {

using Complex = std::complex<double>;
using testing::ElementsAre;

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

/// Each distinct root once with its multiplicity, as the texts of its parts: "0.3333333 1" or "-0.5 +0.8660254 2".
std::vector<std::string> texts(const PolynomialRoots& found) {
  std::vector<std::string> result;
  for (const ShownRoot& r : found.roots) result.push_back(r.re + " " + r.im + " " + std::to_string(r.multiplicity));
  std::ranges::sort(result);
  return result;
}

std::vector<std::string> expectedTexts(const std::vector<support::ExactRoot>& roots) {
  std::vector<std::string> result;
  for (const support::ExactRoot& z : roots) {
    const std::string im = z.real() ? "" : (z.lower ? "-" : "+") + z.im.rounded(kShownDecimals);
    const auto multiplicity = std::ranges::count(roots, z);
    const std::string text = z.re.rounded(kShownDecimals) + " " + im + " " + std::to_string(multiplicity);
    if (std::ranges::find(result, text) == result.end()) result.push_back(text);
  }
  std::ranges::sort(result);
  return result;
}

TEST(PolynomialRoots, ListsRandomProductsOfKnownRootsWithTheirMultiplicitiesAndRoundedDigits) {
  std::mt19937 random(93160002);
  for (int trial = 0; trial < 300; ++trial) {
    const support::ExactPolynomial p = support::exactPolynomial(random, 1 + trial % 10);
    Coefficients a{};
    std::ranges::copy(p.coefficients, a.begin());
    const PolynomialRoots found = komplexnullstellen(a);
    EXPECT_TRUE(found.complete);
    EXPECT_EQ(texts(found), expectedTexts(p.roots)) << ::testing::PrintToString(p.coefficients);
  }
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

TEST(PolynomialRoots, ConstantsHaveNoRootsAndHugeValuesHaveTheirs) {
  EXPECT_TRUE(komplexnullstellen({}).roots.empty());
  EXPECT_TRUE(komplexnullstellen({5}).roots.empty());
  // 10^-300·x^10 + 10^308: ten roots of size 10^60,8.
  const PolynomialRoots huge = komplexnullstellen({1e308, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e-300});
  EXPECT_TRUE(huge.complete);
  ASSERT_EQ(huge.roots.size(), 10u);
  for (const ShownRoot& root : huge.roots) EXPECT_NEAR(std::log10(std::abs(root.z)), 60.8, 1e-12);
}

// Roots that rounding merges or splits are proven from the coefficients as typed: (x - 1)² - 10^-14 has the two
// roots 1 ± 10^-7, not a double root; (x² + 1)² + 10^-15·x four simple roots beside ±i (mpmath, 100 digits).
TEST(PolynomialRoots, CloseRootsStayApartAndTheirDigitsAreProven) {
  EXPECT_THAT(texts(komplexnullstellen({0.99999999999999, -2, 1})), ElementsAre("0.9999999  1", "1.0000001  1"));
  EXPECT_THAT(
      texts(komplexnullstellen({1, 1e-15, 2, 0, 1})),
      ElementsAre("-1.118034·10^-8 +1 1", "-1.118034·10^-8 -1 1", "1.118034·10^-8 +1 1", "1.118034·10^-8 -1 1"));
}

TEST(PolynomialRoots, TheDerivativeHasTheFactorsOfThePowers) {
  EXPECT_EQ(derivative({-3, -1, -1, 2}), (Coefficients{-1, -2, 6}));
}

}  // namespace
}  // namespace topics::explanations
