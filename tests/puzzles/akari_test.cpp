#include "puzzles/gridpuzzles/akari.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/error.h"
#include "platform/ui/driver.h"
#include "puzzles/gridpuzzles/grid_window.h"

namespace puzzles {
namespace {

/// A layout from rows: "x" white, "s" black, a digit a black cell with that number.
Grid layoutOf(const std::vector<std::string>& rows) {
  Grid grid;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const char mark = rows[r][c];
      grid.at(static_cast<int>(c) + 1, static_cast<int>(r) + 1) = mark == 'x'   ? AkariGame::kWhite
                                                                  : mark == 's' ? AkariGame::kBlack
                                                                                : mark - '0' + 1;
    }
  }
  return grid;
}

Grid lampsAt(const std::vector<base::Cell>& cells) {
  Grid lamps;
  for (const base::Cell& cell : cells) lamps.at(cell.column, cell.row) = 1;
  return lamps;
}

/// Every set of lamps on the white cells, tried against the rules.
int bruteCount(const Grid& layout, int n) {
  std::vector<base::Cell> white;
  for (int c = 1; c <= n; ++c) {
    for (int r = 1; r <= n; ++r) {
      if (akariWhite(layout.at(c, r))) white.push_back({c, r});
    }
  }
  int count = 0;
  for (int mask = 0; mask < 1 << white.size(); ++mask) {
    Grid lamps;
    for (std::size_t k = 0; k < white.size(); ++k) lamps.at(white[k].column, white[k].row) = mask >> k & 1;
    count += akariHolds(layout, n, lamps);
  }
  return count;
}

TEST(Akari, LampsLightUpToBlackCellsAndNumbersCountTheirNeighbours) {
  const Grid four = layoutOf({"xxx", "x4x", "xxx"});
  const Grid cross = lampsAt({{2, 1}, {1, 2}, {3, 2}, {2, 3}});
  EXPECT_TRUE(akariHolds(four, 3, cross));
  // The black 4 keeps the lamps left and right of it from lighting each other.
  EXPECT_FALSE(akariHolds(four, 3, lampsAt({{2, 1}, {1, 2}, {3, 2}})));
  // Two lamps in one row of 2 x 2 light everything and each other: counted as solved, yet against the rules.
  const Grid open = layoutOf({"xx", "xx"});
  EXPECT_TRUE(akariLitAndCounted(open, 2, lampsAt({{1, 1}, {2, 1}})));
  EXPECT_FALSE(akariHolds(open, 2, lampsAt({{1, 1}, {2, 1}})));
  EXPECT_FALSE(akariLitAndCounted(open, 2, lampsAt({{1, 1}})));  // the opposite corner stays dark
  const Grid lit = akariLit(layoutOf({"xsx", "xxx", "xxx"}), 3, lampsAt({{1, 1}}));
  EXPECT_EQ(lit.at(1, 3), 1);
  EXPECT_EQ(lit.at(3, 1), 0);  // behind the black cell
}

TEST(Akari, TheSolverCountsAsTryingEveryPlacementDoes) {
  EXPECT_EQ(countAkari(layoutOf({"xx", "xx"}), 2, 5).count, 2);           // the two diagonals
  EXPECT_EQ(countAkari(layoutOf({"xxx", "x0x", "xxx"}), 3, 5).count, 2);  // two opposite corners
  const SolutionCount cross = countAkari(layoutOf({"xxx", "x4x", "xxx"}), 3, 5);
  ASSERT_EQ(cross.count, 1);
  EXPECT_EQ(cross.solution, lampsAt({{2, 1}, {1, 2}, {3, 2}, {2, 3}}));
  platform::Random random(6);
  for (int round = 0; round < 6; ++round) {
    AkariGame game = generateAkari(4, random);
    Grid layout = game.layout;
    for (int c = 1; c <= 4; ++c) {
      for (int r = 1; r <= 4; ++r) {
        if (layout.at(c, r) == AkariGame::kLamp) layout.at(c, r) = AkariGame::kWhite;
        if (round % 2 && layout.at(c, r) != AkariGame::kWhite) layout.at(c, r) = AkariGame::kBlack;
      }
    }
    EXPECT_EQ(countAkari(layout, 4, 1000).count, bruteCount(layout, 4)) << round;
  }
}

