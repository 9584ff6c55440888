#include <gmock/gmock.h>

#include "platform/ui/driver.h"
#include "puzzles/figures/figure_game.h"
#include "puzzles/figures/figure_window.h"
#include "support/user_folder.h"

namespace puzzles {
namespace {

TEST(FigureGame, RandomFiguresHoldTwoToEightCellsAndTurnsKeepThem) {
  platform::Random random(7);
  for (int k = 0; k < 200; ++k) {
    const Figure figure = Figure::random(random);
    EXPECT_GE(figure.count(), 2);
    EXPECT_LE(figure.count(), 8);
    EXPECT_EQ(figure.turned().count(), figure.count());
    EXPECT_EQ(figure.turned().turned().turned().turned(), figure);
  }
  // A quarter turn anticlockwise: the top row becomes the left column, read from the bottom.
  EXPECT_EQ(Figure::fromRows({"XX.", "...", "..."}).turned(), Figure::fromRows({"...", "X..", "X.."}));
  EXPECT_EQ((Figure::fromRows({"...", ".X.", "X.."}).anchor()), (std::array<int, 2>{1, 3}));
}

TEST(FigureGame, CountsEveryPlacementThatAClickAccepts) {
  FigureBoard board;
  board.newGame();
  struct Case {
    std::array<const char*, 3> rows;
    int placements;
  };
  // On the empty board a shape that is w × h cells large fits (10 − w)(10 − h) times in each of its four turns.
  const Case cases[] = {
      {{"XX.", "...", "..."}, 4 * 8 * 9},  // domino, even when its box sticks out over the left edge
      {{"...", "...", "..X"}, 4 * 81},     // one cell in the corner of its box
      {{"XX.", "X..", "..."}, 4 * 8 * 8},  // L of three
      {{"XXX", "X.X", "XXX"}, 4 * 7 * 7},  // ring of eight
      {{"X.X", "...", "X.X"}, 4 * 7 * 7},  // four corners: the same placement in every turn
  };
  for (const Case& c : cases) EXPECT_EQ(board.placements(Figure::fromRows(c.rows)), c.placements) << c.rows[0];
  // A domino in the top-left corner with the box sticking out: a click accepts it, so it counts.
  const Figure corner = Figure::fromRows({"...", "...", "XX."});
  EXPECT_TRUE(board.fits(corner, 1, 1));
  EXPECT_FALSE(board.fits(corner, 9, 1));
}

TEST(FigureGame, ScoresByLevelAndSwapsFreeAndFilledOnTheNextLevel) {
  FigureBoard board;
  board.newGame();
  const Figure domino = Figure::fromRows({"XX.", "...", "..."});
  ASSERT_TRUE(board.place(domino, 1, 1));
  EXPECT_EQ(board.score(), 5 + 1 + 2);
  EXPECT_FALSE(board.place(domino, 2, 1));  // onto a filled cell
  EXPECT_FALSE(board.place(domino, 9, 5));  // over the right edge
  EXPECT_EQ(board.score(), 8);
  board.nextLevel();
  EXPECT_EQ(board.level(), 2);
  EXPECT_EQ(board.at(1, 1), Square::Free);
  EXPECT_EQ(board.at(3, 1), Square::Blocked);
  EXPECT_EQ(board.placements(domino), 2);  // left to right, and right to left in the half turn
  const Figure three = Figure::fromRows({"X..", "X..", "X.."});
  EXPECT_EQ(board.placements(three), 0);
  ASSERT_TRUE(board.place(domino, 1, 1));
  EXPECT_EQ(board.score(), 8 + 5 + 2 * (1 + 2));
  board.nextLevel();
  EXPECT_EQ(board.at(3, 1), Square::Blocked);  // blocked stays blocked
  EXPECT_EQ(board.at(1, 1), Square::Free);
}

class FigureWindow : public testing::Test {
 protected:
  void click(int column, int row, ui::MouseButton button = ui::MouseButton::Left) {
    driver.mouse("Brett", window.cellMiddle(column, row), {.button = button});
  }

  support::UserFolder scores;  // the score list is written into a folder of the test's own
  ui::Driver driver;
  Tffigur& window = driver.open<Tffigur>();
};

TEST_F(FigureWindow, PlacesTurnsAndEndsWhenANewLevelCannotBegin) {
  window.setFigure(Figure::fromRows({"XX.", "...", "..."}));
  EXPECT_EQ(driver.text("Züge"), "mögliche Züge: 288");
  click(9, 1);  // over the edge: nothing
  EXPECT_EQ(window.board().score(), 0);
  click(1, 1, ui::MouseButton::Right);
  EXPECT_EQ(window.figure(), Figure::fromRows({"...", "X..", "X.."}));
  click(1, 1);
  EXPECT_EQ(window.board().at(1, 1), Square::Filled);
  EXPECT_EQ(window.board().at(1, 2), Square::Filled);
  EXPECT_EQ(window.board().score(), 8);
  driver.click("neues Spiel");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_EQ(window.board().at(1, 1), Square::Free);
  // One cell placed: in the next level only that cell is free, so no new figure fits and the game ends.
  window.setFigure(Figure::fromRows({"...", ".X.", "..."}));
  click(5, 5);
  EXPECT_EQ(window.board().score(), 6);
  driver.click("nächstes Level");
  EXPECT_EQ(driver.title(), "Bestenliste: Figuren setzen");
  driver.close();
  EXPECT_EQ(window.board().score(), 0);
  EXPECT_EQ(window.board().at(1, 1), Square::Blocked);  // the board stays until a new game
  EXPECT_EQ(driver.text("Stufe 2"), "Stufe 2");
  EXPECT_EQ(driver.text("Züge"), "mögliche Züge: 0");
}

}  // namespace
}  // namespace puzzles
