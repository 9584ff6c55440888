#include "topics/functions/analysis/probability_paper.h"

#include <gmock/gmock.h>

namespace topics::functions {
namespace {

TEST(ProbabilityPaper, TheNormalDistributionAndItsQuantilesAgreeWithTheTables) {
  EXPECT_NEAR(normalDistribution(0), 0.5, 1e-15);
  EXPECT_NEAR(normalDistribution(1), 0.8413447461, 1e-9);
  EXPECT_NEAR(normalDistribution(-1.96), 0.0249978952, 1e-9);
  struct Case {
    double p, z;
  };
  for (const Case c : {Case{0.975, 1.959963985}, Case{0.95, 1.644853627}, Case{0.99, 2.326347874},
                       Case{0.25, -0.6744897502}, Case{0.5, 0}}) {
    EXPECT_NEAR(normalQuantile(c.p), c.z, 1e-9) << c.p;
  }
}

TEST(ProbabilityPaper, ValuesLieAtTheQuantilesOfTheirPlottingPositions) {
  const ProbabilityPaper paper = probabilityPaper({3, 1, 2});
  EXPECT_THAT(paper.values, testing::ElementsAre(1, 2, 3));
  EXPECT_DOUBLE_EQ(paper.mean, 2);
  EXPECT_DOUBLE_EQ(paper.deviation, std::sqrt(2.0 / 3));
  ASSERT_EQ(paper.quantiles.size(), 3);
  EXPECT_NEAR(paper.quantiles[0], -0.6744897502, 1e-9);
  EXPECT_NEAR(paper.quantiles[1], 0, 1e-12);
  ASSERT_TRUE(paper.correlation);
  EXPECT_NEAR(*paper.correlation, 1, 1e-12);
  EXPECT_NEAR(paper.line->slope, 0.6744897502, 1e-9);
}

TEST(ProbabilityPaper, OutliersLowerTheCorrelationAndDegenerateDataDrawNoLine) {
  const ProbabilityPaper outlier = probabilityPaper({1, 2, 3, 4, 5, 6, 7, 8, 9, 100});
  ASSERT_TRUE(outlier.correlation);
  EXPECT_LT(*outlier.correlation, 0.8);
  EXPECT_FALSE(probabilityPaper({4, 4, 4}).line);
  EXPECT_TRUE(probabilityPaper({1, 2}).values.empty());
  EXPECT_TRUE(probabilityPaper({1e308, 1e308, -1e308, 1e308}).values.empty());
  // Beyond 1 % and 99 % the points stay at the edge of the paper.
  std::vector<double> many(200);
  for (int i = 0; i < 200; ++i) many[i] = i;
  EXPECT_DOUBLE_EQ(probabilityPaper(many).quantiles.front(), -2.332);
}

}  // namespace
}  // namespace topics::functions
