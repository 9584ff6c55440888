#include "puzzles/gridpuzzles/hakyuu.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "base/resources.h"
#include "platform/error.h"
#include "support/grid_rows.h"

namespace puzzles {
namespace {

/// A square of n cells a side cut into n regions: its rows, or its columns.
HakyuuGame stripes(int n, bool rows) {
  HakyuuGame game{.n = n};
  for (int a = 1; a <= n; ++a) {
    for (int b = 1; b < n; ++b) (rows ? game.walls.below.at(a, b) : game.walls.right.at(b, a)) = 1;
  }
  return game;
}

TEST(Hakyuu, RegionsHoldOneToTheirSizeAndEqualNumbersKeepTheirDistance) {
  const HakyuuGame rows = stripes(4, true);
  EXPECT_TRUE(hakyuuHolds(rows, gridOfRows({"1234", "2143", "3412", "4321"})));
  EXPECT_FALSE(hakyuuHolds(rows, gridOfRows({"1234", "1234", "2143", "3412"})));  // 1 over 1
  EXPECT_FALSE(hakyuuHolds(rows, gridOfRows({"1235", "2143", "3412", "4321"})));  // 5 in a region of four
  EXPECT_FALSE(hakyuuHolds(rows, gridOfRows({"1224", "2143", "3412", "4321"})));  // 2 twice in a region
  // Two 2s in a column with one cell between them are too near.
  const HakyuuGame three = stripes(3, true);
  EXPECT_FALSE(hakyuuHolds(three, gridOfRows({"213", "132", "231"})));
}

TEST(Hakyuu, TheSolverCountsTheFillings) {
  // Two columns of two cells: each row must hold 1 and 2, so there are two fillings, and one given leaves one.
  HakyuuGame columns = stripes(2, false);
  EXPECT_EQ(countHakyuu(columns, 5).count, 2);
  columns.givens.at(1, 1) = 1;
  const SolutionCount one = countHakyuu(columns, 5);
  ASSERT_EQ(one.count, 1);
  EXPECT_EQ(one.solution, gridOfRows({"12", "21"}));
  // Single cells must all hold 1, and 1s side by side are too near.
  HakyuuGame singles{.n = 3};
  for (int c = 1; c <= 3; ++c) {
    for (int r = 1; r <= 3; ++r) singles.walls.right.at(c, r) = singles.walls.below.at(c, r) = 1;
  }
  EXPECT_EQ(countHakyuu(singles).count, 0);
}

/// Plain backtracking in reading order, checking each number against the cells before it.
int bruteCount(const HakyuuGame& game, int limit) {
  const int n = game.n;
  const Grid regions = hakyuuRegions(game);
  std::vector<int> sizes(static_cast<std::size_t>(n * n) + 1, 0);
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) ++sizes[static_cast<std::size_t>(regions.at(c, r))];
  }
  Grid board;
  int count = 0;
  const std::function<void(int)> place = [&](int k) {
    if (count >= limit) return;
    if (k == n * n) {
      ++count;
      return;
    }
    const int c = k % n + 1, r = k / n + 1;
    for (int v = 1; v <= sizes[static_cast<std::size_t>(regions.at(c, r))]; ++v) {
      if (game.givens.at(c, r) && game.givens.at(c, r) != v) continue;
      bool fits = true;
      for (int j = 0; j < k && fits; ++j) {
        const int c2 = j % n + 1, r2 = j / n + 1;
        if (board.at(c2, r2) != v) continue;
        fits = regions.at(c2, r2) != regions.at(c, r) && !(c2 == c && r - r2 <= v) && !(r2 == r && c - c2 <= v);
      }
      if (!fits) continue;
      board.at(c, r) = v;
      place(k + 1);
      board.at(c, r) = 0;
    }
  };
  place(0);
  return count;
}

TEST(Hakyuu, TheSolverCountsAsPlainBacktrackingDoes) {
  platform::Random random(9);
  int total = 0;
  for (int round = 0; round < 6; ++round) {
    HakyuuGame game = generateHakyuu(6, random);
    // Fewer givens, so that there are several solutions to count.
    int removed = 0;
    for (int c = 1; c <= 6 && removed < 2 + round % 3; ++c) {
      for (int r = 1; r <= 6 && removed < 2 + round % 3; ++r) {
        if (game.givens.at(c, r)) game.givens.at(c, r) = 0, ++removed;
      }
    }
    const int count = bruteCount(game, 200);
    EXPECT_EQ(countHakyuu(game, 200).count, count) << round;
    total += count;
  }
  EXPECT_GT(total, 12);  // the rounds had several solutions to tell apart
}

