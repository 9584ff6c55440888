#include "base/equations.h"

#include <gmock/gmock.h>

#include <complex>
#include <numbers>

#include "base/number_text.h"
#include "support/random_roots.h"

namespace base {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

TEST(Equations, Quadratic) {
  EXPECT_THAT(quadratgleichungtext(1, -3, 2).t, ElementsAre("1", "2"));
  EXPECT_THAT(quadratgleichungtext(1, 0, 1).t, ElementsAre("0+1*i", "0-1*i"));
  EXPECT_EQ(quadratgleichungtext(1, 0, 1).tim, "1");
  EXPECT_THAT(quadratgleichungtext(1, -0.2, 0.01).t, ElementsAre("0.1", "0.1"));
  EXPECT_THAT(quadratgleichungtext(0, 2, -4).t, ElementsAre("2", "-"));
  EXPECT_EQ(quadratgleichungtext(0, 0, 0).t[0], "beliebig");
  EXPECT_EQ(quadratgleichungtext(0, 0, 5).t[0], "keine L.");
}

TEST(Equations, Cubic) {
  EXPECT_THAT(kubischegleichungtext(1, -6, 11, -6).t, ElementsAre("3", "1", "2"));
  EXPECT_THAT(kubischegleichungtext(1, 0, 0, -1).t, ElementsAre("1", "-0.5+0.86603*i", "-0.5-0.86603*i"));
  EXPECT_THAT(kubischegleichungtext(1, 0, -3, 2).t, UnorderedElementsAre("-2", "1", "1"));
  EXPECT_THAT(kubischegleichungtext(1, -3, 2, 0).t, ElementsAre("0", "1", "2"));
  const CubicRoots x = kubischegleichung(2, -2, 8, -8);  // 2(x - 1)(x² + 4)
  EXPECT_NEAR(x.x1, 1, 1e-15);
  EXPECT_NEAR(x.re, 0, 1e-15);
  EXPECT_NEAR(x.im, 2, 1e-15);
}

// Where r dwarfs s and t, Cardano's formulas cancel the small roots away, and took the two real ones of the first
// cubic for the pair ±0,00009·i. The roots are MPFR's, to 40 digits.
TEST(Equations, CubicKeepsSmallRootsBesideAHugeOne) {
  const struct {
    double r, s, t;
    std::array<double, 3> roots;
  } cases[] = {
      {1e8, 11, -6, {-99999999.99999989, 0.00024489398045277333, -0.00024500398045337333}},
      {1e12, -1, -1e-3, {-1e12, 3.1623276605636641e-8, -3.1622276605636641e-8}},
  };
  for (const auto& [r, s, t, roots] : cases) {
    const CubicRoots x = kubischegleichung(1, r, s, t);
    EXPECT_EQ(x.im, 0) << r;
    std::array<double, 3> found{double(x.x1), double(x.x2), double(x.x3)};
    std::ranges::sort(found);
    std::array<double, 3> expected = roots;
    std::ranges::sort(expected);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(found[k], expected[k], 1e-15 * std::abs(expected[k])) << r << " " << k;
  }
}

TEST(Equations, QuarticKeepsItsOrderAndPrecision) {
  EXPECT_THAT(quartischegleichungtext(1, 0, 0, 0, -1), ElementsAre("1", "-1", "0+1*i", "0-1*i"));
  EXPECT_THAT(quartischegleichungtext(1, 0, 0, 0, 4), ElementsAre("1+1*i", "1-1*i", "-1+1*i", "-1-1*i"));
  EXPECT_THAT(quartischegleichungtext(1, -10.002, 35.012, -50.022, 24.012),
              UnorderedElementsAre("1", "2", "3", "4.002"));
  EXPECT_THAT(quartischegleichungtext(0, 0, 1, -3, 2), ElementsAre("1", "2", "-", "-"));
}

/// x² + p·x + q with its roots as the solvers write them.
struct Factor {
  double p, q;
  std::array<std::string, 2> roots;
};

/// Every pair of real roots and every complex pair on a small lattice, multiple roots among them.
std::vector<Factor> latticeFactors() {
  std::vector<Factor> factors;
  for (double a = -3; a <= 3; a += 0.5) {
    for (double b = a; b <= 3; ++b) factors.push_back({-a - b, a * b, {zahlzutextp2(a), zahlzutextp2(b)}});
    for (double b = 1; b <= 3; ++b) {
      const std::string re = zahlzutextp2(a), im = zahlzutextp2(b) + "*i";
      factors.push_back({-2 * a, a * a + b * b, {re + '+' + im, re + '-' + im}});
    }
  }
  return factors;
}

TEST(Equations, QuarticFindsTheRootsOfAnyProduct) {
  const std::vector<Factor> factors = latticeFactors();
  for (const Factor& f : factors) {
    for (const Factor& g : factors) {
      ASSERT_THAT(quartischegleichungtext(1, f.p + g.p, f.q + f.p * g.p + g.q, f.p * g.q + f.q * g.p, f.q * g.q),
                  UnorderedElementsAreArray({f.roots[0], f.roots[1], g.roots[0], g.roots[1]}));
    }
  }
}

TEST(Equations, QuarticFindsRandomRootsWithTheirMultiplicities) {
  std::mt19937 random(4);
  for (int trial = 0; trial < 4000; ++trial) {
    const int degree = 1 + trial % 4;
    const support::RandomPolynomial p = support::randomPolynomial(random, degree);
    std::array<double, 5> c{};  // a..e, the highest power first
    for (int k = 0; k <= degree; ++k) c[4 - k] = p.coefficients[k];
    std::vector<std::complex<double>> found;
    for (const auto z : quartischegleichung(c[0], c[1], c[2], c[3], c[4])) found.emplace_back(z);
    ASSERT_EQ(support::missedRoot(p, found), "") << p.text();
    if (degree != 3) continue;
    // The cubic's own form: x1 and a pair re ± im·i in x2 and x3, or three real roots.
    const CubicRoots x = kubischegleichung(c[1], c[2], c[3], c[4]);
    const std::vector<std::complex<double>> cubic =
        c[4] == 0   ? std::vector<std::complex<double>>{0, {double(x.x2), double(x.re)}, {double(x.x3), double(x.im)}}
        : x.im == 0 ? std::vector<std::complex<double>>{double(x.x1), double(x.x2), double(x.x3)}
                    : std::vector<std::complex<double>>{
                          double(x.x1), {double(x.re), double(x.im)}, {double(x.re), -double(x.im)}};
    ASSERT_EQ(support::missedRoot(p, cubic), "") << p.text();
  }
}

TEST(Equations, Integral) {
  EXPECT_NEAR(termintegral("X^2", 0, 3), 9, 1e-12);
  EXPECT_NEAR(termintegral("SIN(X)", 0, std::numbers::pi), 2, 1e-10);
  EXPECT_EQ(termintegral("X", 2, 2), 0);
  EXPECT_NEAR(termintegral("1", 1e16, 1e16 + 4), 4, 1e-12);  // pieces too narrow to be added to the bound
}

}  // namespace
}  // namespace base
