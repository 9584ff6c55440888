#include <gmock/gmock.h>

#include <vector>

#include "platform/ui/driver.h"
#include "puzzles/tetrads/tetrad_board.h"
#include "puzzles/tetrads/tetrad_window.h"

namespace puzzles {
namespace {

TEST(Tetrads, PiecesShowTheirNumberInBaseTwo) {
  // Bits from the upper left: ones, twos, fours, eights.
  const struct {
    int value;
    TetradColours colours;
  } cases[] = {{0, {false, false, false, false}},
               {15, {true, true, true, true}},
               {5, {true, false, true, false}},  // 1 + 4: upper left and lower left
               {10, {false, true, false, true}},
               {12, {false, false, true, true}}};
  for (const auto& c : cases) EXPECT_EQ(readTetrad(drawTetrad(c.value)), c.colours) << c.value;
  const ui::Bitmap piece = drawTetrad(15);
  EXPECT_EQ(piece.width(), 96);
  EXPECT_EQ(piece.pixel(0, 0).rgb(), ui::kBlack.rgb());  // every quadrant is outlined
}

TEST(Tetrads, CountsZeroOneOrTwoMismatchesPerSharedEdge) {
  const auto colours = [](int value) { return readTetrad(drawTetrad(value)); };
  const struct {
    int left, right, horizontal;  // side by side
    int vertical;                 // `left` above `right`
  } cases[] = {{0, 0, 0, 0}, {0, 15, 2, 2}, {2, 1, 0, 1}, {2, 0, 1, 0}, {4, 1, 1, 0}, {12, 3, 2, 0}};
  for (const auto& c : cases) {
    TetradBoard row, column;
    row.place(2, 3, 1, colours(c.left));
    row.place(3, 3, 2, colours(c.right));
    column.place(4, 1, 1, colours(c.left));
    column.place(4, 2, 2, colours(c.right));
    EXPECT_EQ(row.mismatches(), c.horizontal) << c.left << " " << c.right;
    EXPECT_EQ(column.mismatches(), c.vertical) << c.left << " " << c.right;
  }
  TetradBoard board;
  board.place(1, 1, 1, colours(0));
  board.place(3, 1, 2, colours(15));  // not a neighbour
  EXPECT_EQ(board.mismatches(), 0);
  board.place(2, 1, 3, colours(0));
  EXPECT_EQ(board.mismatches(), 2);
  board.remove(3, 1);
  EXPECT_EQ(board.mismatches(), 0);
  EXPECT_FALSE(board.full());
}

TEST(Tetrads, SnapsDropsIntoFieldsOfTheTarget) {
  const struct {
    int x, y, left, top, column, row;
  } cases[] = {
      {530, 82, 536, 80, 1, 1},              // over the left bar: still the first column
      {536 + 95, 88 + 190, 631, 270, 2, 3},  // rows count from 8 pixels below their top
      {908, 467, 821, 365, 4, 4},            // the last pixel of the last field
      {700, 470, 631, 460, 2, 5},            // over the lower bar: snapped, but no field
      {700, 79, 40, 50, 0, 0},               // above the target: where it was let go
      {909, 200, 40, 50, 0, 0},
  };
  for (const auto& c : cases) {
    const TetradLanding landed = tetradLanding(c.x, c.y, 40, 50);
    EXPECT_EQ(landed.left, c.left) << c.x << "," << c.y;
    EXPECT_EQ(landed.top, c.top) << c.x << "," << c.y;
    EXPECT_EQ(landed.column, c.column) << c.x << "," << c.y;
    EXPECT_EQ(landed.row, c.row) << c.x << "," << c.y;
  }
}

/// Fills the 16 fields in reading order with distinct pieces; returns the piece numbers 1 … 16 of a solution.
bool solve(TetradBoard& board, std::vector<bool>& used, int field, std::vector<int>& solution) {
  if (field == 16) return true;
  const int column = field % 4 + 1, row = field / 4 + 1;
  for (int k = 1; k <= kTetradCount; ++k) {
    if (used[static_cast<std::size_t>(k)]) continue;
    board.place(column, row, k, readTetrad(drawTetrad(k - 1)));
    if (board.mismatches() == 0) {
      used[static_cast<std::size_t>(k)] = true;
      solution.push_back(k);
      if (solve(board, used, field + 1, solution)) return true;
      solution.pop_back();
      used[static_cast<std::size_t>(k)] = false;
    }
    board.remove(column, row);
  }
  return false;
}

class TetradWindow : public testing::Test {
 protected:
  ui::Point pieceMiddle(int number) const {
    const ui::Point place = window.pieces()[static_cast<std::size_t>(number - 1)].place;
    return window.toScreen({place.x + 48, place.y + 48});
  }
  ui::Point fieldMiddle(int column, int row) const {
    return window.toScreen({536 + 95 * (column - 1) + 47, 80 + 95 * (row - 1) + 47});
  }
  void put(int number, int column, int row) { driver.drag("Spielfeld", pieceMiddle(number), fieldMiddle(column, row)); }

