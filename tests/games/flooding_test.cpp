#include "games/flooding/flooding.h"

#include <gtest/gtest.h>

#include <string>

#include "base/globals.h"
#include "games/flooding/flooding_window.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace games {
namespace {

TEST(FloodBoard, DealsAlmostEqualSharesAndTheLastColourTakesTheRest) {
  struct Case {
    int size, colours, share, last;
  };
  // n² div k cells for each colour, the remainder on top for the last.
  for (const Case c : {Case{10, 8, 12, 16}, Case{20, 6, 66, 70}, Case{38, 3, 481, 482}, Case{10, 3, 33, 34}}) {
    platform::Random random(c.size * 10 + c.colours);
    const FloodBoard board = FloodBoard::deal(c.size, c.colours, random);
    for (int colour = 1; colour < c.colours; ++colour) EXPECT_EQ(board.count(colour), c.share) << c.size;
    EXPECT_EQ(board.count(c.colours), c.last) << c.size;
    EXPECT_EQ(board.count(0) + board.count(c.colours + 1), 0);
  }
}

TEST(FloodBoard, FloodsOnlyTheRegionJoinedToTheCornerBySides) {
  // Columns left to right, each from the top: the corner's 1s fill the first column and the lower two cells of the
  // second; the 3 at the bottom right is reached only through the 2s.
  FloodBoard board(3, {1, 1, 1,  //
                       2, 1, 1,  //
                       2, 2, 3});
  board.flood(1);  // the colour the corner has: nothing changes
  EXPECT_EQ(board.at(0, 0), 1);
  board.flood(2);
  EXPECT_EQ(board.count(2), 8);
  EXPECT_EQ(board.at(2, 2), 3);
  EXPECT_FALSE(board.oneColour());
  board.flood(3);
  EXPECT_TRUE(board.oneColour());

  FloodBoard diagonal(2, {1, 2, 2, 1});
  diagonal.flood(3);
  EXPECT_EQ(diagonal.at(1, 1), 1);  // joined at a corner only
}

TEST(FloodBoard, ScoresAndNamesItsLists) {
  EXPECT_EQ(floodScore(20, 200, 30), 7500);  // 100 seconds and 30 moves on size 20
  EXPECT_EQ(floodScore(10, 0, 0), 2000);
  EXPECT_EQ(floodListName(20, 6), "Farbflutung 20");
  EXPECT_EQ(floodListName(12, 4), "Farbflutung 12 / 4 Farben");
}

struct FloodWindow : ::testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
};

TEST_F(FloodWindow, EveryClickCostsAMoveAndASolvedBoardIsReportedOnce) {
  ui::Driver driver;
  auto& window = driver.open<Tufflutungs>();
  EXPECT_EQ(window.board().size(), 20);
  EXPECT_EQ(window.score(), 8000);
  driver.set("Breite", 10);
  driver.set("Farben", 3);
  EXPECT_EQ(window.board().count(3), 34);
  driver.mouse("Brett", {1, 1});  // beside the board
  EXPECT_EQ(driver.text("Zugzahl"), "1");
  const FloodBoard before = window.board();
  driver.mouse("Brett", window.cellOnScreen(0, 0));  // the corner's own colour
  EXPECT_EQ(driver.text("Zugzahl"), "2");
  for (int cell = 0; cell < 100; ++cell)
    EXPECT_EQ(window.board().at(cell / 10, cell % 10), before.at(cell / 10, cell % 10));
  driver.tick(4);
  EXPECT_EQ(window.score(), 2000 - 4);
  driver.click("Bestenliste");  // only a look
  driver.close();
  EXPECT_EQ(window.score(), 1996);

  int moves = 2;
  for (int colour = 1; !window.board().oneColour(); colour = colour % 3 + 1) {
    for (int cell = 0; cell < 100; ++cell) {
      if (window.board().at(cell / 10, cell % 10) != colour) continue;
      driver.mouse("Brett", window.cellOnScreen(cell / 10, cell % 10));
      ++moves;
      break;
    }
  }
  EXPECT_EQ(driver.message(), "Gratulation! Du hast das Puzzle in " + std::to_string(moves) + " Zügen gelöst!");
  driver.click("OK");
  EXPECT_EQ(driver.title(), "Bestenliste: Farbflutung 10 / 3 Farben");
  driver.close();
  EXPECT_EQ(window.score(), 0);
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.mouse("Brett", window.cellOnScreen(5, 5));  // no second report
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace games
