#include "topics/functions/analysis/curve_fit.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "base/dialogs.h"
#include "platform/error.h"
#include "terms/term.h"

namespace topics::functions {
namespace {

using testing::HasSubstr;

std::vector<ui::Vec2> sample(const std::function<double(double)>& f, std::vector<double> xs) {
  std::vector<ui::Vec2> points;
  for (const double x : xs) points.push_back({x, f(x)});
  return points;
}

std::string refusal(int type, const std::vector<ui::Vec2>& points, double given = 0) {
  try {
    fitCurve(type, points, given);
  } catch (const platform::Error& error) {
    return error.what();
  }
  return "";
}

TEST(CurveFit, ExactDataOnALineGiveTheLineWithoutDeviation) {
  const CurveFit fit = fitCurve(1, sample([](double x) { return 2 * x + 1; }, {3, -1, 0, 2}), 0);
  EXPECT_DOUBLE_EQ(fit.A, 2);
  EXPECT_DOUBLE_EQ(fit.B, 1);
  EXPECT_EQ(fit.term, "2*X+1");
  EXPECT_EQ(fit.points.front().x, -1);
  EXPECT_EQ(fit.deviation, 0);
  const platform::Lines table = fitTable(fit);
  ASSERT_EQ(table.size(), 6);
  // Fourteen places with seven decimals, of which the zeros are cut.
  EXPECT_EQ(table[0], "    -1\t    -1\t    -1\t     0");
  EXPECT_EQ(table[5], "Standardabweichung =       0");
}

TEST(CurveFit, EveryTypeFindsTheParametersOfDataOnItsCurve) {
  struct Case {
    int type;
    std::function<double(double)> f;
    std::vector<double> xs;
    double given, A, B, C, D;
  };
  const std::vector<double> positive = {0.5, 1, 2, 3, 5};
  const Case cases[] = {
      {2, [](double x) { return 3 / x - 1; }, {-2, 1, 2, 4}, 0, 3, -1, 0, 0},
      {3, [](double x) { return 4 / (x + 2); }, positive, 0, 0, 0, 2, 4},
      {4, [](double x) { return 1 / (2 * x + 3); }, positive, 0, 2, 3, 0, 0},
      {5, [](double x) { return x / (1 + 2 * x); }, positive, 0, 1, 2, 0, 0},
      {6, [](double x) { return 2 * std::log(x) + 1; }, positive, 0, 2, 1, 0, 0},
      // The factor keeps the sign of negative data.
      {7, [](double x) { return -3 * std::exp(0.5 * x); }, {-1, 0, 1, 2}, 0, 0.5, 0, -3, 0},
      {8, [](double x) { return 2 * std::pow(x, 1.5); }, positive, 0, 1.5, 0, 2, 0},
      {9, [](double x) { return 2.5 * x * x; }, {-2, 1, 3}, 2, 2, 0, 2.5, 0},
      {9, [](double x) { return 4 / x; }, {-2, 1, 3}, -1, -1, 0, 4, 0},
      {10, [](double x) { return 1 / std::pow(0.5 * x + 1, 2); }, positive, 0, 0.5, 1, 0, 0},
      {11, [](double x) { return -2 * x * std::exp(-0.3 * x); }, positive, 0, 0, 0, -2, 0.3},
      {12, [](double x) { return 10 / (1 + 4 * std::exp(-x)); }, positive, 10, 10, -1, 4, 0},
  };
  for (const Case& c : cases) {
    const CurveFit fit = fitCurve(c.type, sample(c.f, c.xs), c.given);
    EXPECT_NEAR(fit.A, c.A, 1e-9) << c.type;
    EXPECT_NEAR(fit.B, c.B, 1e-9) << c.type;
    EXPECT_NEAR(fit.C, c.C, 1e-9) << c.type;
    EXPECT_NEAR(fit.D, c.D, 1e-9) << c.type;
    EXPECT_NEAR(fit.deviation, 0, 1e-9) << c.type;
    // The term of the slot and the plot is the fitted function, to the millionth.
    for (const ui::Vec2 point : fit.points) {
      EXPECT_NEAR(terms::termwert(fit.plotTerm, point.x), point.y, 1e-6 * std::max(1.0, std::abs(point.y))) << c.type;
    }
  }
}

TEST(CurveFit, TheExponentialFitShowsItsTermWithSevenDecimals) {
  const CurveFit fit = fitCurve(7, sample([](double x) { return 3 * std::exp(0.5 * x); }, {0, 1, 2, 3, 4}), 0);
  EXPECT_EQ(fit.term, "3*EXP(0.5*X)");
  EXPECT_EQ(fit.plotTerm, fit.term);
  // 4·10⁻⁹·x would be shown as 0·x, and is plotted unrounded.
  const CurveFit tiny = fitCurve(1, {{0, 0}, {1, 4e-9}, {2, 8e-9}}, 0);
  EXPECT_EQ(tiny.term, "0*X+0");
  EXPECT_NEAR(terms::termwert(tiny.plotTerm, 1e6), 4e-3, 1e-12);
  const CurveFit rounded = fitCurve(1, {{0, 0}, {1, 1}, {2, 1}}, 0);
  EXPECT_EQ(rounded.term, "0.5*X+0.1666667");
  // (0 - 1/6)² + (1 - 2/3)² + (1 - 7/6)² = 1/6 over three points.
  EXPECT_NEAR(rounded.deviation, std::sqrt(1.0 / 18), 1e-15);
}

TEST(CurveFit, TheGivenExponentIsWholeAndBoundedAndTheLevelLiesAboveTheData) {
  const std::vector<ui::Vec2> points = {{1, 2}, {2, 5}, {3, 4}};
  EXPECT_EQ(givenParameter(9, 2.6, points), 3);
  EXPECT_EQ(givenParameter(9, 2.5, points), 2);
  EXPECT_EQ(givenParameter(9, 12, points), 10);
  EXPECT_EQ(givenParameter(9, -1e308, points), -10);
  EXPECT_DOUBLE_EQ(givenParameter(12, 0, points), 5.00005);
  EXPECT_EQ(givenParameter(12, 7, points), 7);
  EXPECT_EQ(givenParameter(1, 7, points), 7);
  const CurveFit constant = fitCurve(9, points, 0);
  EXPECT_NEAR(constant.C, 11.0 / 3, 1e-15);
  EXPECT_EQ(constant.term, "3.6666667*X^(0)");
}

TEST(CurveFit, DataThatATypeCannotTakeAreRefusedWithAReason) {
  EXPECT_EQ(refusal(1, {{0, 1}, {1, 2}}), base::errorText(53));
  EXPECT_THAT(refusal(2, {{0, 1}, {1, 2}, {2, 3}}), HasSubstr("y = A/x + B darf kein x-Wert 0 sein"));
  EXPECT_THAT(refusal(6, {{0, 1}, {1, 2}, {2, 3}}), HasSubstr("kein x-Wert 0"));
  EXPECT_THAT(refusal(4, {{0, 1}, {1, 0}, {2, 3}}), HasSubstr("kein y-Wert 0"));
  EXPECT_THAT(refusal(7, {{0, 1}, {1, -2}, {2, 3}}), HasSubstr("dasselbe Vorzeichen"));
  EXPECT_THAT(refusal(10, {{0, -1}, {1, -2}, {2, -3}}), HasSubstr("positiv"));
  EXPECT_THAT(refusal(11, {{-1, 1}, {1, 2}, {2, 3}}), HasSubstr("Quotienten y/x"));
  EXPECT_THAT(refusal(1, {{2, 1}, {2, 2}, {2, 3}}), HasSubstr("Ausgleichsgerade"));
  EXPECT_THAT(refusal(3, {{1, 2}, {2, 2}, {3, 2}}), HasSubstr("waagerecht"));
  EXPECT_THAT(refusal(9, {{0, 1}, {1, 2}, {2, 3}}, -2), HasSubstr("kein x-Wert 0"));
  EXPECT_THAT(refusal(9, {{0, 1}, {0, 2}, {0, 3}}, 2), HasSubstr("nicht alle x-Werte 0"));
  EXPECT_THAT(refusal(7, {{0, 1}, {1e300, 2}, {2e300, 1e300}}), HasSubstr("zu groß"));
}

}  // namespace
}  // namespace topics::functions
