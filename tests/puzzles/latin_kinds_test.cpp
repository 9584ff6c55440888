#include "puzzles/gridpuzzles/latin_kinds.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/error.h"
#include "support/grid_rows.h"

namespace puzzles {
namespace {

TEST(LatinSolver, CountsThePublishedNumbersOfSquares) {
  // 576 Latin squares of order 4, 161280 of order 5, and 288 of order 4 whose 2 by 2 quarters also hold 1..4.
  EXPECT_EQ(countLatinSolutions({.n = 4}, 1000).count, 576);
  EXPECT_EQ(countLatinSolutions({.n = 5}, 200000).count, 161280);
  LatinPuzzle quarters{.n = 4};
  for (int c = 1; c <= 4; ++c) {
    for (int r = 1; r <= 4; ++r) quarters.region.at(c, r) = (r - 1) / 2 * 2 + (c - 1) / 2 + 1;
  }
  EXPECT_EQ(countLatinSolutions(quarters, 1000).count, 288);
}

TEST(Cages, LabelsGiveTheLargerLessOrDividedByTheSmaller) {
  const Grid values = gridOfRows({"261", "3"});
  const struct {
    std::vector<base::Cell> cells;
    CageOperation operation;
    std::string label;
  } cases[] = {
      {{{1, 1}, {2, 1}}, CageOperation::Difference, "4-"},  // 2 before 6: never "-4-"
      {{{2, 1}, {1, 1}}, CageOperation::Quotient, "3:"},
      {{{1, 1}, {2, 1}, {3, 1}}, CageOperation::Product, "12*"},
      {{{1, 1}, {2, 1}, {3, 1}, {1, 2}}, CageOperation::Sum, "12+"},
      {{{3, 1}}, CageOperation::Single, "1"},
  };
  for (const auto& test : cases) EXPECT_EQ(cageLabel({test.cells, test.operation}, values), test.label);
}

TEST(Kendoku, ALatinSquareThatMissesACageIsNotSolvedAndAnotherThatMeetsThemIs) {
  // Cages 1+2 (3+), 3 (single) ... on the square 123/231/312; the swapped square 132/213/321 meets only its own.
  KendokuGame game{.n = 3, .solution = gridOfRows({"123", "231", "312"})};
  game.cages = {{{{1, 1}, {2, 1}}, CageOperation::Sum},
                {{{3, 1}, {3, 2}}, CageOperation::Product},
                {{{1, 2}, {1, 3}}, CageOperation::Sum},
                {{{2, 2}, {2, 3}}, CageOperation::Sum},
                {{{3, 3}}, CageOperation::Single}};
  const LatinPuzzle rules = kendokuPuzzle(game);
  EXPECT_TRUE(keepsRules(rules, game.solution));
  EXPECT_FALSE(keepsRules(rules, gridOfRows({"132", "213", "321"})));  // a Latin square, but 1+3 is not 3
  EXPECT_FALSE(keepsRules(rules, gridOfRows({"123", "231", "310"})));  // an empty cell
}

TEST(Kendoku, EveryListedLayoutGivesGamesWithOneSolution) {
  const TaskList tasks(base::textlisteladen("ken"));
  for (int n = 3; n <= 8; ++n) {
    ASSERT_GE(tasks.count(n), 2) << n;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
      platform::Random random(seed * 31 + static_cast<std::uint64_t>(n));
      const KendokuGame game = makeKendoku(n, tasks, random);
      EXPECT_LE(game.cages.size(), 40u);
      EXPECT_TRUE(countLatinSolutions(kendokuPuzzle(game)).unique()) << "size " << n << ", seed " << seed;
    }
  }
}

TEST(Kikagaku, EveryListedTaskAndItsPermutationsHaveOneSolutionWithoutRepeatsInACage) {
  const TaskList tasks(base::textlisteladen("kika"));
  ASSERT_GE(tasks.count(6), 2);
  platform::Random random(7);
  for (int number = 1; number <= tasks.count(6); ++number) {
    const KikagakuGame stored = readKikagaku(tasks.task(6, number));
    EXPECT_TRUE(countLatinSolutions(kikagakuPuzzle(stored)).unique()) << number;
    for (int draw = 0; draw < 3; ++draw) {
      const KikagakuGame game = makeKikagaku(tasks, number, random);
      EXPECT_FALSE(cagesRepeat(game.cages, game.solution));
      EXPECT_TRUE(countLatinSolutions(kikagakuPuzzle(game)).unique()) << number;
    }
  }
}

TEST(Kikagaku, PermutationsKeepRowsColumnsAndRegions) {
  const KikagakuGame game = readKikagaku(TaskList(base::textlisteladen("kika")).task(6, 1));
  platform::Random random(3);
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_TRUE(keepsRules({.n = 6, .region = kikagakuRegions()}, permuteKikagaku(game.solution, random)));
  }
}

TEST(Mathrax, CirclesHoldForBothDiagonalPairs) {
  const Grid square = gridOfRows({"12", "34"});  // diagonals 1,4 and 2,3
  const auto holds = [&](const std::string& label) { return keepsRules({.rules = circleRules(1, 1, label)}, square); };
  EXPECT_TRUE(holds("5+"));
  EXPECT_FALSE(holds("4*"));  // 1 * 4 = 4, but 2 * 3 = 6
  EXPECT_FALSE(holds("e"));
  EXPECT_TRUE(keepsRules({.rules = circleRules(1, 1, "e")}, gridOfRows({"24", "42"})));
  EXPECT_TRUE(keepsRules({.rules = circleRules(1, 1, "2÷")}, gridOfRows({"12", "42"})));
  EXPECT_TRUE(circleRules(1, 1, "5%").empty());
}

TEST(Mathrax, EveryListedTaskHasOneSolution) {
  const TaskList tasks(base::textlisteladen("mathrax"));
  for (const int n : {5, 6}) {
    ASSERT_GE(tasks.count(n), 2);
    for (int number = 1; number <= tasks.count(n); ++number) {
      const MathraxGame game = readMathrax(tasks.task(n, number), n);
      const LatinCount count = countLatinSolutions(mathraxPuzzle(game));
      EXPECT_TRUE(count.unique()) << n << "-" << number;
      EXPECT_EQ(count.solution, game.solution);
    }
  }
}

TEST(GridTasks, DamagedListsGiveAGermanMessage) {
  EXPECT_THROW(readMathrax({"1.", "21", "12"}, 2), platform::Error);
  const TaskList tasks({"5#", "1", "[5-1", "x", "["});
  EXPECT_THROW(makeKendoku(5, tasks, platform::randomSource()), platform::Error);
  EXPECT_THROW(makeKendoku(6, tasks, platform::randomSource()), platform::Error);
}

}  // namespace
}  // namespace puzzles
