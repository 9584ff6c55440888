#include "games/domino/domino.h"

#include <gmock/gmock.h>

#include <set>

#include "games/domino/domino_window.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

using base::Cell;

TEST(Domino, TheSetHoldsEveryPairOnceDoublesIncluded) {
  // n numbers give n (n + 1) / 2 stones: 10 for "5 x 4", 45 for "10 x 9", which cover the W (W - 1) cells.
  for (const auto& [highest, count] : {std::pair{4, 10}, std::pair{9, 45}}) {
    const auto set = dominoSet(highest);
    EXPECT_EQ(static_cast<int>(set.size()), count);
    EXPECT_EQ(std::set<Domino>(set.begin(), set.end()).size(), set.size());
    EXPECT_EQ(2 * count, (highest + 1) * highest);
  }
  EXPECT_EQ(steintext({3, 7}), " 7 -  3");
  EXPECT_EQ(steintext({10, 2}), "10 -  2");
}

TEST(Domino, OnlyNeighboursInARowOrAColumnFormATile) {
  EXPECT_EQ(tileOf({2, 1}, {1, 1}), (Tile{{1, 1}, true}));
  EXPECT_EQ(tileOf({1, 1}, {1, 2}), (Tile{{1, 1}, false}));
  EXPECT_EQ(tileOf({1, 1}, {2, 2}), std::nullopt);
  EXPECT_EQ(tileOf({1, 1}, {3, 1}), std::nullopt);
  EXPECT_EQ(tileOf({1, 1}, {1, 1}), std::nullopt);
}

/// Every stone of the set lies exactly once on the puzzle's own tiling, on cells that show its numbers.
void expectSolved(const DominoPuzzle& puzzle) {
  std::set<Cell> covered;
  std::multiset<Domino> stones;
  for (const Tile& tile : puzzle.solution()) {
    ASSERT_TRUE(puzzle.contains(tile.first) && puzzle.contains(tile.second()));
    EXPECT_TRUE(covered.insert(tile.first).second && covered.insert(tile.second()).second);
    stones.insert(puzzle.stoneOn(tile.first, tile.second()));
  }
  EXPECT_EQ(static_cast<int>(covered.size()), puzzle.width() * puzzle.height());
  const auto set = dominoSet(puzzle.height());
  EXPECT_EQ(stones, std::multiset<Domino>(set.begin(), set.end()));
}

TEST(Domino, EveryMadePuzzleIsCoveredByTheFullSet) {
  for (std::uint64_t seed : {1, 2, 3, 17, 99}) {
    platform::Random random(seed);
    for (int width = DominoPuzzle::kNarrowest; width <= DominoPuzzle::kWidest; ++width) {
      const auto puzzle = DominoPuzzle::make(width, random);
      ASSERT_TRUE(puzzle) << width;
      EXPECT_EQ(puzzle->height(), width - 1);
      expectSolved(*puzzle);
    }
  }
}

TEST(Domino, ATilingIsFoundWhereOneExistsOnly) {
  platform::Random random(5);
  EXPECT_FALSE(randomTiling(3, 3, random));  // an odd number of cells
  const auto tiling = randomTiling(2, 1, random);
  ASSERT_TRUE(tiling);
  EXPECT_THAT(*tiling, testing::ElementsAre(Tile{{0, 0}, true}));
}

/// 5 x 4 numbers with a tiling of horizontal stones, row by row.
DominoPuzzle smallPuzzle() {
  // Horizontal stones in columns 0-1 and 2-3, vertical ones in column 4.
  const std::vector<int> numbers{1, 1, 2, 1, 4, 2, 2, 3, 1, 3, 3, 2, 3, 3, 4, 4, 1, 4, 2, 4};
  std::vector<Tile> tiles{{{0, 0}, true}, {{2, 0}, true}, {{4, 0}, false}, {{0, 1}, true}, {{2, 1}, true},
                          {{0, 2}, true}, {{2, 2}, true}, {{4, 2}, false}, {{0, 3}, true}, {{2, 3}, true}};
  return DominoPuzzle(5, numbers, tiles);
}

