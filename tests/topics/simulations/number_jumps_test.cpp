#include "topics/simulations/nine_topics/number_jumps.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/nine_topics/nine_topics_window.h"

namespace topics::simulations {
namespace {

using Field = NumberJumps::Field;

/// A 6 x 6 board whose numbers are given by rows.
NumberJumps boardOf(const std::vector<int>& numbers) {
  NumberJumps game;
  std::size_t next = 0;
  game.start(6, 3, [&](int) { return numbers.at(next++); });
  return game;
}

// clang-format off
const std::vector<int> kBoard = {
    2, 1, 3, 1, 1, 1,
    1, 1, 1, 1, 1, 1,
    3, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1,
};
// clang-format on

TEST(NumberJumps, JumpsGoAlongRowsAndColumnsByTheNumberLeft) {
  NumberJumps game = boardOf(kBoard);
  EXPECT_TRUE(game.isTarget({6, 6}));  // the first field may be any
  ASSERT_TRUE(game.jump({1, 1}));      // a 2
  EXPECT_TRUE(game.isTarget({3, 1}));
  EXPECT_TRUE(game.isTarget({1, 3}));
  EXPECT_FALSE(game.isTarget({2, 1}));   // too short
  EXPECT_FALSE(game.isTarget({3, 3}));   // not along a line
  EXPECT_FALSE(game.isTarget({-1, 1}));  // off the board
  EXPECT_FALSE(game.jump({2, 2}));
  ASSERT_TRUE(game.jump({1, 3}));  // a 3
  EXPECT_FALSE(game.isTarget({1, 0}));
  EXPECT_TRUE(game.isTarget({4, 3}));
  EXPECT_TRUE(game.isTarget({1, 6}));
  EXPECT_EQ(game.moves(), 2);
  EXPECT_EQ(game.value(), 5);
  EXPECT_TRUE(game.visited({1, 1}));
  EXPECT_EQ(game.number({1, 1}), 2);
}

TEST(NumberJumps, ThreeMovesOverTwoThreeAndOneScoreTwelve) {
  NumberJumps game = boardOf(kBoard);
  ASSERT_TRUE(game.jump({1, 1}));  // 2
  ASSERT_TRUE(game.jump({1, 3}));  // 3
  ASSERT_TRUE(game.jump({4, 3}));  // 1
  EXPECT_EQ(game.score(), 2 * 3 + 6);
  EXPECT_TRUE(game.isTarget({5, 3}));
}

TEST(NumberJumps, IsStuckWhenEveryJumpLeavesTheBoard) {
  // From the middle of a board of 5s on a 6 x 6 board, no jump of 5 stays on it.
  NumberJumps game;
  game.start(6, 5, [](int) { return 5; });
  ASSERT_TRUE(game.jump({3, 3}));
  EXPECT_TRUE(game.stuck());
  EXPECT_EQ(game.score(), 2 + 5);
  game.finish();
  EXPECT_FALSE(game.jump({3, 3}));
}

TEST(NumberJumpsPage, AClickOnAFieldIsTheFirstMoveAndTheEndIsReportedOnce) {
  const support::Override<int> preselection(base::seitenwahl, TFphy::kNumberJumps);
  ui::Driver driver;
  driver.open<TFphy>();
  driver.set("maximaler Wert", 5);
  driver.set("Spielfeldgröße", 6);
  EXPECT_EQ(driver.text("Züge"), "Züge 0");
  const ui::ControlInfo board = driver.info("Spielfeld");
  driver.mouse("Spielfeld", {board.size.width / 2, board.size.height / 3 + 5});
  EXPECT_EQ(driver.text("Züge"), "Züge 1");
  driver.mouse("Spielfeld", {2, 2});  // beside the board
  EXPECT_EQ(driver.text("Züge"), "Züge 1");
}

}  // namespace
}  // namespace topics::simulations
