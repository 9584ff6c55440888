#include "puzzles/gridpuzzles/kakuro.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "puzzles/gridpuzzles/grid_window.h"
#include "support/override.h"

namespace puzzles {
namespace {

Grid digitsOf(const std::vector<std::string>& rows) {
  Grid grid;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      if (rows[r][c] >= '1' && rows[r][c] <= '9')
        grid.at(static_cast<int>(c) + 1, static_cast<int>(r) + 1) = rows[r][c] - '0';
    }
  }
  return grid;
}

/// A game whose sums come from the digits of the white cells; "x" is a black cell.
KakuroGame gameOf(const std::vector<std::string>& rows) {
  KakuroGame game = readKakuroLayout(rows);
  game.solution = digitsOf(rows);
  setKakuroClues(game);
  return game;
}

TEST(Kakuro, ALayoutThatLeavesACellWithoutSumOrHasALongRunIsRefused) {
  const std::vector<std::vector<std::string>> damaged = {
      {},
      {"xxx", "..x", "x.."},                          // a white cell on the left edge starts no run
      {"x..", "x..", "x.."},                          // nor on the top edge
      {"xxx", "x..", "x."},                           // rows of different length
      {"xxxxxxxxxxx", "x..........", "x.........."},  // ten cells in a run
      {"xxx", "xxx"},
  };
  for (const auto& rows : damaged) EXPECT_THROW(readKakuroLayout(rows), platform::Error) << rows.size();
  const KakuroGame game = readKakuroLayout({"xxxx", "x..x", "x..x", "xxxx"});
  EXPECT_EQ(game.columns, 4);
  EXPECT_EQ(game.rows, 4);
  EXPECT_EQ(kakuroRuns(game).size(), 4u);
}

TEST(Kakuro, ABlackCellGivesTheSumOfTheRunToItsRightAndOfTheRunBelow) {
  const KakuroGame game = gameOf({"xxxx", "x12x", "x3xx", "xxxx"});
  // The top left cell starts nothing; (2,1) and (3,1) only a run below; (1,2) and (1,3) only one to the right.
  EXPECT_EQ(game.across.at(1, 1) + game.down.at(1, 1), 0);
  EXPECT_EQ(game.down.at(2, 1), 4);
  EXPECT_EQ(game.across.at(2, 1), 0);
  EXPECT_EQ(game.down.at(3, 1), 2);
  EXPECT_EQ(game.across.at(1, 2), 3);
  EXPECT_EQ(game.down.at(1, 2), 0);
  EXPECT_EQ(game.across.at(1, 3), 3);
}

TEST(Kakuro, TheSolverFindsEveryFillingAndTheCheckAcceptsEachOfThem) {
  // Across 3 and 4, down 4 and 3: only 1 2 / 3 1 (3 = 1 + 2 and 4 = 1 + 3 in two different digits).
  const KakuroGame one = gameOf({"xxx", "x12", "x31"});
  const KakuroCount single = countKakuro(one);
  ASSERT_TRUE(single.unique());
  EXPECT_EQ(single.solutions.front(), one.solution);
  // All four sums 3: 1 2 / 2 1 and 2 1 / 1 2, and the check takes either.
  const KakuroGame two = gameOf({"xxx", "x12", "x21"});
  const KakuroCount both = countKakuro(two);
  ASSERT_EQ(both.count, 2);
  for (const Grid& filling : both.solutions) EXPECT_TRUE(kakuroHolds(two, filling));
  EXPECT_NE(both.solutions[0], both.solutions[1]);
  EXPECT_FALSE(kakuroHolds(two, digitsOf({"xxx", "x11", "x22"})));  // a repeated digit with the right sums below
  EXPECT_FALSE(kakuroHolds(two, digitsOf({"xxx", "x12", "x2."})));  // an empty cell
  // 45 in nine cells uses every digit once; a 5 above a 5 repeats a digit in its column.
  EXPECT_GT(countKakuro(gameOf({"xxxxxxxxxx", "x123456789", "x234567891"})).count, 0);
  EXPECT_FALSE(
      kakuroHolds(gameOf({"xxxxxxxxxx", "x123456789", "x987654321"}), digitsOf({"", "x123456789", "x987654321"})));
}

TEST(Kakuro, EveryListedLayoutTakesDigitsWithOneSolutionInEveryGame) {
  const TaskList tasks(base::textlisteladen("kakuro"));
  ASSERT_GE(tasks.count(), 30);
  platform::Random random(52);
  for (int number = 1; number <= tasks.count(); ++number) {
    const KakuroGame layout = readKakuroLayout(tasks.task(number));
    for (const KakuroRun& run : kakuroRuns(layout)) ASSERT_GE(run.cells.size(), 2u) << number;
    for (int game = 0; game < 3; ++game) {
      KakuroGame filled = layout;
      ASSERT_TRUE(makeKakuro(filled, random));
      EXPECT_TRUE(kakuroHolds(filled, filled.solution)) << number;
      const KakuroCount count = countKakuro(filled);
      ASSERT_TRUE(count.unique()) << number;
      EXPECT_EQ(count.solutions.front(), filled.solution);
    }
  }
}

ui::Point middleOf(const Tfvier2& window, int column, int row) {
  const ui::Vec2 middle = window.board().cellBox({column - 1, row - 1}).center();
  return {static_cast<int>(middle.x), static_cast<int>(middle.y)};
}

TEST(KakuroWindow, HelpCostsFifteenSecondsAndTheLastDigitIsClickedIn) {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  Tfvier2& window = driver.open<Tfvier2>();
  driver.set("Rätsel", "Kakuro");
  EXPECT_THAT(window.kind().gameName(), testing::StartsWith("Kakuro Nr. "));
  driver.click("Hilfe geben");
  EXPECT_EQ(driver.text("Zeit"), "00:00:15");
  while (window.kind().wrongCells().size() > 1) driver.click("Hilfe geben");
  const base::Cell last = window.kind().wrongCells().front();
  driver.takeMessageLog();
  // Up with the left button, from the empty cell through the digits.
  for (int click = 0; click < 9 && driver.message().empty(); ++click)
    driver.mouse("Gitter", middleOf(window, last.column, last.row));
  EXPECT_EQ(driver.message(), "Gratulation! Aufgabe wurde erfolgreich gelöst!");
  driver.key("Enter");
  EXPECT_THAT(driver.title(), testing::HasSubstr("Bestenliste"));
  driver.close();
  driver.mouse("Gitter", middleOf(window, last.column, last.row), {.button = ui::MouseButton::Right});
  driver.mouse("Gitter", middleOf(window, last.column, last.row));
  EXPECT_EQ(driver.message(), "");
  // A black cell takes no digit.
  EXPECT_FALSE(window.kind().click(1, 1, ui::MouseButton::Left));
}

}  // namespace
}  // namespace puzzles
