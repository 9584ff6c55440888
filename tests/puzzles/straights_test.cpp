#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <utility>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/driver.h"
#include "puzzles/straights/ball_puzzles.h"
#include "puzzles/straights/equation_grid.h"
#include "puzzles/straights/latin_sums.h"
#include "puzzles/straights/square_tasks.h"
#include "puzzles/straights/str8ts.h"
#include "puzzles/straights/straights_window.h"
#include "support/user_folder.h"

namespace puzzles {
namespace {

TEST(Str8ts, EveryListedTaskKeepsTheRulesAndHasOneSolution) {
  const std::vector<std::string> lines = base::textlisteladen("str8ts");
  ASSERT_GT(str8tsCount(lines), 46);
  for (int k = 1; k <= str8tsCount(lines); ++k) {
    std::string error;
    const auto task = readStr8tsTask(lines, k, error);
    ASSERT_TRUE(task) << error;
    EXPECT_TRUE(followsStr8tsRules(*task)) << k;
    EXPECT_EQ(countStr8tsSolutions(*task), 1) << k;
  }
}

TEST(Str8ts, GeneratedTasksHaveOneSolution) {
  for (const std::uint64_t seed : {1u, 7u, 99u}) {
    platform::Random random(seed);
    const Str8tsTask task = makeStr8tsTask(random);
    EXPECT_TRUE(followsStr8tsRules(task)) << seed;
    EXPECT_EQ(countStr8tsSolutions(task), 1) << seed;
  }
}

TEST(Str8ts, ChecksStreetsAndReadsTheListFormat) {
  // One street across a whole row must hold 1 to 9; a black cell with a clue splits it.
  std::vector<std::string> lines{"1", "[1"};
  for (int r = 0; r < 9; ++r) {
    std::string row;
    for (int c = 0; c < 9; ++c) row += char('1' + (c + r) % 9);
    lines.push_back(row);
  }
  for (int r = 0; r < 9; ++r) lines.push_back("#########");
  std::string error;
  auto task = readStr8tsTask(lines, 1, error);
  ASSERT_TRUE(task) << error;
  EXPECT_TRUE(followsStr8tsRules(*task));
  task->solution[0][0] = 3;  // a digit twice in row 0
  EXPECT_FALSE(followsStr8tsRules(*task));
  lines[10] = "12345678x";
  EXPECT_FALSE(readStr8tsTask(lines, 1, error));
  EXPECT_FALSE(readStr8tsTask(lines, 2, error));
  EXPECT_EQ(error, "Die Str8ts-Liste enthält keine Aufgabe 2.");

  CellGrid grid;
  lines[10] = "123456789";
  loadStr8ts(*readStr8tsTask(lines, 1, error), grid);
  zehnerkomplement(grid);
  EXPECT_EQ(grid.loesung[1][1], 9);
  EXPECT_EQ(grid.loesung[9][1], 1);
}

/// Whether a filled square holds 1 to n once in every row, column and diagonal.
bool isDiagonalLatin(const SquareTask& task) {
  const int n = task.n;
  for (int i = 0; i < n; ++i) {
    std::set<int> row, column;
    for (int j = 0; j < n; ++j) row.insert(task.digits[j][i]), column.insert(task.digits[i][j]);
    if (static_cast<int>(row.size()) != n || static_cast<int>(column.size()) != n) return false;
  }
  std::set<int> down, up;
  for (int i = 0; i < n; ++i) down.insert(task.digits[i][i]), up.insert(task.digits[i][n - 1 - i]);
  return static_cast<int>(down.size()) == n && static_cast<int>(up.size()) == n;
}

TEST(Sudoku2D, EveryListedTaskIsADiagonalLatinSquareWithOneSolution) {
  const std::vector<std::string> lines = base::textlisteladen("sudo2");
  for (int n = 5; n <= 9; ++n) {
    ASSERT_GT(sectionCount(lines, n), 1) << n;
    for (int k = 1; k <= sectionCount(lines, n); ++k) {
      std::string error;
      const auto task_lines = sectionTask(lines, n, k, 2 * n);
      ASSERT_TRUE(task_lines) << n << " " << k;
      const auto task = readSudoku2D(*task_lines, n, error);
      ASSERT_TRUE(task) << error;
      EXPECT_TRUE(isDiagonalLatin(*task)) << n << " " << k;
      EXPECT_EQ(countSudoku2DSolutions(*task), 1) << n << " " << k;
    }
  }
  for (const std::uint64_t seed : {3u, 4u}) {
    platform::Random random(seed);
    const SquareTask task = makeSudoku2D(7, random);
    EXPECT_TRUE(isDiagonalLatin(task));
    EXPECT_EQ(countSudoku2DSolutions(task), 1);
  }
}

class StraightsWindow : public testing::Test {
 protected:
  // Before the driver, so that the score list that closes with it still writes into this folder.
  support::UserFolder scores;
  ui::Driver driver;
  Tfstraights& window = driver.open<Tfstraights>();
};

TEST_F(StraightsWindow, NeverDrawsTask46NorTheSameTaskTwice) {
  for (int round = 0; round < 40; ++round) {
    const int before = window.taskNumber();
    driver.click("Neues Spiel");
    EXPECT_NE(window.taskNumber(), before);
    EXPECT_NE(window.taskNumber(), 46);
    EXPECT_EQ(driver.text("Aufgabe"), "Aufgabennummer " + std::to_string(window.taskNumber()));
  }
}

TEST_F(StraightsWindow, FillingCostsTenMinutesAndAShownSolutionScoresNothing) {
  driver.click("Feld ausfüllen");
  EXPECT_EQ(driver.text("Uhr"), "00:10:00");
  driver.click("Lösung zeigen");
  EXPECT_TRUE(window.grid().solved());
  EXPECT_EQ(driver.message(), "");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(StraightsWindow, EnteringTheLastValuesSolvesAndScores) {
  // "Hilfe geben" and "Feld ausfüllen" until one value is missing, then it is typed.
  CellGrid grid = window.grid();
  bool triedATypo = false;
  for (int c = 1; c <= 9; ++c) {
    for (int r = 1; r <= 9; ++r) {
      if (!grid.playable(c, r)) continue;
      const ui::Box box = window.cellBox(c, r);
      driver.mouse("Spielfeld", {static_cast<int>(box.center().x), static_cast<int>(box.center().y)});
      if (!std::exchange(triedATypo, true)) {
        // "10" is no 1: it stays in the edit with a message, and the cell keeps what it had.
        const CellGrid before = window.grid();
        driver.set("Eingabe", std::to_string(grid.loesung[c][r]) + "0");
        driver.key("Enter");
        EXPECT_THAT(driver.message(), testing::HasSubstr("erlaubt sind die Ziffern 1 bis 9"));
        driver.key("Enter");
        EXPECT_EQ(window.grid().eintrag[c][r], before.eintrag[c][r]);
        EXPECT_EQ(window.grid().kandidaten[c][r], before.kandidaten[c][r]);
      }
      driver.set("Eingabe", std::to_string(grid.loesung[c][r]));
      driver.key("Enter");
      if (!driver.message().empty()) break;
    }
  }
  EXPECT_EQ(driver.message(), "Gratulation! Aufgabe wurde erfolgreich gelöst!");
  driver.key("Enter");
  EXPECT_EQ(driver.title(), "Bestenliste: Str8ts");
}

}  // namespace
}  // namespace puzzles

namespace puzzles {
namespace {

TEST_F(StraightsWindow, Sudoku2DStartsAtSizeEightAndASizeChangeStartsATask) {
  driver.click("Sudoku 2D");
  EXPECT_EQ(window.kind(), Tfstraights::Kind::Sudoku2D);
  EXPECT_EQ(window.grid().n, 8);
  driver.set("Spielfeldgröße", 5);
  EXPECT_EQ(window.grid().n, 5);
  driver.click("Str8ts");
  driver.click("Sudoku 2D");
  EXPECT_EQ(window.grid().n, 8);
  // A hint costs a minute, and seven more for every value it gives away.
  driver.click("Hilfe geben");
  const std::string clock = driver.text("Uhr");
  EXPECT_EQ((std::stoi(clock.substr(3, 2)) - 1) % 7, 0) << clock;
  driver.click("Lösung zeigen");
  EXPECT_TRUE(window.grid().solved());
}

}  // namespace
}  // namespace puzzles

namespace puzzles {
namespace {

LatinSumsTask latinSumsOf(const std::vector<std::string>& rows) {
  std::string error;
  const auto task = readLatinSums(rows, static_cast<int>(rows.size()), error);
  EXPECT_TRUE(task) << error;
  return task.value_or(LatinSumsTask{});
}

/// Counts the fillings by trying every permutation of 1 to m in every row.
int countByEnumeration(const LatinSumsTask& task) {
  const int n = task.n, m = task.m();
  const LatinSumsTask::Cells sums = task.sums();
  LatinSumsTask trial = task;
  std::vector<int> digits(static_cast<std::size_t>(m));
  std::iota(digits.begin(), digits.end(), 1);
  int count = 0;
  const std::function<void(int)> row = [&](int r) {
    if (r == n) {
      count += isLatinSumsFilling(trial) && trial.sums() == sums;
      return;
    }
    std::vector<int> p = digits;
    do {
      for (int c = 0, i = 0; c < n; ++c)
        if (!task.sumCell(c, r)) trial.digits[c][r] = p[static_cast<std::size_t>(i++)];
      row(r + 1);
    } while (std::next_permutation(p.begin(), p.end()));
  };
  row(0);
  return count;
}

TEST(LatinSums, SumsAddTheFreeNeighboursInsideTheGrid) {
  // Sum cells on the diagonal: the corner (0, 0) sees 1 + 3, the cell (1, 1) six digits but not its two sum cells.
  const LatinSumsTask task = latinSumsOf({"0123", "3012", "2301", "1230"});
  const LatinSumsTask::Cells sums = task.sums();
  EXPECT_EQ(sums[0][0], 1 + 3);
  EXPECT_EQ(sums[1][1], 1 + 2 + 3 + 1 + 2 + 3);
  EXPECT_EQ(sums[3][3], 1 + 3);
  EXPECT_EQ(sums[1][0], 0);  // a free cell
  EXPECT_EQ(task.m(), 3);
  std::string error;
  EXPECT_FALSE(readLatinSums({"0123", "3012", "2301", "1231"}, 4, error));  // 1 twice in the last row
  EXPECT_FALSE(readLatinSums({"0123", "3012", "2301", "123"}, 4, error));
  EXPECT_FALSE(readLatinSums({"0153", "3012", "2301", "1230"}, 4, error));
}

TEST(LatinSums, TheSolverCountsWhatEnumerationFinds) {
  // Rows, columns and digits of the cyclic square shuffled; its values up to k become sum cells. Some of these have
  // one solution, others up to eight.
  std::set<int> counts;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    platform::Random random(seed);
    const int n = seed % 2 == 0 ? 4 : 5, k = n - 2 - static_cast<int>(seed / 2 % 2);
    std::vector<int> rows(static_cast<std::size_t>(n)), columns = rows, values(static_cast<std::size_t>(n + 1));
    std::iota(rows.begin(), rows.end(), 0), std::iota(columns.begin(), columns.end(), 0);
    std::iota(values.begin(), values.end(), 0);
    random.shuffle(rows), random.shuffle(columns);
    std::shuffle(values.begin() + 1, values.end(), std::mt19937(static_cast<unsigned>(seed)));
    LatinSumsTask task{.n = n};
    for (int c = 0; c < n; ++c) {
      for (int r = 0; r < n; ++r) {
        const int value = values[static_cast<std::size_t>(
            (columns[static_cast<std::size_t>(c)] + rows[static_cast<std::size_t>(r)]) % n + 1)];
        task.digits[c][r] = std::max(0, value - k);
      }
    }
    ASSERT_TRUE(isLatinSumsFilling(task));
    const int expected = countByEnumeration(task);
    EXPECT_EQ(countLatinSumsSolutions(task, 1000), expected) << seed;
    counts.insert(expected);
  }
  EXPECT_GT(counts.size(), 2u);
}

TEST(LatinSums, EveryListedAndGeneratedTaskHasOneSolution) {
  const std::vector<std::string> lines = base::textlisteladen("lsumme");
  for (int n = 4; n <= 9; ++n) {
    ASSERT_GT(sectionCount(lines, n), 1) << n;
    for (int k = 1; k <= sectionCount(lines, n); ++k) {
      const auto task_lines = sectionTask(lines, n, k, n);
      ASSERT_TRUE(task_lines) << n << " " << k;
      const LatinSumsTask task = latinSumsOf(*task_lines);
      EXPECT_EQ(countLatinSumsSolutions(task), 1) << n << " " << k;
    }
  }
  for (const std::uint64_t seed : {11u, 12u}) {
    for (const int n : {6, 8, 9}) {
      platform::Random random(seed);
      const LatinSumsTask task = makeLatinSums(n, random);
      EXPECT_TRUE(isLatinSumsFilling(task));
      EXPECT_EQ(countLatinSumsSolutions(task), 1) << n;
      const LatinSumsTask relabelled = relabelLatinSums(task, random);
      EXPECT_EQ(countLatinSumsSolutions(relabelled), 1) << n;
    }
  }
}

TEST_F(StraightsWindow, LatinSumsShowTheSumsOfTheirDigitsAndScore) {
  driver.click("Lateinische Summen");
  EXPECT_EQ(window.kind(), Tfstraights::Kind::LatinSums);
  const CellGrid& grid = window.grid();
  ASSERT_EQ(grid.n, 8);
  // Six free cells in each row of size 8: the notes run from 1 to 6, and every sum is that of its neighbours.
  for (int c = 1; c <= 8; ++c) {
    for (int r = 1; r <= 8; ++r) {
      if (grid.feldart[c][r] == CellGrid::Open) {
        EXPECT_EQ(grid.kandidaten[c][r], "123456");
        continue;
      }
      int sum = 0;
      for (int i = c - 1; i <= c + 1; ++i)
        for (int j = r - 1; j <= r + 1; ++j)
          if (grid.feldart[i][j] == CellGrid::Open) sum += grid.loesung[i][j];
      EXPECT_EQ(grid.loesung[c][r], sum);
    }
  }
  driver.set("Spielfeldgröße", 4);
  EXPECT_EQ(window.grid().n, 4);
  driver.click("Hilfe geben");  // nothing entered yet: one minute
  EXPECT_EQ(driver.text("Uhr"), "00:01:00");
  const CellGrid task = window.grid();
  for (int c = 1; c <= 4; ++c) {
    for (int r = 1; r <= 4; ++r) {
      if (!task.playable(c, r)) continue;
      const ui::Box box = window.cellBox(c, r);
      driver.mouse("Spielfeld", {static_cast<int>(box.center().x), static_cast<int>(box.center().y)});
      driver.set("Eingabe", std::to_string(task.loesung[c][r]));
      driver.key("Enter");
    }
  }
  EXPECT_EQ(driver.message(), "Gratulation! Aufgabe wurde erfolgreich gelöst!");
  driver.key("Enter");
  EXPECT_EQ(driver.title(), "Bestenliste: Latein-Summen 4x4");
}

}  // namespace
}  // namespace puzzles

