#include "topics/functions/analysis/interpolation.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "terms/term.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;

TEST(Interpolation, TheLagrangePolynomialPassesThroughThePointsAndIsWrittenOut) {
  const InterpolationResult three = interpolate({.points = {{0, 1}, {1, 3}, {2, 7}}, .decimals = 6});
  // x² + x + 1, a coefficient 1 written out.
  EXPECT_EQ(three.lines.at(1), "Y = 1*X^2+1*X+1");
  EXPECT_DOUBLE_EQ(terms::termwert(three.interpolation, 5), 31);

  const InterpolationResult line = interpolate({.points = {{0, 0}, {1, 10}}, .decimals = 6});
  EXPECT_THAT(line.lines, ElementsAre("Interpolationspolynom nach Lagrange", "Y = 10*X", " "));
  EXPECT_TRUE(line.regression.empty());

  // "3 Stellen" keeps four decimals.
  EXPECT_EQ(interpolate({.points = {{0, 0}, {3, 1}}, .decimals = 4}).lines.at(1), "Y = 0.3333*X");
}

TEST(Interpolation, TheLagrangePolynomialOfRandomPointsMeetsEachOfThem) {
  std::mt19937 random(10);
  std::uniform_real_distribution value(-100.0, 100.0), gap(0.2, 3.0);
  for (int trial = 0; trial < 500; ++trial) {
    std::vector<DataPoint> points;
    double x = value(random) / 10;
    for (int n = 2 + trial % 9; n > 0; --n) points.push_back({x += gap(random), value(random)});
    std::ranges::shuffle(points, random);
    const ExtendedCoefficients p = lagrangePolynomial(points);
    ASSERT_EQ(p.size(), points.size());
    for (const DataPoint& point : points) ASSERT_NEAR(valueAt(p, point.x), point.y, 1e-6) << trial;
  }
}

TEST(Interpolation, TooFewPointsOrARepeatedXGiveTheErrorText) {
  EXPECT_EQ(interpolate({.points = {{1, 2}}}).error, 16);
  EXPECT_EQ(interpolate({.points = {{1, 2}, {3, 4}, {1, 5}}}).error, 16);
  EXPECT_EQ(interpolate({}).error, 16);
  // A slope of 10^11 is beyond what a term can hold; 10^9 is not.
  EXPECT_THAT(interpolate({.points = {{0, 0}, {1e-11, 1}}}).failure, testing::HasSubstr("10^10"));
  EXPECT_TRUE(interpolate({.points = {{0, 0}, {1e-9, 1}}}).failure.empty());
  EXPECT_FALSE(interpolate({.points = {{0, 1e308}, {1, 0}, {2, -1e308}}}).failure.empty());
}

TEST(Interpolation, TheRegressionFitsByLeastSquares) {
  // For y = |x| at -2..2 the parabola a + c·x² has 5a + 10c = 6 and 10a + 34c = 18: c = 3/7, a = 12/35.
  const std::optional<ExtendedCoefficients> fit = regressionPolynomial({{-2, 2}, {-1, 1}, {0, 0}, {1, 1}, {2, 2}}, 2);
  ASSERT_TRUE(fit);
  EXPECT_NEAR(static_cast<double>((*fit)[0]), 12.0 / 35, 1e-15);
  EXPECT_NEAR(static_cast<double>((*fit)[1]), 0, 1e-15);
  EXPECT_NEAR(static_cast<double>((*fit)[2]), 3.0 / 7, 1e-15);

  const InterpolationResult result =
      interpolate({.points = {{-2, 2}, {-1, 1}, {0, 0}, {1, 1}, {2, 2}}, .decimals = 6, .degree = 2});
  EXPECT_THAT(result.lines, testing::Contains("Y = 0.428571*X^2+0.342857"));
  // The point with y = 0 has no percentage; at x = 2 the parabola gives 2.057143, 2.857143 % too much.
  EXPECT_THAT(result.lines, testing::Contains("0\t0\t0.3429\t-"));
  EXPECT_THAT(result.lines, testing::Contains("2\t2\t2.0571\t2.857143"));
}

TEST(Interpolation, TheRegressionDegreeStaysBelowTheNumberOfPoints) {
  // The default degree 6 with three points: the regression of degree 2 is the interpolation, without errors.
  const InterpolationResult result = interpolate({.points = {{0, 1}, {1, 3}, {2, 7}}, .decimals = 6, .degree = 6});
  EXPECT_EQ(result.degree, 2);
  EXPECT_EQ(result.lines.at(3), "Polynomregression vom Grad 2, dem höchsten bei 3 Punkten");
  EXPECT_EQ(result.lines.at(4), "Y = 1*X^2+1*X+1");
  EXPECT_THAT(result.lines, testing::Contains("1\t3\t3\t0"));
  // Degrees outside 2 to 9 become 2.
  EXPECT_EQ(interpolate({.points = {{0, 1}, {1, 3}, {2, 7}, {3, 2}}, .degree = 12}).degree, 2);
  EXPECT_EQ(interpolate({.points = {{0, 1}, {1, 3}, {2, 7}, {3, 2}}, .degree = 1}).lines.at(3), "Polynomregression");
}

TEST(Interpolation, TheTermsForSlotsAndPlotKeepEveryDigitFarFromZero) {
  const std::vector<DataPoint> points{{20, 1}, {21, 2}, {22, 0}, {23, 5}, {24, -1}};
  const InterpolationResult result = interpolate({.points = points, .decimals = 4, .degree = 4});
  const std::string shown = result.lines.at(1).substr(4);
  for (const DataPoint& p : points) {
    EXPECT_NEAR(terms::termwert(result.interpolation, p.x), p.y, 1e-6) << p.x;
    EXPECT_NEAR(terms::termwert(result.regression, p.x), p.y, 1e-6) << p.x;
  }
  // Coefficients of four decimals, as the list shows them, miss the last point by far.
  EXPECT_GT(std::abs(terms::termwert(shown, 24) + 1), 1);
}

}  // namespace
}  // namespace topics::functions
