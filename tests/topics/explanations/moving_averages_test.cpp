#include "topics/explanations/fourteen_topics/moving_averages.h"

#include <gmock/gmock.h>

#include "platform/error.h"

namespace topics::explanations {
namespace {

using testing::ElementsAre;

const ui::FieldRule kAny{.takes = ui::Takes::Number};

TEST(MovingAverages, EachPointIsTheMeanOfKNeighbours) {
  const std::vector<ui::Vec2> pairs = {{0, 0}, {1, 2}, {2, 4}, {3, 0}, {4, 8}};
  EXPECT_EQ(mittelwertkurve(pairs, 1), pairs);
  EXPECT_THAT(mittelwertkurve(pairs, 2),
              ElementsAre(ui::Vec2(0.5, 1), ui::Vec2(1.5, 3), ui::Vec2(2.5, 2), ui::Vec2(3.5, 4)));
  EXPECT_THAT(mittelwertkurve(pairs, 5), ElementsAre(ui::Vec2(2, 2.8)));
  EXPECT_TRUE(mittelwertkurve(pairs, 8).empty());
  EXPECT_THAT(sortedByX({{3, 1}, {-1, 2}, {3, 0}}), ElementsAre(ui::Vec2(-1, 2), ui::Vec2(3, 1), ui::Vec2(3, 0)));
}

TEST(MovingAverages, PairFilesAreReadBackAndDamagedOnesRefused) {
  const std::vector<ui::Vec2> pairs = {{-1.5, 2}, {0.125, -3.25}};
  EXPECT_THAT(pairFileLines(pairs), ElementsAre("-1.5\t2", "0.125\t-3.25"));
  EXPECT_EQ(readPairFile(pairFileLines(pairs), kAny), pairs);
  EXPECT_EQ(readPairFile({"1 2 Rest", "", "3\t4"}, kAny), (std::vector<ui::Vec2>{{1, 2}, {3, 4}}));
  EXPECT_EQ(readPairFile(platform::Lines(200, "1 1"), kAny).size(), 200u);
  // A pair that finds no row is not dropped unseen.
  EXPECT_THROW(readPairFile(platform::Lines(201, "1 1"), kAny), platform::Error);
  EXPECT_THROW(readPairFile({"1 2", "3 1e308"}, {.takes = ui::Takes::Number, .min = -1e6, .max = 1e6}),
               platform::Error);
  for (const platform::Lines& damaged :
       {platform::Lines{"1"}, platform::Lines{"1 x"}, platform::Lines{"1,5 2"}, platform::Lines{"1e999 2"}}) {
    EXPECT_THROW(readPairFile(damaged, kAny), platform::Error) << damaged[0];
  }
}

TEST(MovingAverages, TheExampleIsANoisySine) {
  platform::Random random(5);
  const std::vector<ui::Vec2> pairs = noisySine(random);
  EXPECT_GE(pairs.size(), 100u);
  EXPECT_LT(pairs.size(), 200u);
  for (const ui::Vec2& p : pairs) {
    ASSERT_GE(p.x, -7);
    ASSERT_LT(p.x, 7);
    const double a = std::sin(p.x) == 0 ? 2 : p.y / std::sin(p.x);
    EXPECT_GE(a, 2 - 1e-9);
    EXPECT_LT(a, 5);
  }
}

}  // namespace
}  // namespace topics::explanations
