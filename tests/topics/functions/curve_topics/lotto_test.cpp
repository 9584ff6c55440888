#include "topics/functions/curve_topics/lotto.h"

#include <gmock/gmock.h>

#include "base/resources.h"

namespace topics::functions {
namespace {

using testing::ElementsAre;

// 9 October 1955 is day 20371 after 30 December 1899; 1 January 2000 is day 36526.
const std::vector<std::string> kList = {
    "20371", "1", "1",  "2",  "3",  "4",  "5",  "6",  "7",  // Sunday draw with additional number 7
    "36526", "2", "10", "20", "30", "40", "41", "42", "0",  // midweek draw without one
    "36527", "1", "1",  "2",  "3",  "44", "45", "46", "9", "36528", "1", "1", "2"};  // cut short by the end of the list

TEST(Lotto, ReadsNineLineRecordsAndStopsAtTheEnd) {
  const std::vector<LottoDraw> draws = lottoDraws(kList);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_FALSE(draws[0].midweek);
  EXPECT_TRUE(draws[1].midweek);
  EXPECT_EQ(draws[1].additional, 0);
  EXPECT_EQ(shortDate(draws[0].day), "09.10.1955");
  EXPECT_EQ(shortDate(draws[1].day), "01.01.2000");
  // A number outside 1 to 49 leaves its record out.
  EXPECT_TRUE(lottoDraws({"20371", "1", "1", "2", "3", "4", "5", "50", "0"}).empty());
}

TEST(Lotto, FiveRightWithTheAdditionalNumberAndTheLinesOfTheHits) {
  const TipEvaluation result = evaluateTip({1, 2, 3, 4, 5, 7}, lottoDraws(kList));
  EXPECT_THAT(result.lines, ElementsAre("09.10.1955\t5 mit ZZ\t1 2 3 4 5 6 ,7", "02.01.2000\t3\t1 2 3 44 45 46 ,9"));
  EXPECT_EQ(result.counts[2 * (5 - 3) + 1], 1);
  EXPECT_EQ(result.counts[0], 1);
}

TEST(Lotto, TwoRightWithTheAdditionalNumberGiveNoLineAndADrawWithoutOneNoComma) {
  EXPECT_TRUE(evaluateTip({1, 7, 20, 21, 22, 23}, lottoDraws(kList)).lines.empty());
  EXPECT_THAT(evaluateTip({10, 20, 30, 1, 2, 3}, lottoDraws(kList)).lines,
              testing::Contains("01.01.2000 Mi\t3\t10 20 30 40 41 42 "));
}

TEST(Lotto, ARepeatedTipNumberCountsOnce) {
  const std::vector<LottoDraw> draws = lottoDraws(kList);
  EXPECT_EQ(hitsOf({1, 1, 1, 1, 1, 1}, draws[0]), 1);
  EXPECT_TRUE(evaluateTip({1, 1, 1, 1, 1, 1}, draws).lines.empty());
}

TEST(Lotto, FrequenciesOfAYearRangeSortedFromTheMostFrequent) {
  const std::vector<LottoDraw> draws = lottoDraws(kList);
  const Frequencies year2000 = frequencies(draws, 2000, 2000, false, false);
  EXPECT_EQ(year2000.draws, 2);
  EXPECT_EQ(year2000.count[0], 1);
  EXPECT_EQ(year2000.count[9], 1);
  const Frequencies sorted = frequencies(draws, 1955, 2014, true, true);
  EXPECT_EQ(sorted.draws, 3);
  EXPECT_EQ(sorted.order[0], 1);  // 1, 2 and 3 were drawn twice; equal counts keep their order
  EXPECT_EQ(sorted.order[1], 2);
  EXPECT_EQ(sorted.count[0], 2);
  EXPECT_EQ(frequencies(draws, 1990, 1991, false, true).draws, 0);
}

TEST(Lotto, TheStoredDrawsRunFrom1955ToJune2014WithSixDistinctNumbers) {
  const std::vector<LottoDraw> draws = lottoDraws(base::textlisteladen("zlotto"));
  ASSERT_GT(draws.size(), 4000u);
  EXPECT_EQ(shortDate(draws.front().day), "09.10.1955");
  EXPECT_EQ(shortDate(draws.back().day), "28.06.2014");
  for (const LottoDraw& draw : draws) {
    std::array<int, 6> sorted = draw.numbers;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  }
}

}  // namespace
}  // namespace topics::functions