TEST(Akari, EveryListedTaskHasOneSolutionWhichIsTheStoredOne) {
  const TaskList tasks(base::textlisteladen("akari"));
  for (int n = 6; n <= 14; n += 2) {
    ASSERT_GE(tasks.count(n), 2);
    for (int number = 1; number <= tasks.count(n); ++number) {
      const AkariGame game = readAkari(tasks.task(n, number), n);
      const SolutionCount count = countAkari(game.layout, n);
      EXPECT_EQ(count.count, 1) << n << "-" << number;
      EXPECT_FALSE(count.stopped);
      for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) EXPECT_EQ(count.solution.at(c, r) == 1, game.layout.at(c, r) == AkariGame::kLamp);
      }
    }
  }
}

TEST(Akari, GeneratedTasksHaveOneSolutionFromEverySeed) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    platform::Random random(seed);
    const AkariGame game = generateAkari(14, random);
    EXPECT_EQ(countAkari(game.layout, 14).count, 1);
    EXPECT_EQ(readAkari(akariLines(game), 14).layout, game.layout);
  }
}

TEST(Akari, ListLinesRunDownTheColumnsAndDamagedTasksAreRefused) {
  // Line i is column i: "o" a lamp of the solution, "x" white, "s" black, a digit a numbered black cell.
  const AkariGame game = readAkari({"xox", "o4o", "xox"}, 3);
  EXPECT_EQ(game.layout.at(2, 2), 5);
  EXPECT_EQ(game.layout.at(2, 1), AkariGame::kLamp);
  EXPECT_EQ(game.layout.at(1, 1), AkariGame::kWhite);
  EXPECT_THROW(readAkari({"xxx", "o4o", "xox"}, 3), platform::Error);  // the 4 has three lamps
  EXPECT_THROW(readAkari({"xox", "o4o"}, 3), platform::Error);
}

TEST(AkariKind, LampsGoOnlyOnDarkWhiteCellsAndHelpCanSolve) {
  const std::unique_ptr<GridKind> kind = makeAkariKind();
  const TaskList tasks(base::textlisteladen("akari"));
  platform::Random random(2);
  ASSERT_TRUE(kind->newGame(6, tasks, random, {}));
  EXPECT_EQ(kind->gameName(), "Akari 6");
  // The first lamp of the solution: placed, it lights its row, and a lamp in its row is refused.
  const base::Cell lamp = kind->wrongCells().front();
  ASSERT_TRUE(kind->click(lamp.column, lamp.row, ui::MouseButton::Left));
  const std::size_t wrong = kind->wrongCells().size();
  EXPECT_FALSE(kind->click(lamp.column < 6 ? lamp.column + 1 : lamp.column - 1, lamp.row, ui::MouseButton::Left));
  EXPECT_EQ(kind->wrongCells().size(), wrong);
  EXPECT_TRUE(kind->click(lamp.column, lamp.row, ui::MouseButton::Right));  // any button takes it away
  EXPECT_EQ(kind->wrongCells().size(), wrong + 1);
  EXPECT_FALSE(kind->solved());
  for (const base::Cell& cell : kind->wrongCells()) kind->reveal(cell.column, cell.row);
  EXPECT_TRUE(kind->solved());
}

TEST(AkariWindow, TheLitCellsStartShownAndEachTimeTheyAreShownAgainCostTwoMinutes) {
  ui::Driver driver;
  driver.open<Tfvier2>();
  driver.set("Rätsel", "Akari");
  EXPECT_EQ(driver.text("beleuchtete Zellen"), "1");
  driver.click("beleuchtete Zellen");
  EXPECT_EQ(driver.text("Zeit"), "00:00:00");
  driver.click("beleuchtete Zellen");
  EXPECT_EQ(driver.text("Zeit"), "00:02:00");
  driver.click("Hilfe geben");
  EXPECT_EQ(driver.text("Zeit"), "00:02:45");
}

}  // namespace
}  // namespace puzzles
