#include "games/numbertetris/number_tetris.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "games/numbertetris/number_tetris_window.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace games {
namespace {

using Step = NumberTetris::Step;

/// Lets a stone with the given number fall in the start column until it rests.
Step dropStone(NumberTetris& game, int number, platform::Random& random) {
  NumberPool pool(number);
  Step step = game.step(pool, random);
  while (step == Step::NewStone || step == Step::Fell) step = game.step(pool, random);
  return step;
}

/// The numbers of the start column from the bottom up, to the first gap.
std::vector<int> startColumn(const NumberTetris& game) {
  std::vector<int> stones;
  for (int row = NumberTetris::kRows; game.at(NumberTetris::kStartColumn, row) > 0; --row)
    stones.push_back(game.at(NumberTetris::kStartColumn, row));
  return stones;
}

TEST(NumberTetris, AStoneThatIsTheSumOfTwoOrThreeBelowItVanishesWithThem) {
  struct Case {
    std::vector<int> below;  // from the bottom
    int falling;
    int points, removed;
    std::vector<int> left;
  };
  // One point for the stone, then 2 t for a group of three and 3 t for a group of four.
  const Case cases[] = {
      {{2, 3}, 5, 1 + 10, 3, {}},    {{4, 1, 2}, 7, 1 + 21, 4, {}},   // 7 ≠ 1 + 2, but 7 = 4 + 1 + 2
      {{1, 2, 3}, 6, 1 + 6, 3, {6}},                                  // the group 1, 2, 3 goes first, and the 6 stays
      {{2, 3}, 6, 1, 0, {2, 3, 6}},  {{9, 2, 3}, 5, 1 + 10, 3, {9}},  // a group above other stones
  };
  platform::Random random(1);
  for (const Case& c : cases) {
    NumberTetris game;
    for (std::size_t i = 0; i < c.below.size(); ++i)
      game.put(NumberTetris::kStartColumn, NumberTetris::kRows - static_cast<int>(i), c.below[i]);
    EXPECT_EQ(dropStone(game, c.falling, random), Step::Rested);
    EXPECT_EQ(game.points(), c.points) << c.falling;
    EXPECT_EQ(game.removed(), c.removed) << c.falling;
    EXPECT_EQ(startColumn(game), c.left) << c.falling;
    EXPECT_EQ(game.stones(), 1);
  }
}

TEST(NumberTetris, EachGroupShortensTheIntervalByAMillisecondDownTo200) {
  platform::Random random(2);
  NumberTetris game;
  for (int group = 1; group <= 55; ++group) {
    game.put(NumberTetris::kStartColumn, NumberTetris::kRows, 2);
    game.put(NumberTetris::kStartColumn, NumberTetris::kRows - 1, 3);
    dropStone(game, 5, random);
    if (group == 10) {
      EXPECT_EQ(game.interval(), 240);
    }
  }
  EXPECT_EQ(game.interval(), 200);
  EXPECT_EQ(game.removed(), 165);
}

TEST(NumberTetris, TheQueueTakesTheSumOfAStoneAndTheOneBelowIt) {
  NumberPool pool;
  EXPECT_EQ(pool.entry(1), 1);
  EXPECT_EQ(pool.entry(19), 19);
  EXPECT_EQ(pool.entry(20), 5);
  EXPECT_EQ(pool.entry(26), 1);
  pool.enqueue(9);
  EXPECT_EQ(pool.entry(18), 19);  // moved on by one
  EXPECT_EQ(pool.entry(25), 1);
  EXPECT_EQ(pool.entry(26), 9);
  pool.enqueue(0);
  EXPECT_EQ(pool.entry(26), 1);
  pool.enqueue(501);
  EXPECT_EQ(pool.entry(26), 4);
  pool.enqueue(500);
  EXPECT_EQ(pool.entry(26), 500);

  // A stone on the floor adds nothing; one on a stone adds the sum of both.
  platform::Random random(3);
  NumberTetris game;
  NumberPool constant(7);
  game.step(constant, random);
  const NumberPool drawn = constant;
  while (game.step(constant, random) == Step::Fell) {
  }
  for (int k = 1; k <= NumberPool::kSize; ++k) EXPECT_EQ(constant.entry(k), drawn.entry(k)) << k;
  game.step(constant, random);
  while (game.step(constant, random) == Step::Fell) {
  }
  const int bottom = game.at(NumberTetris::kStartColumn, NumberTetris::kRows);
  const int upper = game.at(NumberTetris::kStartColumn, NumberTetris::kRows - 1);
  ASSERT_GT(upper, 0);
  EXPECT_EQ(constant.entry(NumberPool::kSize), bottom + upper);
  EXPECT_EQ(constant.entry(NumberPool::kSize - 1), drawn.entry(NumberPool::kSize));
}

TEST(NumberTetris, AStoneRestingInTheTopRowEndsTheGameInAnyColumn) {
  platform::Random random(4);
  NumberTetris game;
  for (int row = 2; row <= NumberTetris::kRows; ++row) game.put(4, row, 1);  // 1, 1, 1 never forms a group
  NumberPool pool(8);
  EXPECT_EQ(game.step(pool, random), Step::NewStone);
  game.shift(-1);  // into row 1 of column 4, above the stack
  game.shift(-1);
  game.shift(1);  // and back from column 3
  EXPECT_EQ(game.falling()->column, 4);
  EXPECT_EQ(game.step(pool, random), Step::Over);
  EXPECT_TRUE(game.over());
  EXPECT_FALSE(game.falling());

  NumberTetris walls;
  NumberPool eights(8);
  walls.step(eights, random);
  for (int i = 0; i < 10; ++i) walls.shift(1);
  EXPECT_EQ(walls.falling()->column, NumberTetris::kColumns);
  walls.drop();
  EXPECT_EQ(walls.falling()->row, NumberTetris::kRows);
  walls.raise();
  EXPECT_EQ(walls.at(NumberTetris::kColumns, NumberTetris::kRows), 9);
}

struct NumberTetrisWindow : ::testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
};