TEST(Hakyuu, EveryListedTaskHasOneSolutionWhichIsTheStoredOne) {
  const TaskList tasks(base::textlisteladen("hakyuu"));
  for (const int n : {6, 7}) {
    ASSERT_GE(tasks.count(n), 2);
    for (int number = 1; number <= tasks.count(n); ++number) {
      const HakyuuGame game = readHakyuu(tasks.task(n, number), n);
      const SolutionCount count = countHakyuu(game);
      EXPECT_EQ(count.count, 1) << n << "-" << number;
      // Plain backtracking agrees, where it is quick enough.
      if (n == 6 || number <= 2) {
        EXPECT_EQ(bruteCount(game, 2), 1) << n << "-" << number;
      }
      EXPECT_FALSE(count.stopped);
      EXPECT_EQ(count.solution, game.solution);
    }
  }
}

TEST(Hakyuu, GeneratedTasksHaveOneSolutionFromEverySeed) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    platform::Random random(seed);
    const HakyuuGame game = generateHakyuu(7, random);
    EXPECT_TRUE(hakyuuHolds(game, game.solution));
    const SolutionCount count = countHakyuu(game);
    EXPECT_EQ(count.count, 1);
    EXPECT_EQ(count.solution, game.solution);
    EXPECT_EQ(readHakyuu(hakyuuLines(game), 7).givens, game.givens);
  }
}

TEST(Hakyuu, DamagedTasksAreRefused) {
  platform::Random random(5);
  std::vector<std::string> lines = hakyuuLines(generateHakyuu(6, random));
  std::vector<std::string> wrongSolution = lines;
  wrongSolution[12] = "111111";
  EXPECT_THROW(readHakyuu(wrongSolution, 6), platform::Error);
  std::vector<std::string> letters = lines;
  letters[13][2] = 'x';
  EXPECT_THROW(readHakyuu(letters, 6), platform::Error);
  lines.resize(10);
  EXPECT_THROW(readHakyuu(lines, 6), platform::Error);
}

}  // namespace
}  // namespace puzzles

namespace puzzles {
namespace {

TEST(HakyuuKind, OpenCellsCycleUpToTheLargestNumberAndGivensStay) {
  for (const int n : {6, 7}) {
    const std::unique_ptr<GridKind> kind = makeHakyuuKind();
    const TaskList tasks(base::textlisteladen("hakyuu"));
    platform::Random random(static_cast<std::uint64_t>(n));
    ASSERT_TRUE(kind->newGame(n, tasks, random, {}));
    EXPECT_EQ(kind->gameName(), "Hakyuu " + std::to_string(n));
    const std::vector<base::Cell> open = kind->wrongCells();
    ASSERT_LT(open.size(), static_cast<std::size_t>(n * n));
    // A cell that is not open holds a given, which a click leaves alone.
    base::Cell given{};
    for (int c = 1; c <= n && !given.column; ++c) {
      for (int r = 1; r <= n && !given.column; ++r) {
        if (std::ranges::find(open, base::Cell{c, r}) == open.end()) given = {c, r};
      }
    }
    EXPECT_FALSE(kind->click(given.column, given.row, ui::MouseButton::Left));
    // n - 1 clicks run once around 0, 1, ..., n - 2; the right button goes back from 0 to n - 2.
    const base::Cell cell = open.front();
    for (int click = 0; click < n - 1; ++click) EXPECT_TRUE(kind->click(cell.column, cell.row, ui::MouseButton::Left));
    EXPECT_EQ(kind->wrongCells().size(), open.size());
    kind->click(cell.column, cell.row, ui::MouseButton::Right);
    kind->reveal(cell.column, cell.row);
    for (const base::Cell& wrong : kind->wrongCells()) kind->reveal(wrong.column, wrong.row);
    EXPECT_TRUE(kind->solved());
  }
}

}  // namespace
}  // namespace puzzles
