#include "topics/functions/analysis/measurement_series.h"

#include <gmock/gmock.h>

#include <cmath>

namespace topics::functions {
namespace {

std::vector<MeasuredPair> series(double (*f)(double)) {
  std::vector<MeasuredPair> pairs;
  for (const double x : {1.0, 2.0, 3.0, 4.0, 5.0}) pairs.push_back({x, f(x)});
  return pairs;
}

TEST(MeasurementSeries, EachLawIsRecognisedByTheQuantityThatStaysConstant) {
  struct Case {
    double (*f)(double);
    std::string_view winner;
  };
  for (const Case c :
       {Case{[](double x) { return 3 * x; }, "Y/X"}, Case{[](double x) { return 6 / x; }, "Y*X"},
        Case{[](double x) { return 2 * std::exp(x); }, "Y/EXP(X)"}, Case{[](double x) { return 0.5 * x * x; }, "Y/X^2"},
        Case{[](double x) { return std::sqrt(2 * x); }, "Y^2/X"}}) {
    const SeriesAnalysis analysis = analyseSeries(series(c.f), "Y/LN(X)");
    ASSERT_TRUE(analysis.winner) << c.winner;
    EXPECT_EQ(kStandardRelations[*analysis.winner], c.winner);
    EXPECT_NEAR(analysis.winnerSpread, 0, 1e-12) << c.winner;
  }
}

TEST(MeasurementSeries, RelationsAreRankedByTheirSpreadBesideTheirMean) {
  // Y/EXP(X) is tiny for these pairs and so varies little in absolute terms; relative to its mean it varies most.
  const SeriesAnalysis analysis = analyseSeries({{10, 30.1}, {20, 59.8}, {30, 90.3}, {40, 119.9}}, "Y");
  ASSERT_TRUE(analysis.winner);
  EXPECT_EQ(kStandardRelations[*analysis.winner], "Y/X");
  // Y/X = 3.01, 2.99, 3.01, 2.9975: mean 3.001875, squared deviations summing to 0.0002921875 over 3.
  ASSERT_TRUE(analysis.proportional);
  EXPECT_NEAR(analysis.proportional->mean, 3.001875, 1e-12);
  EXPECT_NEAR(analysis.proportional->variance, 0.0002921875 / 3, 1e-15);
}

TEST(MeasurementSeries, EveryYIsReplacedByItsBracketedValue) {
  EXPECT_EQ(withY("1+P*Y^2-Y", -2), "1+P*(-2)^2-(-2)");
  // The Y of a name is no variable, and X stays the variable of the term.
  EXPECT_EQ(withY("SINH(X)*Y", 0.5), "SINH(X)*(0.5)");
  EXPECT_DOUBLE_EQ(*relationValue("Y^2+X*X", {3, -2}), 13);
  EXPECT_FALSE(relationValue("Y/LN(X)", {1, 2}));
  EXPECT_FALSE(relationValue("Y/", {1, 2}));
  // A relation without Y is evaluated as it stands.
  EXPECT_DOUBLE_EQ(*relationValue("2*X", {4, 9}), 8);
}

TEST(MeasurementSeries, UserRelationsCountOnlyWhereTheyAreDefined) {
  const SeriesAnalysis analysis = analyseSeries({{1, 2}, {2, 4}, {3, 6}}, "Y/LN(X)");
  EXPECT_FALSE(analysis.userValues[0]);
  EXPECT_TRUE(analysis.userValues[1]);
  ASSERT_TRUE(analysis.user);
  EXPECT_NEAR(analysis.user->mean, (4 / std::log(2) + 6 / std::log(3)) / 2, 1e-12);
  EXPECT_FALSE(analyseSeries({{1, 2}, {2, 4}}, "Y/LN(X)").user);
  EXPECT_FALSE(analyseSeries({{1, 2}}, "Y").winner);
}

TEST(MeasurementSeries, FactorsArePowersOfTenThatBringTheLargestValueIntoRange) {
  EXPECT_EQ(powerOfTenFactor(0, 10), 1);
  EXPECT_EQ(powerOfTenFactor(5, 10), 1);
  EXPECT_EQ(powerOfTenFactor(0.1, 10), 1);
  EXPECT_DOUBLE_EQ(powerOfTenFactor(5, 2), 10);
  EXPECT_DOUBLE_EQ(powerOfTenFactor(0.05, 10), 0.1);
  EXPECT_DOUBLE_EQ(powerOfTenFactor(-0.05, 8), 0.1);
  EXPECT_DOUBLE_EQ(powerOfTenFactor(1234, 10), 1000);
  EXPECT_GT(powerOfTenFactor(1e308, 10), 1e300);
}

}  // namespace
}  // namespace topics::functions
