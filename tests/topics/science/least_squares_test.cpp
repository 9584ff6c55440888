#include "topics/science/science_topics/least_squares.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace topics::science {
namespace {

TEST(LeastSquares, LineThroughFourPoints) {
  // Normal equations 4 a0 + 6 a1 = 5 and 6 a0 + 14 a1 = 12: a1 = 0.9, a0 = -0.1; the errors -0.1, -0.2, 0.7, -0.4.
  const PolynomialFit fit = fitPolynomial({{0, 0}, {1, 1}, {2, 1}, {3, 3}}, 1);
  ASSERT_EQ(fit.coefficients.size(), 2u);
  EXPECT_NEAR(fit.coefficients[0], -0.1, 1e-12);
  EXPECT_NEAR(fit.coefficients[1], 0.9, 1e-12);
  EXPECT_NEAR(fit.q, 0.7, 1e-12);
  ASSERT_TRUE(fit.variance);
  EXPECT_NEAR(*fit.variance, 0.35, 1e-12);  // two degrees of freedom
  // s² times the diagonal of the inverse normal matrix, 14/20 and 4/20.
  EXPECT_NEAR(fit.coefficientVariances[0], 0.245, 1e-12);
  EXPECT_NEAR(fit.coefficientVariances[1], 0.07, 1e-12);
}

TEST(LeastSquares, WeightsPullTheCurve) {
  // Two values at the same x: the fit takes their weighted mean.
  const PolynomialFit fit = fitPolynomial({{0, 0, 1}, {0, 3, 2}, {1, 1, 1}}, 1);
  EXPECT_NEAR(polynomialValue(fit.coefficients, 0), 2, 1e-12);
  EXPECT_NEAR(polynomialValue(fit.coefficients, 1), 1, 1e-12);
}

TEST(LeastSquares, AnExactFitHasNoVariance) {
  const PolynomialFit fit = fitPolynomial({{-1, 3}, {0, 1}, {2, 9}}, 2);  // y = 2x² + 1 through all three
  EXPECT_NEAR(fit.coefficients[2], 2, 1e-12);
  EXPECT_NEAR(fit.coefficients[1], 0, 1e-12);
  EXPECT_NEAR(fit.coefficients[0], 1, 1e-12);
  EXPECT_FALSE(fit.variance);
  EXPECT_TRUE(fit.coefficientVariances.empty());
}

TEST(LeastSquares, RefusesWhatCannotBeFitted) {
  EXPECT_THROW(fitPolynomial({{1, 1}, {1, 2}, {1, 3}}, 1), platform::Error);  // all x alike
  EXPECT_THROW(fitPolynomial({{1, 1}, {2, 2}}, 2), platform::Error);          // too few pairs
  EXPECT_THROW(fitPolynomial({}, 1), platform::Error);
}

TEST(LeastSquares, TermsKeepWhatMattersOverTheData) {
  const std::vector<WeightedPair> wide = {{0, 0}, {100, 1}};
  // 10⁻⁶ x³ is 1 at x = 100: it stays.
  EXPECT_EQ(fitTerm({0, 0, 0, 1e-6}, wide, true), "0.000001*X^3");
  EXPECT_EQ(fitTerm({1.5, 0.25, -0.125}, {{0, 1}, {1, 2}}, true), "1.5 +0.25*X -0.125*X^2");
  // 10⁻¹⁵ x over x up to 10 is nothing against y of 1.
  EXPECT_EQ(fitTerm({1, 1e-15}, {{0, 1}, {10, 1}}, true), "1");
  EXPECT_EQ(fitTerm({0, 0}, {{0, 0}}, true), "0");
}

}  // namespace
}  // namespace topics::science
