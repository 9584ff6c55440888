#include "games/vexed/vexed.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "base/globals.h"
#include "base/resources.h"
#include "games/vexed/vexed_window.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace games {
namespace {

/// A board whose given rows are the lowest ones.
Vexed bottom(std::vector<std::string> rows) {
  rows.insert(rows.begin(), Vexed::kRows - rows.size(), "");
  return Vexed(rows);
}

std::string rowText(const Vexed& board, int row) {
  return board.text().substr(static_cast<std::size_t>((row - 1) * Vexed::kColumns), Vexed::kColumns);
}

TEST(Vexed, RunsInTheRowAndColumnOfTheLandedBlockVanish) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;  // the three lowest rows
    VexedMove move;
    std::vector<std::string> after;
  };
  const Case cases[] = {
      {"next to its colour after a fall",
       {" a        ", "x  a      ", "xxxxxxxxxx"},
       {{2, 6}, false},
       {"          ", "x         ", "xxxxxxxxxx"}},
      {"pushed next to its colour",
       {"          ", " a a      ", "xxxxxxxxxx"},
       {{4, 7}, true},
       {"          ", "          ", "xxxxxxxxxx"}},
      // Lands on an a with another beside it: all three go; the a on top of that one falls and stays alone.
      {"an L through the landed block, a bend elsewhere stays",
       {"  a a     ", "    a     ", "xxxaxxxxxx"},
       {{3, 6}, false},
       {"          ", "    a     ", "xxx xxxxxx"}},
      {"a diagonal neighbour stays",
       {"  a a     ", "    x     ", "xxxxxxxxxx"},
       {{3, 6}, false},
       {"    a     ", "   ax     ", "xxxxxxxxxx"}},
      {"a blocked move lets the block stay",
       {"  ab      ", "xxxxxxxxxx", "xxxxxxxxxx"},
       {{3, 6}, false},
       {"  ab      ", "xxxxxxxxxx", "xxxxxxxxxx"}},
  };
  for (const Case& test : cases) {
    Vexed board = bottom(test.rows);
    EXPECT_TRUE(board.play(test.move)) << test.what;
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(rowText(board, 6 + k), test.after[static_cast<std::size_t>(k)]) << test.what << ", row " << 6 + k;
    }
  }
  Vexed board = bottom({"  a       ", "xxxxxxxxxx"});
  EXPECT_FALSE(board.play({{4, 7}, true}));  // no block there
}

TEST(Vexed, AFallingBlockMeetsItsColourInMidFall) {
  // A hanging block, as the settling finds one after its support has gone, passes an a on its way down.
  Vexed board = bottom({"  a       ", "   a      ", "   x      ", "          ", "xxxxxxxxxx"});
  board.settle();
  EXPECT_TRUE(board.solved());
  Vexed other = bottom({"  a       ", "   b      ", "   x      ", "          ", "xxxxxxxxxx"});
  other.settle();
  EXPECT_EQ(rowText(other, 7), "  a       ");
}

TEST(Vexed, MovesReadAndWriteInThreeCharacters) {
  const std::vector<VexedMove> moves{{{10, 8}, true}, {{1, 1}, false}};
  EXPECT_EQ(writeVexedMoves(moves), "A8l11r");
  const auto back = readVexedMoves("A8l11r");
  ASSERT_TRUE(back);
  EXPECT_EQ((*back)[0].cell, (VexedCell{10, 8}));
  EXPECT_TRUE((*back)[0].left);
  EXPECT_FALSE((*back)[1].left);
  for (const char* bad : {"A9l", "B1l", "11", "01r"}) EXPECT_FALSE(readVexedMoves(bad)) << bad;
}

