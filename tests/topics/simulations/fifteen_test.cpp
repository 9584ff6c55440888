#include "topics/simulations/mixed_topics/fifteen.h"

#include <gtest/gtest.h>

#include <array>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/fifteen_page.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

using Cell = std::array<int, 2>;

int state(const Fifteen& game) {
  int s = 0;
  for (int j = 1; j <= 3; ++j) {
    for (int i = 1; i <= 3; ++i) s = 9 * s + game.at(i, j);
  }
  return s;
}

Fifteen position(int s) {
  std::vector<int> cells(9);
  for (int k = 8; k >= 0; --k, s /= 9) cells[k] = s % 9;
  Fifteen game;
  game.setCells(3, cells);
  return game;
}

// The tiles to click, found by a search over all positions of the 3 x 3 puzzle; empty if it cannot be solved.
std::vector<Cell> solution(const Fifteen& start) {
  std::unordered_map<int, std::pair<int, Cell>> from{{state(start), {-1, {0, 0}}}};
  std::queue<int> todo;
  todo.push(state(start));
  while (!todo.empty()) {
    const int s = todo.front();
    todo.pop();
    const Fifteen game = position(s);
    if (game.solved()) {
      std::vector<Cell> clicks;
      for (int t = s; from.at(t).first >= 0; t = from.at(t).first) clicks.insert(clicks.begin(), from.at(t).second);
      return clicks;
    }
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        Fifteen next = game;
        if (!next.move(i, j) || from.contains(state(next))) continue;
        from[state(next)] = {s, {i, j}};
        todo.push(state(next));
      }
    }
  }
  return {};
}

TEST(Fifteen, EveryShuffleCanBeSolvedAndOnlyHalfOfAllPositionsCan) {
  platform::seedRandom(3);
  for (int round = 0; round < 2; ++round) {
    Fifteen game;
    game.shuffle(3, [](int n) { return platform::randomBelow(n); });
    EXPECT_EQ(game.at(3, 3), 0);
    EXPECT_FALSE(solution(game).empty()) << round;
  }
  Fifteen swapped;  // Loyd's position: 1 and 2 exchanged cannot be put right
  swapped.setCells(3, {2, 1, 3, 4, 5, 6, 7, 8, 0});
  EXPECT_TRUE(solution(swapped).empty());
}

TEST(Fifteen, OnlyATileBesideTheEmptyCellMoves) {
  Fifteen game;
  game.setCells(3, {1, 2, 3, 4, 5, 6, 7, 0, 8});
  EXPECT_FALSE(game.move(1, 1));
  EXPECT_FALSE(game.move(2, 3));  // the empty cell
  EXPECT_FALSE(game.move(4, 3));
  EXPECT_TRUE(game.move(3, 3));
  EXPECT_TRUE(game.solved());
}

TEST(FifteenPage, ASolutionEntersHundredThousandLessTheMovesOnce) {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  const support::Override<int> preselection{base::seitenwahl, Tpformx11::kFifteen};
  ui::Driver driver;
  const auto& page = static_cast<FifteenPage&>(driver.open<Tpformx11>().page());
  EXPECT_EQ(page.game().size(), 4);
  driver.set("Spielfeld", 3);
  driver.mouse("Brett", {1, 1});
  EXPECT_EQ(page.moves(), 0);
  const std::vector<Cell> clicks = solution(page.game());
  ASSERT_FALSE(clicks.empty());
  for (const auto [i, j] : clicks) driver.mouse("Brett", page.cellOnScreen(i, j));
  EXPECT_EQ(page.moves(), static_cast<int>(clicks.size()));
  EXPECT_EQ(driver.title(), "Bestenliste: Spiel 15 : 3x3");
  driver.close();
  driver.mouse("Brett", page.cellOnScreen(3, 2));  // away and back: solved again, but not entered again
  driver.mouse("Brett", page.cellOnScreen(3, 3));
  EXPECT_EQ(page.moves(), static_cast<int>(clicks.size()) + 2);
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::simulations