namespace puzzles {
namespace {

// 1 + 2 + 3 = 6, 4 + 5 - 6 = 3, 7 + 8 - 9 = 6 across; 1 - 4 + 7 = 4, 2 - 5 + 8 = 5, 3 + 6 - 9 = 0 down.
const std::vector<std::string> kEquations{"1+2+36", "-#-#+#", "4+5-63", "+#+#-#", "7+8-96",
                                          "4#5#0#", "123",    "456",    "789"};

EquationTask equationTaskOf(std::vector<std::string> lines) {
  std::string error;
  const auto task = readEquationTask(lines, error);
  EXPECT_TRUE(task) << error;
  return task.value_or(EquationTask{});
}

/// The task that a board shows, to check its equations again.
std::vector<std::string> linesOf(const EquationBoard& board) {
  std::vector<std::string> lines;
  for (int r = 1; r <= 6; ++r) {
    std::string line;
    for (int c = 1; c <= 6; ++c) line += board.gleichungsraster[c][r];
    lines.push_back(line);
  }
  for (int r = 1; r <= 5; r += 2) {
    std::string line;
    for (int c = 1; c <= 5; c += 2) line += board.gleichungsloesung[c][r];
    lines.push_back(line);
  }
  return lines;
}

TEST(EquationGrid, ChecksTheEquationsAndCountsTheFillings) {
  std::vector<std::string> lines = kEquations;
  EXPECT_EQ(countEquationSolutions(equationTaskOf(lines)), 1);
  lines[0] = "  +36";  // too short
  std::string error;
  EXPECT_FALSE(readEquationTask(lines, error));
  EXPECT_EQ(error, "Die Aufgabe des Gleichungsrätsels ist beschädigt.");
  for (const auto& [row, line] : {std::pair{0, "1+2+37"}, {0, "1*2+36"}, {5, "4#5#A#"}, {1, "-#-#+-"}}) {
    lines = kEquations;
    lines[static_cast<std::size_t>(row)] = line;
    EXPECT_FALSE(readEquationTask(lines, error)) << line;
  }
  lines = kEquations;
  lines[6] = "124";  // a given 3 with the digit 4
  EXPECT_FALSE(readEquationTask(lines, error));

  // The first row free: the columns fix it. With a, b, d, e free, a + b = 3 and d = a + 3, e = b + 3: two fillings.
  lines = kEquations;
  lines[0] = " + +36";
  EXPECT_EQ(countEquationSolutions(equationTaskOf(lines), 10), 1);
  lines = kEquations;
  lines[0] = " + +36", lines[0][4] = '3';
  lines[2] = " + -63";
  EXPECT_EQ(countEquationSolutions(equationTaskOf(lines), 10), 2);
}

TEST(EquationGrid, VariationsKeepTheEquations) {
  EquationBoard board = boardOf(equationTaskOf(kEquations));
  board.transpose();
  EXPECT_EQ(linesOf(board)[0], "1-4+74");  // the first column, across
  board.swapColumns();
  EXPECT_EQ(linesOf(board)[0], "1+7-44");
  board.swapRows();
  const EquationTask varied = equationTaskOf(linesOf(board));
  EXPECT_EQ(countEquationSolutions(varied), 1);
}

TEST(EquationGrid, EveryListedAndGeneratedTaskHasOneSolution) {
  const std::vector<std::string> lines = base::textlisteladen("gleich");
  ASSERT_GT(sectionCount(lines, 6), 1);
  for (int k = 1; k <= sectionCount(lines, 6); ++k) {
    const auto task_lines = sectionTask(lines, 6, k, 9);
    ASSERT_TRUE(task_lines) << k;
    EXPECT_EQ(countEquationSolutions(equationTaskOf(*task_lines)), 1) << k;
  }
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    platform::Random random(seed);
    const EquationTask task = makeEquationTask(random);
    EXPECT_EQ(countEquationSolutions(equationTaskOf(equationLines(task))), 1) << seed;
  }
}

TEST_F(StraightsWindow, SolvingTheEquationsCongratulatesAndLeavesTheScoreToTheList) {
  driver.click("Gleichungsrätsel");
  EXPECT_EQ(window.kind(), Tfstraights::Kind::Equations);
  EXPECT_FALSE(driver.has("Hilfe geben"));
  const EquationBoard board = window.equations();
  for (int c = 1; c <= 5; c += 2) {
    for (int r = 1; r <= 5; r += 2) {
      if (!board.freeCell(c, r)) continue;
      const ui::Box box = window.cellBox(c, r);
      driver.mouse("Spielfeld", {static_cast<int>(box.center().x), static_cast<int>(box.center().y)});
      driver.set("Eingabe", " " + board.gleichungsloesung[c][r] + " ");  // blanks count for nothing
      driver.key("Enter");
    }
  }
  EXPECT_EQ(driver.message(), "Gratulation! Aufgabe wurde gelöst!");
  driver.key("Enter");
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.click("Bestenliste");
  EXPECT_EQ(driver.title(), "Bestenliste: Gleichungsrätsel");
  // The fixed clock stands still, so the grid was solved in no time: 100000 points, once.
  const auto entered = [&] {
    const std::vector<std::string> ranks = driver.items(ui::ControlKind::List);
    return std::count_if(ranks.begin(), ranks.end(),
                         [](const std::string& line) { return line.find("\t100000\t") != std::string::npos; });
  };
  EXPECT_EQ(entered(), 1);
  driver.key("Enter");
  driver.click("Bestenliste");
  EXPECT_EQ(entered(), 1);
}

TEST_F(StraightsWindow, AShownSolutionOfTheEquationsScoresNothing) {
  driver.click("Gleichungsrätsel");
  driver.click("Feld ausfüllen");
  EXPECT_EQ(driver.text("Uhr"), "00:10:00");
  driver.click("Lösung zeigen");
  EXPECT_TRUE(window.equations().solved());
  EXPECT_EQ(driver.message(), "");
  EXPECT_FALSE(driver.hasRunningTimer());
}

}  // namespace
}  // namespace puzzles