TEST(Vexed, TheSolverFindsTheShortestOrNone) {
  // The two blocks can only meet in column 5, one in the pit of row 8 and the other landing on it: the left one
  // needs four moves to either place, the right one two to reach column 6 and one more into column 5.
  const Vexed pit = bottom({"a      a  ", "xx    xxxx", "xxxx xxxxx"});
  const auto moves = solveVexed(pit);
  ASSERT_TRUE(moves);
  EXPECT_TRUE(vexedMovesSolve(pit, *moves));
  EXPECT_EQ(moves->size(), 7U);
  EXPECT_FALSE(solveVexed(bottom({"a b       ", "xxxxxxxxxx"})));  // single colours
  EXPECT_FALSE(solveVexed(bottom({"a x a     ", "xxxxxxxxxx"})));  // a wall between
}

TEST(Vexed, EveryShippedLevelIsSolvedByItsStoredSolution) {
  const platform::Lines list = base::textlisteladen("vexed");
  const int count = vexedLevelCount(list);
  EXPECT_GE(count, 20);
  std::size_t previous = 0;
  for (int number = 1; number <= count; ++number) {
    const VexedLevel level = readVexedLevel(list, number);
    const auto stored = readVexedMoves(level.solution);
    ASSERT_TRUE(stored) << number;
    EXPECT_FALSE(level.board.solved()) << number;
    EXPECT_TRUE(vexedMovesSolve(level.board, *stored)) << number;
    const auto shortest = solveVexed(level.board);
    ASSERT_TRUE(shortest) << number;
    EXPECT_EQ(shortest->size(), stored->size()) << number;
    EXPECT_GE(stored->size(), previous) << number;
    previous = stored->size();
  }
}

struct VexedWindow : ::testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  Tvexed& window = driver.open<Tvexed>();

  ui::Point middleOf(VexedCell cell) const {
    const int side = window.cellSide();
    return {window.fieldLeft() + side * (cell.column - 1) + side / 2,
            window.fieldTop() + side * (cell.row - 1) + side / 2};
  }

  void solveByDragging() {
    const auto moves = readVexedMoves(readVexedLevel(base::textlisteladen("vexed"), window.level()).solution);
    for (const VexedMove& move : *moves) {
      const VexedCell to{move.cell.column + (move.left ? -1 : 1), move.cell.row};
      driver.drag("Spielfeld", middleOf(move.cell), middleOf(to));
    }
  }

  /// The text of the open message box, which is then closed.
  std::string answer() {
    const std::string text = driver.message();
    if (!text.empty()) driver.click("OK");
    return text;
  }
};

TEST_F(VexedWindow, DraggingSolvesALevelForPointsAndTheTenthGivesALife) {
  EXPECT_EQ(driver.text("Aktuelle Stufe"), "Spielstufe 1");
  EXPECT_TRUE(driver.has("Demonstration"));
  solveByDragging();
  EXPECT_EQ(answer(), "Gratulation! Du hast das Puzzle gelöst!");
  EXPECT_EQ(window.level(), 2);
  const int points = window.score();
  EXPECT_GT(points, 1);
  driver.set("Spielstufe", "10");
  driver.click("Spielstufe wählen");
  solveByDragging();
  EXPECT_EQ(answer(), "Gratulation! Du hast das Puzzle gelöst!");
  EXPECT_EQ(window.fifths(), Tvexed::kFifthsAtStart + 5);
  driver.set("Spielstufe", std::to_string(window.levelCount()));
  driver.click("Spielstufe wählen");
  solveByDragging();
  EXPECT_EQ(answer(), "Gratulation! Du hast das Puzzle gelöst!");
  EXPECT_EQ(window.level(), 1);
  driver.click("Bestenliste");
  EXPECT_EQ(driver.title(), "Bestenliste: Vexed-Puzzle");
  driver.close();
  EXPECT_EQ(window.score(), 0);  // it has been entered
}

