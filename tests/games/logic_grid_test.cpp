#include "games/logicgrid/logic_grid.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "games/logicgrid/logic_puzzle.h"
#include "games/logicgrid/logic_window.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

TEST(LogicGrid, AClickCyclesBlankPlusMinus) {
  LogicGrid grid;
  for (const LogicGrid::Sign sign : {LogicGrid::Plus, LogicGrid::Minus, LogicGrid::Blank}) {
    grid.cycle(3, 1);
    EXPECT_EQ(grid.at(3, 1), sign);
  }
}

TEST(LogicGrid, APlusExcludesItsRowAndColumnAndIsCopiedIntoTheOtherBlocks) {
  // Subject 2 (row 1) belongs to item 4 of group I (column 3).
  LogicGrid grid;
  grid.set(3, 1, LogicGrid::Plus);
  grid.set(7, 1, LogicGrid::Minus);  // subject 2 is not item 3 of group II
  EXPECT_EQ(grid.conclude(), 2);     // one pass that changes, one that finds nothing more
  for (int k = 0; k < 5; ++k) {
    if (k != 3) {
      EXPECT_EQ(grid.at(k, 1), LogicGrid::Minus) << k;
    }
    if (k != 1) {
      EXPECT_EQ(grid.at(3, k), LogicGrid::Minus) << k;
    }
  }
  // Row 2 of block A x C goes to column 4 of block C x B, which lies in rows 10-14: item 3 of group II is row 12.
  EXPECT_EQ(grid.at(3, 12), LogicGrid::Minus);
}

TEST(LogicGrid, FourMinusesInARowOfABlockGiveThePlus) {
  LogicGrid grid;
  for (const int x : {0, 1, 3, 4}) grid.set(x, 2, LogicGrid::Minus);
  grid.conclude();
  EXPECT_EQ(grid.at(2, 2), LogicGrid::Plus);
  EXPECT_EQ(grid.at(2, 0), LogicGrid::Minus);  // and the plus excludes its column
  LogicGrid unchanged;
  EXPECT_EQ(unchanged.conclude(), 1);  // a pass that changes nothing still counts
}

TEST(LogicPuzzles, EveryListedPuzzleHasExactlyOneMatchingThatItsSolutionShows) {
  const std::vector<std::string> list = base::textlisteladen("alogik");
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front(), "14");
  for (int number = 1; number <= 14; ++number) {
    platform::Random random(static_cast<std::uint64_t>(2700 + number));
    const MadeLogicPuzzle made = makeLogicPuzzle(random);
    const auto read = readLogicPuzzle(list, number);
    ASSERT_TRUE(read) << number;
    EXPECT_EQ(logicPuzzleLines(*read, number), logicPuzzleLines(made.puzzle, number)) << number;
    EXPECT_EQ(countLogicMatchings(made.clues), 1) << number;
    for (const LogicClue& clue : made.clues) EXPECT_TRUE(satisfies(made.matching, clue)) << number;
    // Every clue is needed.
    for (std::size_t k = 0; k < made.clues.size(); ++k) {
      std::vector<LogicClue> fewer = made.clues;
      fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(k));
      EXPECT_GT(countLogicMatchings(fewer), 1) << number << " " << k;
    }
  }
  EXPECT_FALSE(readLogicPuzzle(list, 15));
}

TEST(LogicPuzzles, WithoutCluesAllOrdersOfTheThreeGroupsRemain) {
  EXPECT_EQ(countLogicMatchings({}, 2'000'000), 120 * 120 * 120);
  for (const std::uint64_t seed : {1, 2, 3, 4, 5}) {
    platform::Random random(seed);
    EXPECT_EQ(countLogicMatchings(makeLogicPuzzle(random).clues), 1);
  }
}

class LogicWindow : public testing::Test {
 protected:
  void press(int x, int y) {
    const ui::Box box = window.cellBox(x, y);
    driver.mouse("Gitter", {static_cast<int>(box.center().x), static_cast<int>(box.center().y)});
  }

  ui::Driver driver;
  Tlogiktrainer& window = driver.open<Tlogiktrainer>();
};

TEST_F(LogicWindow, TheAssistantFillsTheTableAndCostsThirtySecondsAPass) {
  const auto puzzle = readLogicPuzzle(base::textlisteladen("alogik"), 1);
  ASSERT_TRUE(puzzle);
  EXPECT_EQ(driver.text("Edit1"), puzzle->term(0, 0));
  press(3, 1);  // subject 2 with item 4 of group I
  EXPECT_EQ(window.grid().at(3, 1), LogicGrid::Plus);
  driver.click("Assistent");
  EXPECT_EQ(driver.text("Edit7"), puzzle->term(1, 3));
  EXPECT_EQ(driver.text("Strafuhr"), "01:30");  // 30 s on loading, two passes now
  driver.click("Assistent");
  EXPECT_EQ(driver.text("Strafuhr"), "02:00");
  driver.click("Alles löschen");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_EQ(window.grid(), LogicGrid());
  EXPECT_EQ(driver.text("Strafuhr"), "00:00");
  EXPECT_EQ(driver.text("Edit7"), puzzle->term(1, 3));  // the table stays
}

TEST_F(LogicWindow, TheAssistantAsksBeforeItWritesOverATextTypedIntoTheTable) {
  const auto puzzle = readLogicPuzzle(base::textlisteladen("alogik"), 1);
  ASSERT_TRUE(puzzle);
  press(3, 1);  // subject 2 with item 4 of group I
  const LogicGrid signed_ = window.grid();
  driver.set("Edit7", puzzle->term(1, 0));  // the user's answer, another item
  driver.set("Edit5", "100");               // a slip in the column of the subjects
  driver.click("Assistent");
  ASSERT_EQ(driver.messages().size(), 1u);
  driver.click("Nein");  // leaves all as it was, the penalty too
  EXPECT_EQ(driver.text("Edit7"), puzzle->term(1, 0));
  EXPECT_EQ(driver.text("Edit5"), "100");
  EXPECT_EQ(window.grid(), signed_);
  EXPECT_EQ(driver.text("Strafuhr"), "00:00");
  driver.click("Assistent");
  driver.click("Ja");
  EXPECT_EQ(driver.text("Edit7"), puzzle->term(1, 3));
  EXPECT_EQ(driver.text("Edit5"), puzzle->term(0, 4));
  EXPECT_EQ(driver.text("Strafuhr"), "01:30");
  // What the assistant wrote itself, and an edit that it leaves alone, ask nothing.
  driver.set("Edit12", puzzle->term(2, 2));
  driver.set("Edit2", "");  // an emptied field is filled in again without a question
  driver.click("Assistent");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(driver.text("Edit2"), puzzle->term(0, 1));
  // The table typed is lost with a new puzzle only on "Ja".
  driver.click("Alles löschen");
  driver.click("Ja");
  driver.set("Edit8", "Otto");
  driver.set("Rätsel Nr.", "2");
  driver.click("Nein");
  EXPECT_EQ(driver.text("Edit8"), "Otto");
  EXPECT_EQ(driver.text("Rätsel Nr."), "1");
}

TEST_F(LogicWindow, TheClockShowsTenSecondStepsAndANewPuzzleStopsIt) {
  press(0, 0);
  driver.tick(65);
  EXPECT_EQ(driver.text("Uhr"), "01:00");
  driver.set("Rätsel Nr.", "2");
  driver.click("Ja");  // the puzzle played goes only on "Ja"
  EXPECT_EQ(driver.text("Uhr"), "00:00");
  EXPECT_EQ(window.grid(), LogicGrid());
}

}  // namespace
}  // namespace games
