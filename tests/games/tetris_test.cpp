#include "games/tetris/tetris.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "games/tetris/tetris_window.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace games {
namespace {

constexpr Tetromino kUpright{0, 0, 1};  // the bar standing: one column of four
constexpr Tetromino kLowBar{0, 3, 2};   // the bar lying in the second row of its box, whose first row is empty
constexpr Tetromino kSquare{6, 0, 3};

/// Fills the rows except column 0.
void fillRowsButFirstColumn(Tetris& game, int from, int to) {
  for (int row = from; row <= to; ++row) {
    for (int column = 1; column < Tetris::kColumns; ++column) game.settle(row, column, 10);
  }
}

/// Moves the falling piece to the left edge and drops it until it lands.
int dropAtLeftEdge(Tetris& game, platform::Random& random) {
  while (game.move(TetrisMove::Left)) {
  }
  while (game.move(TetrisMove::Down)) {
  }
  return game.settleLanded(random);
}

TEST(Tetris, ScoresTenFortySeventyAndAHundred) {
  EXPECT_EQ(tetrisPoints(1), 10);
  EXPECT_EQ(tetrisPoints(2), 40);
  EXPECT_EQ(tetrisPoints(3), 70);
  EXPECT_EQ(tetrisPoints(4), 100);
}

TEST(Tetris, RemovesFullRowsAndLetsTheNextPieceIn) {
  platform::Random random(3);
  Tetris game(kUpright, kSquare);
  fillRowsButFirstColumn(game, 16, 19);
  game.settle(12, 4, 5);
  EXPECT_EQ(dropAtLeftEdge(game, random), 4);
  EXPECT_EQ(game.score(), 100);
  EXPECT_EQ(game.lines(), 4);
  EXPECT_EQ(game.settled(16, 4), 5);  // the square above moved down by four rows
  EXPECT_EQ(game.settled(12, 4), 0);
  for (int column = 0; column < Tetris::kColumns; ++column) EXPECT_EQ(game.settled(19, column), 0);
  EXPECT_EQ(game.falling().kind, kSquare.kind);
  EXPECT_EQ(game.boxRow(), -Tetris::kAbove);
  EXPECT_EQ(game.boxColumn(), Tetris::kStartColumn);

  // Two rows with a square in the top row: everything above moves down two, and the top rows are left empty.
  Tetris two(kUpright, kSquare);
  fillRowsButFirstColumn(two, 18, 19);
  two.settle(0, 3, 7);
  two.settle(17, 1, 8);
  EXPECT_EQ(dropAtLeftEdge(two, random), 2);
  EXPECT_EQ(two.score(), 40);
  EXPECT_EQ(two.settled(2, 3), 7);
  EXPECT_EQ(two.settled(0, 3), 0);
  EXPECT_EQ(two.settled(19, 1), 8);
  EXPECT_EQ(two.settled(19, 0), 1);  // the two squares of the bar that stood above the removed rows
  EXPECT_EQ(two.settled(18, 0), 1);
  EXPECT_EQ(two.settled(17, 0), 0);
}

TEST(Tetris, EveryFiveHundredPointsRaiseTheLevelUntilTheIntervalIs25) {
  platform::Random random(4);
  Tetris game(kUpright, kUpright);
  struct Stage {
    int drops, level, interval;
  };
  int drops = 0;
  for (const Stage stage :
       {Stage{4, 0, 400}, Stage{5, 1, 375}, Stage{10, 2, 350}, Stage{80, 16, 25}, Stage{85, 17, 25}}) {
    for (; drops < stage.drops; ++drops) {
      fillRowsButFirstColumn(game, 16, 19);
      game.replaceFalling(kUpright);
      ASSERT_EQ(dropAtLeftEdge(game, random), 4);
    }
    EXPECT_EQ(game.score(), 100 * stage.drops);
    EXPECT_EQ(game.level(), stage.level) << stage.drops;
    EXPECT_EQ(game.interval(), stage.interval) << stage.drops;
  }
}

TEST(Tetris, RefusesMovesAndTurnsThatDoNotFit) {
  Tetris game(kUpright, kSquare);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(game.move(TetrisMove::Right));
  EXPECT_EQ(game.boxColumn(), 9);
  EXPECT_FALSE(game.move(TetrisMove::Right));
  EXPECT_FALSE(game.move(TetrisMove::Rotate));  // lying, it would reach past the right wall
  EXPECT_EQ(game.falling().rotation, 0);

  Tetris blocked(kUpright, kSquare);
  for (int i = 0; i < 8; ++i) blocked.move(TetrisMove::Down);
  blocked.settle(4, 7, 1);  // where the lying bar would need a cell
  EXPECT_FALSE(blocked.move(TetrisMove::Rotate));
  EXPECT_EQ(blocked.falling().rotation, 0);
  blocked.settle(4, 7, 0);
  EXPECT_TRUE(blocked.move(TetrisMove::Rotate));
  EXPECT_EQ(blocked.falling().rotation, 1);
  EXPECT_FALSE(blocked.landed());
}

TEST(Tetris, APieceRestingWithItsBoxAboveTheWellEndsTheGame) {
  platform::Random random(5);
  // The lying bar's box has an empty first row: it rests at box row -1 with all its squares in row 0.
  Tetris game(kLowBar, kSquare);
  for (int column = 5; column <= 8; ++column) game.settle(1, column, 4);
  int steps = 0;
  while (game.move(TetrisMove::Down)) ++steps;
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(game.boxRow(), -1);
  EXPECT_TRUE(game.landed());
  game.settleLanded(random);
  EXPECT_TRUE(game.over());
  for (int column = 5; column <= 8; ++column) EXPECT_EQ(game.at(0, column), kLowBar.color);
  EXPECT_FALSE(game.move(TetrisMove::Left));
}

struct TetrisWindow : ::testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
};