TEST(Domino, TheLayoutTakesEachStoneOnceAndAnyCoveringCounts) {
  const DominoPuzzle puzzle = smallPuzzle();
  expectSolved(puzzle);
  DominoLayout layout(puzzle);
  EXPECT_EQ(layout.place({0, 0}, {1, 1}), DominoLayout::Result::NotNeighbours);  // diagonal
  EXPECT_EQ(layout.place({0, 0}, {2, 0}), DominoLayout::Result::NotNeighbours);  // two cells away
  EXPECT_EQ(layout.place({1, 0}, {0, 0}), DominoLayout::Result::Placed);         // the double 1-1
  EXPECT_EQ(layout.place({0, 1}, {0, 0}), DominoLayout::Result::NotNeighbours);  // onto a laid stone
  // (1, 1) and (1, 2) show 2 and 2 as well: the double 2-2 is found by its numbers, wherever it lies.
  EXPECT_EQ(layout.place({1, 1}, {1, 2}), DominoLayout::Result::Placed);
  EXPECT_EQ(layout.place({0, 2}, {0, 1}), DominoLayout::Result::Placed);       // 3 over 2
  EXPECT_EQ(layout.place({3, 0}, {3, 1}), DominoLayout::Result::Unavailable);  // 1-1 lies already
  EXPECT_EQ(layout.remove({1, 2}), puzzle.indexOf({2, 2}));
  EXPECT_TRUE(layout.isFree({1, 1}) && layout.isFree({1, 2}));
  EXPECT_EQ(layout.laidCount(), 2);
  layout.laySolution();
  EXPECT_EQ(layout.laidCount(), 10);
}

class DominoWindow : public testing::Test {
 protected:
  void drag(Cell from, Cell to) {
    const ui::Box a = window.board().cellBox(from), b = window.board().cellBox(to);
    driver.drag("Brett", {static_cast<int>(a.center().x), static_cast<int>(a.center().y)},
                {static_cast<int>(b.center().x), static_cast<int>(b.center().y)});
  }
  void click(Cell cell) {
    const ui::Box a = window.board().cellBox(cell);
    driver.mouse("Brett", {static_cast<int>(a.center().x), static_cast<int>(a.center().y)});
  }

  ui::Driver driver;
  Tdomi& window = driver.open<Tdomi>();
};

TEST_F(DominoWindow, StartsWithSixByFiveAndSolvesByHand) {
  EXPECT_EQ(window.puzzle().width(), 6);
  const std::vector<std::string> all = driver.items("Verfügbare");
  ASSERT_EQ(all.size(), 15u);
  EXPECT_EQ(all.front(), " 1 -  1");
  EXPECT_EQ(all.back(), " 5 -  5");
  const auto tiles = window.puzzle().solution();
  for (std::size_t k = 0; k + 1 < tiles.size(); ++k) drag(tiles[k].second(), tiles[k].first);
  EXPECT_EQ(driver.message(), "");
  drag(tiles.back().first, tiles.back().second());
  EXPECT_EQ(driver.message(), "Gratulation! Das Puzzle wurde korrekt gelöst!");
  driver.key("Enter");
  EXPECT_EQ(driver.items("Verwendete").size(), 15u);
  EXPECT_THAT(driver.items("Verfügbare"), testing::Each(" "));
}

TEST_F(DominoWindow, TakingAStoneUpRestoresTheListsExactly) {
  const std::vector<std::string> before = driver.items("Verfügbare");
  const Tile tile = window.puzzle().solution().front();
  for (int way = 0; way < 3; ++way) {
    drag(tile.first, tile.second());
    ASSERT_EQ(driver.items("Verwendete").size(), 1u);
    if (way == 0) click(tile.first);
    if (way == 1) click(tile.second());
    if (way == 2) driver.select("Verwendete", 0);
    EXPECT_EQ(driver.items("Verfügbare"), before) << way;
    EXPECT_THAT(driver.items("Verwendete"), testing::IsEmpty());
  }
  drag(tile.first, {tile.first.column + 1, tile.first.row + 1});  // diagonally: nothing
  EXPECT_THAT(driver.items("Verwendete"), testing::IsEmpty());
}

TEST_F(DominoWindow, SizesSolutionAndReset) {
  driver.click("10 x 9");
  EXPECT_EQ(window.puzzle().width(), 10);
  EXPECT_EQ(driver.items("Verfügbare").size(), 45u);
  driver.click("Lösung");
  EXPECT_EQ(window.layout().laidCount(), 45);
  EXPECT_EQ(driver.items("Verwendete").size(), 45u);
  // Taken up from the shown solution, a stone goes back to its own place in the list.
  const Tile tile = window.puzzle().solution()[7];
  const Domino stone = window.puzzle().stoneOn(tile.first, tile.second());
  click(tile.second());
  EXPECT_EQ(driver.items("Verfügbare")[static_cast<std::size_t>(window.puzzle().indexOf(stone))], steintext(stone));
  drag(tile.first, tile.second());
  EXPECT_EQ(window.layout().laidCount(), 45);
  EXPECT_EQ(driver.message(), "");  // the solution was shown, not found
  driver.click("Zurücksetzen");
  EXPECT_EQ(window.layout().laidCount(), 0);
  EXPECT_EQ(driver.items("Verfügbare").size(), 45u);
  driver.click("5 x 4");
  EXPECT_EQ(driver.items("Verfügbare").size(), 10u);
}

}  // namespace
}  // namespace games
