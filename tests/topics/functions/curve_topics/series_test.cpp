#include <gmock/gmock.h>

#include "topics/functions/curve_topics/series_bounds.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;

TEST(Series, BoundsAreCutTo200AndANegativeStartBecomesOne) {
  const SeriesBounds cut = seriesBounds(1, 500);
  EXPECT_EQ(cut.shownEnd, 200);
  EXPECT_EQ(cut.end, 200);
  EXPECT_EQ(seriesBounds(-3, 10).start, 1);
  EXPECT_EQ(seriesBounds(0, 10).start, 0);
  const SeriesBounds reversed = seriesBounds(12, 5);
  EXPECT_EQ(reversed.end, 12);  // only the term at the start
  EXPECT_EQ(reversed.shownEnd, 5);
  EXPECT_EQ(seriesBounds(1, 1e308).end, 200);
}

TEST(Series, PartialSumsFollowInStepsOfOneThenThreeThenFive) {
  const std::vector<int> ends = partialSumEnds(seriesBounds(1, 200));
  ASSERT_GE(ends.size(), 25u);
  EXPECT_THAT(std::vector<int>(ends.begin(), ends.begin() + 12), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 16));
  EXPECT_EQ(ends[20] - ends[19], 5);
  EXPECT_LE(ends.back(), 199);
  EXPECT_THAT(partialSumEnds(seriesBounds(5, 5)), ElementsAre(5));
}

}  // namespace
}  // namespace topics::functions