namespace puzzles {
namespace {

TEST(BallPuzzles, EveryFieldLiesInThreeSetsAndTheStoredSolutionsKeepTheRules) {
  for (const BallKind kind : {BallKind::Cube, BallKind::Snail, BallKind::Dollar}) {
    std::array<int, 27> sets{};
    for (const auto& set : ballSets(kind))
      for (const int f : set) ++sets[static_cast<std::size_t>(f)];
    EXPECT_THAT(sets, testing::Each(3));
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      platform::Random random(seed);
      BallDigits solution = baseSolution(kind, random);
      EXPECT_TRUE(followsBallRules(kind, solution)) << solution;
      // One field blank: its digit is forced. All fields of two digits blank: the swapped digits fit too.
      BallDigits givens = solution;
      givens[5] = ' ';
      EXPECT_EQ(countBallSolutions(kind, givens), 1);
      for (char& d : givens)
        if (d == '1' || d == '2') d = ' ';
      EXPECT_EQ(countBallSolutions(kind, givens), 2);
      std::swap(solution[0], solution[1]);
      EXPECT_FALSE(followsBallRules(kind, solution));
    }
  }
  // The spirals join other columns in the two variants.
  EXPECT_FALSE(followsBallRules(BallKind::Dollar, "893526174612487359547139862"));
  EXPECT_FALSE(followsBallRules(BallKind::Snail, "217845963856931274394726581"));
}

TEST(BallPuzzles, GeneratedTasksGiveTheLevelsCountsAndHaveOneSolution) {
  for (const BallKind kind : {BallKind::Cube, BallKind::Snail, BallKind::Dollar}) {
    for (const std::array<int, 3> counts : {std::array{4, 6, 4}, {3, 5, 3}, {4, 2, 4}, {3, 4, 3}}) {
      for (const std::uint64_t seed : {1u, 2u, 3u}) {
        platform::Random random(seed);
        const BallTask task = makeBallTask(kind, counts, random);
        EXPECT_TRUE(followsBallRules(kind, task.solution));
        for (int group = 0; group < 3; ++group) {
          const auto given = std::count_if(task.givens.begin() + 9 * group, task.givens.begin() + 9 * group + 9,
                                           [](char c) { return c != ' '; });
          EXPECT_EQ(given, counts[static_cast<std::size_t>(group)]);
        }
        for (std::size_t i = 0; i < 27; ++i) {
          if (task.givens[i] != ' ') {
            EXPECT_EQ(task.givens[i], task.solution[i]);
          }
        }
        EXPECT_EQ(countBallSolutions(kind, task.givens), 1);
      }
    }
  }
}

TEST_F(StraightsWindow, TheSudokubusGivesThreeFiveAndThreeDigitsAndShowsItsSolution) {
  driver.click("Sudokubus");
  EXPECT_EQ(window.kind(), Tfstraights::Kind::Sudokubus);
  EXPECT_FALSE(driver.has("Bestenliste"));
  for (int floor = 0; floor < 3; ++floor) {
    int given = 0;
    for (int i = 9 * floor; i < 9 * floor + 9; ++i) given += !window.ballField(i).text().empty();
    constexpr std::array kNormal{3, 5, 3};
    EXPECT_EQ(given, kNormal[static_cast<std::size_t>(floor)]);
  }
  driver.click("Feld ausfüllen");
  int filled = 0;
  for (int i = 0; i < 27; ++i) filled += !window.ballField(i).text().empty();
  EXPECT_EQ(filled, 12);
  driver.click("Lösung zeigen");
  EXPECT_EQ(driver.message(), "Gratulation! Sudokubus ist gelöst.");
  driver.key("Enter");
  // A copied picture shows the digits, which stand in fields over the paint box on the screen.
  driver.click("Kopieren");
  const std::optional<ui::Bitmap> picture = ui::clipboard::bitmap();
  ASSERT_TRUE(picture);
  const ui::Edit& field = window.ballField(0);
  int dark = 0;
  for (int x = field.left(); x < field.left() + field.width(); ++x)
    for (int y = field.top(); y < field.top() + field.height(); ++y) dark += picture->pixel(x, y).luminance() < 40;
  EXPECT_GT(dark, 10);
}

TEST_F(StraightsWindow, TheDollarPuzzleIsSolvedByTypingItsDigits) {
  driver.click("Schneckenrätsel");
  driver.set("Spielvarianten", "Dollarrätsel");
  const BallTask task = window.ballTask();
  EXPECT_TRUE(followsBallRules(BallKind::Dollar, task.solution));
  for (int i = 0; i < 27 && driver.message().empty(); ++i)
    if (task.givens[static_cast<std::size_t>(i)] == ' ')
      driver.set("Kugel " + std::to_string(i + 1), std::string(1, task.solution[static_cast<std::size_t>(i)]));
  EXPECT_EQ(driver.message(), "Gratulation! Das Schneckenrätsel ist gelöst.");
}

}  // namespace
}  // namespace puzzles
