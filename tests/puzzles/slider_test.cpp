#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <queue>
#include <set>
#include <unordered_set>

#include "platform/random.h"
#include "puzzles/slider/slider_search.h"

namespace puzzles {
namespace {

/// Every arrangement that moves reach from the ordered one.
std::unordered_set<std::string> reachable(SliderSize size) {
  const auto key = [](const SliderTiles& tiles) { return std::string(tiles.begin(), tiles.end()); };
  std::unordered_set<std::string> seen{key(orderedTiles(size))};
  std::queue<SliderTiles> queue;
  queue.push(orderedTiles(size));
  while (!queue.empty()) {
    const SliderTiles tiles = queue.front();
    queue.pop();
    for (const char move : std::string("LURD")) {
      const auto path = blankPath(size, blankField(tiles), std::string(1, move));
      if (!path) continue;
      SliderTiles next = tiles;
      slideTile(next, path->front());
      if (seen.insert(key(next)).second) queue.push(next);
    }
  }
  return seen;
}

/// The arrangement after a path, or nothing if the path leaves the board.
std::optional<SliderTiles> after(SliderSize size, SliderTiles tiles, const std::string& moves) {
  const auto fields = blankPath(size, blankField(tiles), moves);
  if (!fields) return std::nullopt;
  for (const int field : *fields) slideTile(tiles, field);
  return tiles;
}

SliderTiles shuffled(SliderSize size, int moves, platform::Random& random) {
  SliderTiles tiles = orderedTiles(size);
  for (int k = 0; k < moves; ++k) {
    const auto path = blankPath(size, blankField(tiles), std::string(1, "LURD"[random.below(4)]));
    if (path) slideTile(tiles, path->front());
  }
  return tiles;
}

TEST(SliderParity, TellsExactlyTheArrangementsThatMovesReach) {
  // Half of all n! arrangements can be ordered: 12 of 24, 20160 of 40320, 181440 of 362880.
  for (const SliderSize size : {SliderSize{2, 2}, SliderSize{4, 2}, SliderSize{3, 3}}) {
    const std::unordered_set<std::string> reached = reachable(size);
    SliderTiles tiles = orderedTiles(size);
    std::sort(tiles.begin(), tiles.end());
    long long all = 0, solvable = 0;
    do {
      ++all;
      const bool says = sliderSolvable(size, tiles);
      solvable += says ? 1 : 0;
      if (says != reached.contains(std::string(tiles.begin(), tiles.end()))) ADD_FAILURE() << sliderText(tiles);
    } while (std::next_permutation(tiles.begin(), tiles.end()));
    EXPECT_EQ(static_cast<long long>(reached.size()) * 2, all) << size.columns << " x " << size.rows;
    EXPECT_EQ(solvable * 2, all);
  }
}

TEST(SliderParity, LoydsFourteenFifteenCannotBeOrdered) {
  SliderTiles loyd = orderedTiles({4, 4});
  std::swap(loyd[13], loyd[14]);
  EXPECT_FALSE(sliderSolvable({4, 4}, loyd));
  // Moving the blank up one field keeps the board solvable; on a board of even width that changes the inversions.
  SliderTiles moved = orderedTiles({4, 4});
  slideTile(moved, 11);
  EXPECT_TRUE(sliderSolvable({4, 4}, moved));
  SliderTiles five = orderedTiles({5, 5});
  std::swap(five[0], five[1]);
  EXPECT_FALSE(sliderSolvable({5, 5}, five));
}

TEST(SliderTexts, ShowTheFieldsAndTheirDistance) {
  EXPECT_EQ(sliderText(orderedTiles({3, 3})), "(1,2,3,4,5,6,7,8,0)");
  EXPECT_EQ(manhattanDistance({3, 3}, orderedTiles({3, 3})), 0);
  // 8 6 7 / 2 5 4 / 3 _ 1: the distances 3, 2, 4, 2, 0, 2, 4 and 4 of the tiles 8, 6, 7, 2, 5, 4, 3 and 1.
  EXPECT_EQ(manhattanDistance({3, 3}, {8, 6, 7, 2, 5, 4, 3, 0, 1}), 21);
  // 4 × 2: the tiles 1 and 7 exchanged, each two columns and one row from home.
  EXPECT_EQ(manhattanDistance({4, 2}, {7, 2, 3, 4, 5, 6, 1, 0}), 6);
  EXPECT_EQ(blankPath({3, 3}, 8, "UL"), std::vector<int>({5, 4}));
  EXPECT_EQ(blankPath({3, 3}, 8, "R"), std::nullopt);
}

TEST(SliderSearch, OrdersEverySolvableTwoByTwoBoard) {
  for (const std::string& key : reachable({2, 2})) {
    const SliderTiles start(key.begin(), key.end());
    const SliderSolution found = solveSlider({2, 2}, start, {});
    ASSERT_TRUE(found.moves) << sliderText(start);
    EXPECT_EQ(after({2, 2}, start, *found.moves), orderedTiles({2, 2})) << sliderText(start);
    EXPECT_EQ(found.stats.movedTiles.size(), found.moves->size());
  }
  EXPECT_EQ(solveSlider({2, 2}, orderedTiles({2, 2}), {}).moves, "");
}

TEST(SliderSearch, OrdersShuffledBoardsOfEverySize) {
  for (const SliderSize size :
       {SliderSize{3, 3}, SliderSize{4, 4}, SliderSize{5, 5}, SliderSize{4, 2}, SliderSize{4, 3}}) {
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
      platform::Random random(seed);
      const SliderTiles start = shuffled(size, 100, random);
      const SliderSolution found = solveSlider(size, start, {.weight = 50});
      ASSERT_TRUE(found.moves) << sliderText(start);
      EXPECT_EQ(after(size, start, *found.moves), orderedTiles(size)) << sliderText(start);
      // A move is never undone by the next.
      for (const std::string undo : {"LR", "RL", "UD", "DU"}) EXPECT_EQ(found.moves->find(undo), std::string::npos);
      EXPECT_EQ(found.stats.startText, sliderText(start));
      EXPECT_EQ(found.stats.endText, sliderText(orderedTiles(size)));
    }
  }
}

TEST(SliderSearch, OrdersEveryShuffleOfTheLargestBoardWithinItsLimit) {
  // Reaching a closed position again round a cycle of moves must not open it again, or such searches run out.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    platform::Random random(seed);
    SliderTiles start = orderedTiles({5, 5});
    shuffleSlider({5, 5}, start, 100, random);
    const SliderSolution found = solveSlider({5, 5}, start, {.weight = 50});
    ASSERT_TRUE(found.moves) << "seed " << seed;
    EXPECT_EQ(after({5, 5}, start, *found.moves), orderedTiles({5, 5})) << seed;
  }
}