  ui::Driver driver;
  Tfdualpuzzle& window = driver.open<Tfdualpuzzle>();
};

TEST_F(TetradWindow, StartsWithEveryPieceInTheStockInOrder) {
  EXPECT_EQ(driver.text("Fehler"), "0 Fehler");
  EXPECT_EQ(window.pieces()[0].place, (ui::Point{78, 72}));
  EXPECT_EQ(window.pieces()[6].place, (ui::Point{278, 172}));  // piece 7: row 1, column 2
  EXPECT_EQ(window.pieces()[15].place, (ui::Point{378, 372}));
}

TEST_F(TetradWindow, SnapsPiecesAndCountsMismatches) {
  put(1, 1, 1);   // all white
  put(16, 2, 1);  // all yellow beside it
  EXPECT_EQ(window.target().pieceAt(2, 1), 16);
  EXPECT_EQ(window.pieces()[15].place, (ui::Point{631, 80}));
  EXPECT_EQ(driver.text("Fehler"), "2 Fehler");
  put(2, 2, 1);  // onto a taken field: stays where it was let go, outside the target
  EXPECT_EQ(window.target().pieceAt(2, 1), 16);
  EXPECT_FALSE(window.pieces()[1].field.has_value());
  EXPECT_EQ(driver.text("Fehler"), "2 Fehler");
  driver.drag("Spielfeld", pieceMiddle(2), window.toScreen({60, 500}));    // it lay on top; out of the way
  driver.drag("Spielfeld", pieceMiddle(16), window.toScreen({480, 500}));  // taken out of the target again
  EXPECT_EQ(window.target().pieceAt(2, 1), 0);
  EXPECT_EQ(driver.text("Fehler"), "0 Fehler");
  driver.mouse("Spielfeld", pieceMiddle(1), {.button = ui::MouseButton::Right});
  EXPECT_EQ(window.target().pieceAt(1, 1), 1);  // only the left button picks a piece up
  driver.click("Neues Spiel");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_EQ(window.target().pieceAt(1, 1), 0);
  EXPECT_EQ(window.pieces()[0].place, (ui::Point{78, 72}));
}

TEST_F(TetradWindow, CongratulatesOnlyOnAFullSquareWithoutMismatch) {
  TetradBoard board;
  std::vector<bool> used(17, false);
  std::vector<int> solution;
  ASSERT_TRUE(solve(board, used, 0, solution));
  // Fill in reverse, and swap the first two pieces: the square is full but wrong.
  for (int field = 15; field >= 2; --field) {
    put(solution[static_cast<std::size_t>(field)], field % 4 + 1, field / 4 + 1);
  }
  put(solution[1], 1, 1);
  put(solution[0], 2, 1);
  EXPECT_TRUE(window.target().full());
  EXPECT_NE(driver.text("Fehler"), "0 Fehler");
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
  driver.drag("Spielfeld", pieceMiddle(solution[1]), window.toScreen({60, 500}));
  driver.drag("Spielfeld", pieceMiddle(solution[0]), fieldMiddle(1, 1));
  driver.drag("Spielfeld", pieceMiddle(solution[1]), fieldMiddle(2, 1));
  EXPECT_EQ(driver.message(), "Gratulation! Das Puzzle wurde gelöst!");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Fehler"), "0 Fehler");
}

}  // namespace
}  // namespace puzzles