TEST_F(NumberTetrisWindow, SpaceRaisesTheStoneOnlyInThePlusGame) {
  ui::Driver driver;
  auto& window = driver.open<Tztetris>();
  EXPECT_FALSE(driver.hasRunningTimer());  // it waits for "Spielstart"
  driver.key("Left");
  driver.click("Spielstart");
  driver.tick(2);
  const auto falling = *window.game().falling();
  const int number = window.game().at(falling.column, falling.row);
  driver.key("Space");
  EXPECT_EQ(window.game().at(falling.column, falling.row), number);
  driver.set("Zahlentetris plus", "1");
  driver.focus("Spielername");
  driver.key("Space");
  EXPECT_EQ(window.game().at(falling.column, falling.row), number + 1);
  driver.key("Left");
  EXPECT_EQ(window.game().falling()->column, falling.column - 1);
  EXPECT_EQ(driver.text("Spielername"), "");
  EXPECT_EQ(driver.text("Steinzahl"), "1");

  driver.click("Stopp");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.key("Right");  // a paused game takes no keys
  EXPECT_EQ(window.game().falling()->column, falling.column - 1);
  driver.click("Stopp");
  EXPECT_EQ(driver.windowCount(), 0);
}

TEST_F(NumberTetrisWindow, TheEndIsAnnouncedAndTheListTakesThePoints) {
  ui::Driver driver;
  auto& window = driver.open<Tztetris>();
  NumberTetris full;
  for (int row = 2; row <= NumberTetris::kRows; ++row) full.put(NumberTetris::kStartColumn, row, 1);
  window.continueFrom(full);
  driver.tick(2);  // the new stone, and it cannot fall
  EXPECT_EQ(driver.message(), "Spielende! Du erreichst 1 Punkte");
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Zahlentetris");
  driver.close();
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.key("Enter");  // a new game
  EXPECT_TRUE(driver.hasRunningTimer());
  EXPECT_EQ(window.game().at(NumberTetris::kStartColumn, NumberTetris::kRows), 0);
}

}  // namespace
}  // namespace games
