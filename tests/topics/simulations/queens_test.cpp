#include "topics/simulations/playful/queens.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/playful/playful_window.h"

namespace topics::simulations {
namespace {

TEST(Queens, CountsOfTheQueensProblem) {
  // The published numbers of solutions for boards of 4 to 12 fields a side.
  const std::vector<std::pair<int, long long>> counts = {{4, 2},   {5, 10},   {6, 4},     {7, 40},    {8, 92},
                                                         {9, 352}, {10, 724}, {11, 2680}, {12, 14200}};
  for (const auto& [n, count] : counts) {
    const QueenCount result = searchQueens(n, false, true, {}, {});
    EXPECT_EQ(result.count, count) << n;
    EXPECT_EQ(static_cast<long long>(result.lines.size()), count) << n;
  }
}

TEST(Queens, EightQueensListStartsWithTheSmallestPlacement) {
  const QueenCount result = searchQueens(8, false, true, {}, {});
  EXPECT_EQ(result.lines.front(), "15863724");
  EXPECT_EQ(result.lines.back(), "84136275");
  EXPECT_FALSE(result.stopped);
}

TEST(Queens, Superqueens) {
  // No ten superqueens fit below a board of ten; there they fit in four ways.
  EXPECT_EQ(searchQueens(8, true, true, {}, {}).count, 0);
  EXPECT_EQ(searchQueens(10, true, true, {}, {}).count, 4);
  EXPECT_EQ(searchQueens(11, true, true, {}, {}).count, 44);
}

TEST(Queens, LinesAndColumns) {
  EXPECT_EQ(queenLine({1, 9, 10, 16}), "19AG");
  EXPECT_EQ(queenColumns("19AG?"), (std::vector<int>{0, 8, 9, 15, -1}));
  // Without lines the count stays.
  const QueenCount result = searchQueens(6, false, false, {}, {});
  EXPECT_EQ(result.count, 4);
  EXPECT_TRUE(result.lines.empty());
}

TEST(Queens, StopsWhenAsked) {
  const QueenCount result = searchQueens(14, false, false, {}, [] { return false; });
  EXPECT_TRUE(result.stopped);
  EXPECT_LT(result.count, 365596);
}

TEST(Queens, AttackedQueens) {
  // Two queens on one diagonal, a third that attacks neither.
  std::vector<std::vector<bool>> board(8, std::vector<bool>(8, false));
  board[0][0] = board[3][3] = board[5][6] = true;
  const auto attacked = attackedQueens(board, false);
  EXPECT_TRUE(attacked[0][0]);
  EXPECT_TRUE(attacked[3][3]);
  EXPECT_FALSE(attacked[5][6]);
  // A knight's move counts only for superqueens.
  board[6][4] = true;
  EXPECT_FALSE(attackedQueens(board, false)[6][4]);
  EXPECT_TRUE(attackedQueens(board, true)[5][6]);
}

// A new size while the search runs stops it; the list and the board do not take the placements of the old size.
TEST(QueensPage, ANewSizeDuringASearchStopsItAndKeepsTheNewBoard) {
  ui::Driver driver;
  {
    const support::Override<int> preselection(base::seitenwahl, 0);
    driver.open<TForm10>();
  }
  driver.set("Feldgröße", 12);
  driver.start("Simulation");
  ASSERT_TRUE(driver.busy());
  driver.set("Feldgröße", 5);
  ASSERT_TRUE(driver.finish());
  EXPECT_THAT(driver.items("Belegungen"), testing::IsEmpty());
  EXPECT_EQ(driver.items("Brett").size(), 5U + 5U);  // the letters and numbers along the edges, no queen
  driver.click("Simulation");
  ASSERT_TRUE(driver.finish());
  EXPECT_EQ(driver.items("Belegungen").size(), 10U);  // the ten placements of five queens
}

}  // namespace
}  // namespace topics::simulations