TEST_F(TetrisWindow, TheGameEndsWithTheHighScoreListAndStartsAfresh) {
  ui::Driver driver;
  auto& window = driver.open<TGBoard>();
  EXPECT_TRUE(driver.hasRunningTimer());
  EXPECT_FALSE(driver.has("Spielende"));

  Tetris nearlyFull(kUpright, kSquare);
  fillRowsButFirstColumn(nearlyFull, 1, 19);
  nearlyFull.replaceFalling(kLowBar);
  window.continueFrom(nearlyFull);
  driver.key("Down");
  driver.key("Down");
  driver.key("Down");
  EXPECT_FALSE(window.game().over());
  driver.key("Down");  // cannot go lower: it lands partly above the well
  EXPECT_TRUE(window.game().over());
  EXPECT_EQ(driver.title(), "Bestenliste: Tetris");
  driver.close();
  EXPECT_TRUE(driver.has("Spielende"));
  EXPECT_FALSE(driver.hasRunningTimer());
  const int column = window.game().boxColumn();
  driver.key("Left");
  EXPECT_EQ(window.game().boxColumn(), column);

  driver.menu("Neustart");
  EXPECT_FALSE(window.game().over());
  EXPECT_FALSE(driver.has("Spielende"));
  EXPECT_EQ(driver.text("Punktzahl"), "0");
  for (int row = 0; row < Tetris::kRows; ++row) EXPECT_EQ(window.game().settled(row, 3), 0);
  EXPECT_TRUE(driver.hasRunningTimer());
}

TEST_F(TetrisWindow, KeysShiftTurnAndDropAndTheClockLetsThePieceFall) {
  ui::Driver driver;
  auto& window = driver.open<TGBoard>();
  Tetris game(kUpright, kSquare);
  fillRowsButFirstColumn(game, 19, 19);
  window.continueFrom(game);
  driver.tick(2);
  EXPECT_EQ(window.game().boxRow(), -2);
  driver.key("Space");
  EXPECT_EQ(window.game().falling().rotation, 1);
  driver.key("Space");
  for (int i = 0; i < 5; ++i) driver.key("Left");
  EXPECT_EQ(window.game().boxColumn(), 0);
  driver.key("Down");
  EXPECT_EQ(window.game().boxRow(), -1);
  driver.tick(20);
  EXPECT_EQ(driver.text("Linienzahl"), "1");
  EXPECT_EQ(driver.text("Punktzahl"), "10");
}

}  // namespace
}  // namespace games
