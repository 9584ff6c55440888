#include "puzzles/gridpuzzles/region_kinds.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "puzzles/gridpuzzles/grid_window.h"
#include "support/grid_rows.h"

namespace puzzles {
namespace {

bool everyCellAllowed(const FillPuzzle& puzzle, const Grid& grid) {
  for (int c = 1; c <= puzzle.columns; ++c) {
    for (int r = 1; r <= puzzle.rows; ++r) {
      if (!puzzle.allowed(grid, c, r)) return false;
    }
  }
  return true;
}

TEST(Fillomino, RegionsMustHaveTheSizeOfTheirNumberAndEqualSizesMustNotTouch) {
  const FillPuzzle rules = fillominoPuzzle({.n = 3});
  EXPECT_FALSE(everyCellAllowed(rules, gridOfRows({"122", "333", "144"})));  // the region of 4 has two cells
  EXPECT_TRUE(everyCellAllowed(rules, gridOfRows({"122", "333", "122"})));
  EXPECT_FALSE(everyCellAllowed(rules, gridOfRows({"112", "332", "321"})));  // two 1s side by side make a region of 2
}

TEST(RegionTasks, EveryListedTaskHasOneSolutionWhichIsTheStoredOne) {
  const TaskList fillo(base::textlisteladen("fillo"));
  for (const int n : {5, 7}) {
    ASSERT_GE(fillo.count(n), 2);
    for (int number = 1; number <= fillo.count(n); ++number) {
      const FillominoGame game = readFillomino(fillo.task(n, number), n);
      const FillCount count = countFillings(fillominoPuzzle(game));
      EXPECT_TRUE(count.unique()) << "Fillomino " << n << "-" << number;
      EXPECT_EQ(count.solution, game.solution);
    }
  }
}

TEST(RegionTasks, ASolutionThatBreaksTheRulesIsRefused) {
  EXPECT_THROW(
      readFillomino({"00000", "00000", "00000", "00000", "00000", "11111", "11111", "11111", "11111", "11111"}, 5),
      platform::Error);
}

TEST(FillominoWindow, TwoRadioButtonsChooseTheSizeAndStartAGame) {
  ui::Driver driver;
  Tfvier2& window = driver.open<Tfvier2>();
  driver.set("Rätsel", "Fillomino");
  EXPECT_EQ(window.kind().gameName(), "Fillomino 5");
  driver.set("Feldgröße", "7 x 7");
  EXPECT_EQ(window.kind().gameName(), "Fillomino 7");
  EXPECT_EQ(window.kind().columns(), 7);
  driver.set("Rätsel", "Hakyuu");  // the spin edit is back for the other kinds
  driver.set("Größe", 7);
  EXPECT_EQ(window.kind().gameName(), "Hakyuu 7");
}

}  // namespace
}  // namespace puzzles
