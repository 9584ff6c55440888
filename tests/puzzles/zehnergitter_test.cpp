#include "puzzles/gridpuzzles/zehnergitter.h"

#include <gmock/gmock.h>

#include <numeric>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "puzzles/gridpuzzles/grid_window.h"
#include "support/override.h"

namespace puzzles {
namespace {

/// Row r holds the digits 0..9 shifted by 2(r - 1): a cell's neighbours in the row above are one less, equal and
/// one more than its own digit less two, so no digit touches itself.
std::vector<std::string> shiftedRows(int shift) {
  std::vector<std::string> rows;
  for (int r = 0; r < ZehnerGame::kRows; ++r) {
    std::string row;
    for (int c = 0; c < ZehnerGame::kColumns; ++c) row += static_cast<char>('0' + (c + shift * r) % 10);
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> taskLines(const std::vector<std::string>& puzzle, const std::vector<std::string>& solution) {
  std::vector<std::string> lines = puzzle;
  lines.insert(lines.end(), solution.begin(), solution.end());
  return lines;
}

TEST(Zehnergitter, RowsHoldEveryDigitOnceAndEqualDigitsNeverTouch) {
  const std::vector<std::string> open(5, "..........");
  const ZehnerGame game = readZehner(taskLines(open, shiftedRows(2)));
  EXPECT_TRUE(zehnerHolds(game, game.solution));
  // Column 1 holds 0, 2, 4, 6, 8.
  EXPECT_EQ(game.sums[1], 20);
  Grid board = game.solution;
  std::swap(board.at(1, 1), board.at(2, 1));  // the row still holds every digit, but the sums differ
  EXPECT_FALSE(zehnerHolds(game, board));
  // Shifted by one, each digit stands diagonally below itself.
  EXPECT_THROW(readZehner(taskLines(open, shiftedRows(1))), platform::Error);
  // Shifted by five, every second row is the same, which the rules allow.
  const ZehnerGame repeating = readZehner(taskLines(open, shiftedRows(5)));
  EXPECT_TRUE(zehnerHolds(repeating, repeating.solution));
  std::vector<std::string> givens = open;
  givens[0][0] = '7';
  EXPECT_THROW(readZehner(taskLines(givens, shiftedRows(2))), platform::Error);  // a given against the solution
  EXPECT_THROW(readZehner({"0123456789"}), platform::Error);
}

TEST(Zehnergitter, ReversingTheColumnsCarriesTheSumsAlong) {
  std::vector<std::string> givens(5, "..........");
  givens[2] = "4.........";
  ZehnerGame game = readZehner(taskLines(givens, shiftedRows(2)));
  const auto sums = game.sums;
  reverseZehnerColumns(game);
  for (int c = 1; c <= 10; ++c)
    EXPECT_EQ(game.sums[static_cast<std::size_t>(c)], sums[static_cast<std::size_t>(11 - c)]);
  EXPECT_EQ(game.givens.at(10, 3), 4);
  EXPECT_TRUE(zehnerHolds(game, game.solution));
  reverseZehnerRows(game);
  EXPECT_EQ(game.givens.at(10, 3), 4);
  EXPECT_TRUE(zehnerHolds(game, game.solution));
}

TEST(Zehnergitter, EveryListedTaskHasOneSolutionWhichIsTheStoredOne) {
  const TaskList tasks(base::textlisteladen("zgitter"));
  ASSERT_GE(tasks.count(), 2);
  for (int number = 1; number <= tasks.count(); ++number) {
    const ZehnerGame game = readZehner(tasks.task(number));
    // Each row holds 0 + 1 + ... + 9 = 45.
    EXPECT_EQ(std::accumulate(game.sums.begin(), game.sums.end(), 0), 5 * 45) << number;
    const FillCount count = countFillings(zehnerPuzzle(game));
    ASSERT_TRUE(count.unique()) << number;
    EXPECT_EQ(count.solution, game.solution) << number;
  }
}

TEST(ZehnergitterWindow, AGivenStaysAnOpenCellCyclesAndTheSolvedBoardIsCongratulatedOnce) {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  Tfvier2& window = driver.open<Tfvier2>();
  driver.set("Rätsel", "Zehnergitter");
  GridKind& kind = window.kind();
  EXPECT_EQ(kind.gameName(), "Zehnergitter");
  const std::vector<base::Cell> open = kind.wrongCells();
  ASSERT_GE(open.size(), 2u);
  ASSERT_LT(open.size(), 50u);
  // A given cell is never among the open ones and takes no click.
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 5; ++r) {
      if (std::ranges::find(open, base::Cell{c, r}) == open.end()) {
        EXPECT_FALSE(kind.click(c, r, ui::MouseButton::Left));
      }
    }
  }
  driver.click("Hilfe geben");
  EXPECT_EQ(driver.text("Zeit"), "00:00:50");
  while (kind.wrongCells().size() > 1) driver.click("Hilfe geben");
  const base::Cell last = kind.wrongCells().front();
  const ui::Vec2 middle = window.board().cellBox({last.column - 1, last.row - 1}).center();
  const ui::Point at{static_cast<int>(middle.x), static_cast<int>(middle.y)};
  driver.takeMessageLog();
  // Down with the right button: from empty to 9, 8, ..., 0.
  for (int click = 0; click < 10 && driver.message().empty(); ++click)
    driver.mouse("Gitter", at, {.button = ui::MouseButton::Right});
  EXPECT_EQ(driver.message(), "Gratulation! Aufgabe wurde erfolgreich gelöst!");
  driver.key("Enter");
  driver.close();
  for (int click = 0; click < 11; ++click) driver.mouse("Gitter", at);
  EXPECT_EQ(driver.message(), "");
  EXPECT_TRUE(kind.wrongCells().size() == 0u);  // eleven steps bring the digit round again
}

}  // namespace
}  // namespace puzzles
