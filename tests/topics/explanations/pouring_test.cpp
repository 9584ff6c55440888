#include "topics/explanations/fourteen_topics/pouring.h"

#include <gmock/gmock.h>

namespace topics::explanations {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Pouring, TheClassicPuzzlesNeedTheirKnownNumbersOfPourings) {
  EXPECT_THAT(PouringPuzzle({8, 5, 3}).solutions(4),
              ElementsAre(Pair(CanState{4, 4, 0}, 7), Pair(CanState{4, 1, 3}, 7), Pair(CanState{1, 4, 3}, 6)));
  EXPECT_THAT(PouringPuzzle({10, 7, 3}).solutions(5),
              ElementsAre(Pair(CanState{5, 5, 0}, 9), Pair(CanState{5, 2, 3}, 9), Pair(CanState{2, 5, 3}, 8)));
}

TEST(Pouring, TheSearchFindsWhatTheFixedCyclesMissed) {
  EXPECT_THAT(PouringPuzzle({4, 1, 1}).solutions(2), testing::Contains(Pair(CanState{2, 1, 1}, 2)));
  const std::vector<std::pair<CanState, int>> twelve = PouringPuzzle({12, 8, 5}).solutions(4);
  EXPECT_THAT(twelve, testing::Contains(Pair(CanState{8, 4, 0}, 4)));
}

TEST(Pouring, APathPoursFromTheStartToItsState) {
  const PouringPuzzle puzzle({8, 5, 3});
  const std::vector<Pouring> path = puzzle.path({1, 4, 3});
  ASSERT_EQ(path.size(), 7u);
  EXPECT_EQ(pouringLine(path.front()), " \t8\t0\t0");
  EXPECT_EQ(path.back().state, (CanState{1, 4, 3}));
  for (std::size_t i = 1; i < path.size(); ++i) {
    const CanState& before = path[i - 1].state;
    const CanState& after = path[i].state;
    EXPECT_EQ(after[0] + after[1] + after[2], 8);
    const int from = path[i].label[0] - 'A', to = path[i].label[1] - 'A';
    // A pouring stops when the giving can is empty or the receiving one is full.
    EXPECT_TRUE(after[from] == 0 || after[to] == puzzle.volumes()[to]) << path[i].label;
    EXPECT_EQ(before[from] - after[from], after[to] - before[to]);
  }
}

TEST(Pouring, TheStartItselfAndImpossibleVolumes) {
  EXPECT_THAT(PouringPuzzle({8, 5, 3}).solutions(8), ElementsAre(Pair(CanState{8, 0, 0}, 0)));
  EXPECT_TRUE(PouringPuzzle({3, 5, 3}).solutions(4).empty());
  EXPECT_TRUE(PouringPuzzle({8, 5, 3}).path({4, 4, 4}).empty());
  EXPECT_EQ(solutionLine({4, 4, 0}, 7), "(4,4,0)\t7 Umfüllungen");
}

}  // namespace
}  // namespace topics::explanations