// A level beyond the last is the first, and the field says so.
TEST_F(VexedWindow, ALevelBeyondTheLastIsTheFirst) {
  const std::string beyond = std::to_string(window.levelCount() + 1);
  driver.set("Spielstufe", beyond);
  driver.click("Spielstufe wählen");
  EXPECT_EQ(window.level(), 1);
  EXPECT_EQ(driver.info("Spielstufe").control->hint(), "Verwendet wird 1 statt „" + beyond + "“.");
}

TEST_F(VexedWindow, RestartsCostAFifthAndTheLastEndsTheGame) {
  for (int k = 0; k < 5; ++k) driver.click("Zurücksetzen");
  EXPECT_EQ(window.fifths(), Tvexed::kFifthsAtStart - 5);
  for (int k = 0; k < Tvexed::kFifthsAtStart - 6; ++k) driver.key("Enter");
  EXPECT_EQ(window.fifths(), 1);
  driver.set("Spielstufe", "4");
  driver.click("Spielstufe wählen");
  driver.click("Zurücksetzen");  // the last fifth: the game starts again
  EXPECT_EQ(window.fifths(), Tvexed::kFifthsAtStart);
  EXPECT_EQ(window.level(), 1);
  // Below 1 and beyond the last level both start at the first, which the field then shows.
  for (const auto& [typed, level] : {std::pair{"0", 1}, std::pair{"3", 3}, std::pair{"99999", 1}}) {
    driver.set("Spielstufe", typed);
    driver.click("Spielstufe wählen");
    EXPECT_EQ(window.level(), level) << typed;
    EXPECT_EQ(driver.text("Spielstufe"), std::to_string(level));
  }
  driver.set("Spielstufe", "abc");
  driver.click("Spielstufe wählen");
  EXPECT_EQ(driver.message(), "„abc“ ist für Spielstufe keine ganze Zahl.");
  driver.click("OK");
  EXPECT_EQ(window.level(), 1);
}

TEST_F(VexedWindow, TheDemonstrationCostsALifeAndGivesNoPoints) {
  driver.click("Demonstration");
  EXPECT_EQ(window.fifths(), Tvexed::kFifthsAtStart - 5);
  EXPECT_EQ(driver.text("Demonstration"), "Stopp");
  EXPECT_FALSE(driver.info("Zurücksetzen").enabled);
  driver.mouse("Spielfeld", middleOf({1, 1}));  // ignored while it runs
  for (int k = 0; k < 50 && driver.message().empty(); ++k) driver.tick();
  EXPECT_EQ(answer(), "Das Puzzle ist gelöst!");
  EXPECT_EQ(window.score(), 0);
  EXPECT_EQ(window.level(), 1);
  EXPECT_FALSE(window.board().solved());  // loaded again
  EXPECT_EQ(driver.text("Demonstration"), "Demonstration");
  EXPECT_TRUE(driver.info("Zurücksetzen").enabled);
}

TEST_F(VexedWindow, AGapUnderTheDraggedBlockTakesItAtOnce) {
  for (int level = 1; level <= window.levelCount(); ++level) {
    driver.set("Spielstufe", std::to_string(level));
    driver.click("Spielstufe wählen");
    const Vexed& board = window.board();
    for (int row = 1; row < Vexed::kRows; ++row) {
      for (int column = 1; column < Vexed::kColumns; ++column) {
        const VexedCell from{column, row}, beside{column + 1, row}, below{column + 1, row + 1};
        if (!Vexed::isBlock(board.at(from)) || board.at(beside) != Vexed::kEmpty || board.at(below) != Vexed::kEmpty) {
          continue;
        }
        const char colour = board.at(from);
        driver.mouseDown("Spielfeld", middleOf(from));
        driver.mouseMove("Spielfeld", middleOf(beside));  // the button is still held
        EXPECT_NE(board.at(beside), colour);
        EXPECT_NE(board.at(from), colour);
        driver.mouseUp("Spielfeld", middleOf(beside));
        return;
      }
    }
  }
  FAIL() << "no level has a block beside a gap";
}

}  // namespace
}  // namespace games