TEST(SliderSearch, NeedsAtLeastTheShortestSolutionsMoves) {
  // One of the two 8-puzzle positions that need 31 moves, the most on a 3 × 3 board.
  const SliderTiles hardest{8, 6, 7, 2, 5, 4, 3, 0, 1};
  for (const int weight : {1, 2, 50, 100000}) {
    const SliderSolution found = solveSlider({3, 3}, hardest, {.weight = weight});
    ASSERT_TRUE(found.moves) << weight;
    EXPECT_GE(found.moves->size(), 31u) << weight;
    EXPECT_EQ(found.moves->size() % 2, 1u) << "31 is odd, and every solution has the same parity";
    EXPECT_EQ(after({3, 3}, hardest, *found.moves), orderedTiles({3, 3})) << weight;
  }
}

TEST(SliderSearch, StopsWhenAskedAndReportsItsProgress) {
  platform::Random random(7);
  const SliderTiles start = shuffled({5, 5}, 400, random);
  int reports = 0;
  long long asked = 0;
  const SliderSolution stopped = solveSlider(
      {5, 5}, start,
      {.weight = 1, .keepGoing = [&] { return ++asked <= 5000; }, .onStats = [&](const SliderStats&) { ++reports; }});
  EXPECT_FALSE(stopped.moves);
  EXPECT_EQ(stopped.stats.expansions, 5000);
  EXPECT_EQ(reports, 5000 / 1024);
  EXPECT_GT(stopped.stats.closed, 0);
  EXPECT_TRUE(stopped.stats.movedTiles.empty());
}

}  // namespace
}  // namespace puzzles
