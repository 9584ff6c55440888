#include "games/game2048/game2048.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/globals.h"
#include "games/game2048/game2048_window.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace games {
namespace {

/// The exponents of one row of a board pushed to the left: 1 is 2, 2 is 4 and so on.
std::vector<int> pushedRow(std::vector<int> row, Push push = Push::Left) {
  const int size = static_cast<int>(row.size());
  std::vector<int> cells(row.size() * row.size(), 0);
  std::copy(row.begin(), row.end(), cells.begin());
  Board2048 board(size, cells);
  board.push(push);
  std::vector<int> result;
  for (int column = 0; column < size; ++column) result.push_back(board.at(column, 0));
  return result;
}

TEST(Board2048, MergesEachTileOnceAndTheForemostPairFirst) {
  struct Case {
    std::vector<int> row, left, right;
  };
  // 2 2 2 2 → 4 4; 2 2 2 → 4 2 (the two in front); 4 . 4 8 → 8 8; 2 4 2 8 stays; 4 4 8 . → 8 8 (no chain to 16).
  const Case cases[] = {{{1, 1, 1, 1}, {2, 2, 0, 0}, {0, 0, 2, 2}}, {{1, 1, 1, 0}, {2, 1, 0, 0}, {0, 0, 1, 2}},
                        {{2, 0, 2, 3}, {3, 3, 0, 0}, {0, 0, 3, 3}}, {{1, 2, 1, 3}, {1, 2, 1, 3}, {1, 2, 1, 3}},
                        {{2, 2, 3, 0}, {3, 3, 0, 0}, {0, 0, 3, 3}}, {{0, 0, 5}, {5, 0, 0}, {0, 0, 5}}};
  for (const Case& c : cases) {
    EXPECT_EQ(pushedRow(c.row), c.left);
    EXPECT_EQ(pushedRow(c.row, Push::Right), c.right);
  }
}

TEST(Board2048, PushesColumnsUpAndDown) {
  Board2048 board(3, {1, 0, 2,  //
                      1, 0, 0,  //
                      3, 0, 2});
  Board2048 up = board;
  EXPECT_TRUE(up.push(Push::Up));
  EXPECT_EQ(up, Board2048(3, {2, 0, 3, 3, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(board.push(Push::Down));
  EXPECT_EQ(board, Board2048(3, {0, 0, 0, 2, 0, 0, 3, 0, 3}));
  EXPECT_FALSE(board.push(Push::Down));
}

TEST(Board2048, IsLostOnlyWhenFullWithoutEqualNeighbours) {
  // A chessboard of 2 and 4: nothing can merge, and the edge tiles have no wall to merge with.
  const Board2048 lost(3, {1, 2, 1, 2, 1, 2, 1, 2, 1});
  EXPECT_TRUE(lost.lost());
  EXPECT_FALSE(lost.won());
  Board2048 pushed = lost;
  for (const Push push : kPushes) EXPECT_FALSE(pushed.push(push));
  EXPECT_FALSE(Board2048(3, {1, 2, 1, 2, 1, 2, 1, 2, 2}).lost());  // two 4s side by side at the bottom
  EXPECT_FALSE(Board2048(3, {1, 2, 1, 2, 1, 2, 1, 2, 0}).lost());  // a free cell
  EXPECT_TRUE(Board2048(3, {11, 0, 0, 0, 0, 0, 0, 0, 0}).won());
  EXPECT_EQ(lost.score(), 5 * 2 + 4 * 4);
}

TEST(Board2048, SpawnsTwosAndATenthOfFours) {
  platform::Random random(5);
  int fours = 0, tiles = 0;
  for (int game = 0; game < 2000; ++game) {
    Board2048 board(3);
    Board2048 onlyTwos(3);
    for (int i = 0; i < 9; ++i) {
      ASSERT_TRUE(board.spawn(random, false));
      ASSERT_TRUE(onlyTwos.spawn(random, true));
    }
    EXPECT_FALSE(board.spawn(random, false));  // full
    for (int cell = 0; cell < 9; ++cell) {
      ++tiles;
      fours += board.at(cell % 3, cell / 3) == 2;
      EXPECT_EQ(onlyTwos.at(cell % 3, cell / 3), 1);
    }
  }
  // 18,000 tiles at p = 0.1: the standard deviation of the count is about 40.
  EXPECT_NEAR(fours, tiles / 10, 200);
}

TEST(Board2048, ShowsValuesLettersAndColoursAbove2048Too) {
  EXPECT_EQ(tileText(1, false), "2");
  EXPECT_EQ(tileText(11, false), "2048");
  EXPECT_EQ(tileText(11, true), "K");
  EXPECT_EQ(tileText(17, false), "131072");
  EXPECT_EQ(tileColor(11), ui::Color(255, 255, 160));
  EXPECT_NE(tileColor(12), tileColor(11));
  EXPECT_NE(tileColor(13), tileColor(12));
  EXPECT_EQ(Board2048(3, {12, 12, 0, 0, 0, 0, 0, 0, 0}).score(), 8192);
}

TEST(Board2048, TheComputerKeepsCellsFreeAndOutplaysChance) {
  // The sum of the tiles grows with every move survived. In 400 moves on 4 x 4 the look-ahead should get far
  // beyond random pushes, which are stuck after a hundred or two.
  const auto play = [](bool lookahead, std::uint64_t seed) {
    platform::Random random(seed);
    Board2048 board = Board2048::start(4, random);
    for (int move = 0; move < 400 && !board.lost() && !board.won(); ++move) {
      board.push(lookahead ? suggestedPush(board, false, random) : kPushes[random.below(4)]);
      board.spawn(random, false);
    }
    return board.score();
  };
  for (const std::uint64_t seed : {1, 2, 3}) EXPECT_GT(play(true, seed), 2 * play(false, seed)) << seed;
}

struct Window2048 : ::testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score lists
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
};

int tileCount(const Board2048& board) { return board.size() * board.size() - board.emptyCells(); }

TEST_F(Window2048, EveryKeyBringsATileAndEachSizeHasItsOwnList) {
  ui::Driver driver;
  auto& window = driver.open<Tf2048>();
  EXPECT_EQ(tileCount(window.board()), 2);
  EXPECT_EQ(driver.text("Punkte"), "4");
  // Merging keeps the sum, and each key adds a 2, also a key that moves nothing; ten keys cannot fill 16 cells.
  driver.set("nur 2 erzeugen", "1");
  driver.focus("Spielername");
  const char* keys[] = {"Left", "Left", "Up", "Up", "Right", "Down", "Left", "Left", "Up", "Right"};
  for (const char* key : keys) driver.key(key);
  EXPECT_EQ(window.board().score(), 4 + 2 * 10);
  EXPECT_EQ(driver.text("Punkte"), "24");
  EXPECT_EQ(driver.text("Spielername"), "");

  driver.set("Spielfeld", 5);
  driver.set("Spielfeld", 6);
  EXPECT_EQ(window.board().size(), 6);
  EXPECT_EQ(tileCount(window.board()), 2);
  driver.click("Bestenliste");
  EXPECT_EQ(driver.title(), "Bestenliste: Spiel 2048 6x6");
  driver.close();
  EXPECT_EQ(driver.text("Punkte"), "4");  // a look at the list keeps the score
}

TEST_F(Window2048, TheEndIsReportedOnceAndThenTheComputerRests) {
  ui::Driver driver;
  auto& window = driver.open<Tf2048>();
  // 1024 + 1024 side by side: one push left wins.
  window.continueFrom(Board2048(4, {10, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  driver.key("Left");
  EXPECT_EQ(driver.message().rfind("Gratulation! Erreichte Punktzahl 20", 0), 0u);
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Spiel 2048 4x4");
  driver.close();
  const Board2048 won = window.board();
  driver.click("Zugvorschlag");  // nothing after a win
  driver.click("Simulation");
  EXPECT_EQ(window.board(), won);
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.key("Right");  // the player may go on, without a second report
  EXPECT_EQ(driver.windowCount(), 1);

  // A stuck board with one free cell: the simulation plays until the loss is reported, then stops by itself.
  driver.set("nur 2 erzeugen", "1");
  window.continueFrom(Board2048(3, {1, 2, 1, 2, 3, 2, 1, 2, 0}));
  driver.click("Simulation");
  EXPECT_EQ(driver.text("Abbruch"), "Abbruch");
  EXPECT_FALSE(driver.info("Neues Spiel").enabled);
  while (driver.message().empty() && driver.hasRunningTimer()) driver.tick();
  EXPECT_EQ(driver.message().rfind("Schade! Spielende!", 0), 0u);
  driver.click("OK");
  driver.close();  // the high-score list
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_TRUE(driver.info("Neues Spiel").enabled);
  EXPECT_TRUE(driver.has("Simulation"));
}

TEST_F(Window2048, EscStopsTheSimulationAndASecondEscCloses) {
  ui::Driver driver;
  driver.open<Tf2048>();
  driver.click("Simulation");
  driver.tick(3);
  driver.key("Esc");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_EQ(driver.windowCount(), 1);
  driver.key("Esc");
  EXPECT_EQ(driver.windowCount(), 0);
}

}  // namespace
}  // namespace games
