#include "puzzles/gridpuzzles/nurikabe.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/error.h"

namespace puzzles {
namespace {

constexpr int kBlue = NurikabeGame::kBlue;

/// A board from rows: a digit for a numbered cell, "s" blue, "w" white.
Grid boardOf(const std::vector<std::string>& rows) {
  Grid grid;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const char mark = rows[r][c];
      grid.at(static_cast<int>(c) + 1, static_cast<int>(r) + 1) = mark == 's' ? kBlue : mark == 'w' ? 0 : mark - '0';
    }
  }
  return grid;
}

Grid numbersOf(const Grid& board, int n) {
  Grid numbers;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) numbers.at(c, r) = board.at(c, r) == kBlue ? 0 : board.at(c, r);
  }
  return numbers;
}

/// Every colouring of the open cells, tried against the rules.
int bruteCount(const Grid& numbers, int n) {
  std::vector<base::Cell> open;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (!numbers.at(c, r)) open.push_back({c, r});
    }
  }
  int count = 0;
  for (int mask = 0; mask < 1 << open.size(); ++mask) {
    Grid board = numbers;
    for (std::size_t k = 0; k < open.size(); ++k) {
      if (mask >> k & 1) board.at(open[k].column, open[k].row) = kBlue;
    }
    count += nurikabeHolds(board, n);
  }
  return count;
}

TEST(Nurikabe, IslandsNeedOneNumberOfTheirSizeAndTheBlueCellsOneRegionWithoutSquares) {
  EXPECT_TRUE(nurikabeHolds(boardOf({"2ws", "sss", "sw2"}), 3));
  EXPECT_FALSE(nurikabeHolds(boardOf({"2ss", "sss", "sw2"}), 3));  // an island of one cell with a 2
  EXPECT_FALSE(nurikabeHolds(boardOf({"2ws", "sws", "ss2"}), 3));  // an island of three cells with a 2
  EXPECT_FALSE(nurikabeHolds(boardOf({"1s1", "sss", "sss"}), 3));  // blue squares of 2 x 2
  EXPECT_FALSE(nurikabeHolds(boardOf({"2ws", "w2s", "sss"}), 3));  // two numbers in one island
  EXPECT_FALSE(nurikabeHolds(boardOf({"s1s", "1s1", "s1s"}), 3));  // the blue corners lie apart
  EXPECT_FALSE(nurikabeHolds(boardOf({"sss", "sws", "sss"}), 3));  // a white cell without a number
}

TEST(Nurikabe, TheSolverCountsAsTryingEveryColouringDoes) {
  // Two 2s in opposite corners of 3 x 3: each island may turn two ways, and two of the four pairs keep the blue
  // cells together.
  EXPECT_EQ(countNurikabe(boardOf({"2ss", "sss", "ss2"}), 3, 5).count, 2);
  EXPECT_EQ(countNurikabe(boardOf({"1ss", "sss", "ss1"}), 3, 5).count, 0);  // the blue cells would form squares
  platform::Random random(4);
  for (int round = 0; round < 6; ++round) {
    const NurikabeGame game = generateNurikabe(4, random);
    Grid numbers = numbersOf(game.solution, 4);
    ASSERT_EQ(countNurikabe(numbers, 4, 100).count, 1);
    EXPECT_EQ(bruteCount(numbers, 4), 1);
    // Without its first number the task may have several solutions, or none.
    for (int k = 0; k < 16; ++k) {
      if (numbers.at(k % 4 + 1, k / 4 + 1)) {
        numbers.at(k % 4 + 1, k / 4 + 1) = 0;
        break;
      }
    }
    EXPECT_EQ(countNurikabe(numbers, 4, 100).count, bruteCount(numbers, 4)) << round;
  }
}

TEST(Nurikabe, EveryListedTaskHasOneSolutionWhichIsTheStoredOne) {
  const TaskList tasks(base::textlisteladen("nuri"));
  for (int n = 6; n <= 10; ++n) {
    ASSERT_GE(tasks.count(n), 2);
    for (int number = 1; number <= tasks.count(n); ++number) {
      const NurikabeGame game = readNurikabe(tasks.task(n, number), n);
      const SolutionCount count = countNurikabe(numbersOf(game.solution, n), n);
      EXPECT_EQ(count.count, 1) << n << "-" << number;
      EXPECT_FALSE(count.stopped);
      EXPECT_EQ(count.solution, game.solution);
    }
  }
}

TEST(Nurikabe, GeneratedTasksHaveOneSolutionFromEverySeed) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    platform::Random random(seed);
    const NurikabeGame game = generateNurikabe(10, random);
    EXPECT_TRUE(nurikabeHolds(game.solution, 10));
    EXPECT_EQ(countNurikabe(numbersOf(game.solution, 10), 10).count, 1);
    EXPECT_EQ(readNurikabe(nurikabeLines(game), 10).solution, game.solution);
  }
}

TEST(Nurikabe, ListLinesRunDownTheColumnsAndDamagedTasksAreRefused) {
  // Line i is column i: the 2 of the first line stands in column 1, row 1.
  const NurikabeGame game = readNurikabe({"2ss", "wsw", "ss2"}, 3);
  EXPECT_EQ(game.solution, boardOf({"2ws", "sss", "sw2"}));
  EXPECT_THROW(readNurikabe({"2ss", "sss", "ss2"}, 3), platform::Error);
  EXPECT_THROW(readNurikabe({"2ss", "wss"}, 3), platform::Error);
}

TEST(NurikabeKind, ClicksTurnOpenCellsBlueAndBackAndLeaveNumbersAlone) {
  const std::unique_ptr<GridKind> kind = makeNurikabeKind();
  const TaskList tasks(base::textlisteladen("nuri"));
  platform::Random random(3);
  ASSERT_TRUE(kind->newGame(6, tasks, random, {}));
  EXPECT_EQ(kind->gameName(), "Nurikabe 6");
  const std::size_t wrong = kind->wrongCells().size();
  ASSERT_GT(wrong, 0u);
  const base::Cell cell = kind->wrongCells().front();  // a blue cell of the solution, still white
  EXPECT_TRUE(kind->click(cell.column, cell.row, ui::MouseButton::Left));
  EXPECT_EQ(kind->wrongCells().size(), wrong - 1);
  EXPECT_TRUE(kind->click(cell.column, cell.row, ui::MouseButton::Right));
  EXPECT_EQ(kind->wrongCells().size(), wrong);
  // A click on a numbered cell changes nothing; any other click is undone by a second one.
  int numbered = 0;
  for (int c = 1; c <= 6; ++c) {
    for (int r = 1; r <= 6; ++r) {
      if (kind->click(c, r, ui::MouseButton::Left))
        kind->click(c, r, ui::MouseButton::Left);
      else
        ++numbered;
      EXPECT_EQ(kind->wrongCells().size(), wrong);
    }
  }
  EXPECT_GT(numbered, 0);
  for (const base::Cell& open : kind->wrongCells()) kind->reveal(open.column, open.row);
  EXPECT_TRUE(kind->solved());
}

}  // namespace
}  // namespace puzzles
