#include "games/wythoff/wythoff.h"

#include <gmock/gmock.h>

#include <map>

#include "games/wythoff/wythoff_window.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

using testing::ElementsAre;
using Pair = std::pair<int, int>;

TEST(Wythoff, KnowsTheColdPairs) {
  // The lower and upper Wythoff sequences: 0, 1, 3, 4, 6, 8, 9, 11, 12 and 0, 2, 5, 7, 10, 13, 15, 18, 20.
  EXPECT_THAT(coldPairs(20), ElementsAre(Pair{0, 0}, Pair{1, 2}, Pair{3, 5}, Pair{4, 7}, Pair{6, 10}, Pair{8, 13},
                                         Pair{9, 15}, Pair{11, 18}, Pair{12, 20}));
  EXPECT_EQ(coldPairs(1000).back(), (Pair{618, 1000}));  // k = 382: ⌊382 φ⌋ = 618
}

/// Whether the side to move from (left, down), the distances to the left and bottom edges, loses against best play.
bool losesByBruteForce(int left, int down) {
  static std::map<Pair, bool> known;
  if (const auto found = known.find({left, down}); found != known.end()) return found->second;
  bool loses = true;
  for (int step = 1; loses && step <= std::max(left, down); ++step) {
    if (step <= left && losesByBruteForce(left - step, down)) loses = false;
    if (step <= down && losesByBruteForce(left, down - step)) loses = false;
    if (step <= left && step <= down && losesByBruteForce(left - step, down - step)) loses = false;
  }
  return known[{left, down}] = loses;
}

TEST(Wythoff, TheColdPositionsAreThoseWhereTheMoverLoses) {
  const WythoffGame game(26, {26, 0});
  for (int x = 0; x <= 26; ++x) {
    for (int y = 0; y <= 26; ++y) EXPECT_EQ(game.isCold({x, y}), losesByBruteForce(x, 26 - y)) << x << " " << y;
  }
}

TEST(Wythoff, TheComputerMovesToAColdPositionOrStepsAside) {
  const struct {
    WythoffPoint from, to;
  } cases[] = {
      {{6, 7}, {5, 7}},    // on a board of 10: distances (6, 3) go to the cold (5, 3)
      {{5, 7}, {4, 7}},    // (5, 3) is cold: a single step
      {{0, 4}, {0, 10}},   // straight down to the target
      {{4, 10}, {0, 10}},  // straight left
      {{6, 4}, {0, 10}},   // down the diagonal
      {{1, 8}, {0, 8}},    // (1, 2) is cold: one step left
      {{0, 9}, {0, 10}},
  };
  for (const auto& [from, to] : cases) {
    WythoffGame game(10, from);
    EXPECT_EQ(game.bestMove(), to) << from.x << " " << from.y;
  }
}

TEST(Wythoff, MovesOnlyLeftDownOrDiagonally) {
  WythoffGame game(10, {5, 2});
  EXPECT_FALSE(game.move({5, 2}));   // staying
  EXPECT_FALSE(game.move({6, 2}));   // to the right
  EXPECT_FALSE(game.move({5, 1}));   // up
  EXPECT_FALSE(game.move({3, 3}));   // off the lines
  EXPECT_FALSE(game.move({5, 11}));  // off the board
  EXPECT_TRUE(game.move({3, 4}));
  EXPECT_TRUE(game.move({0, 4}));
  EXPECT_TRUE(game.move({0, 10}));
  EXPECT_TRUE(game.won());
  EXPECT_FALSE(game.move({0, 10}));
  EXPECT_EQ(game.history().size(), 4u);
}

TEST(Wythoff, StartsRightOfTheMiddleAndOffTheDiagonal) {
  platform::Random random(11);
  for (int round = 0; round < 200; ++round) {
    const int n = 8 + round % 19;
    const WythoffGame game = WythoffGame::random(n, random);
    EXPECT_GT(game.stone().x, n / 2);
    EXPECT_LE(game.stone().x, n);
    EXPECT_LT(game.stone().y, n / 2);
    EXPECT_NE(n - game.stone().y, game.stone().x);
  }
}

TEST(Wythoff, WritesCoordinatesInLetters) {
  EXPECT_EQ(wythoffLetters(0), "A");
  EXPECT_EQ(wythoffLetters(25), "Z");
  EXPECT_EQ(wythoffLetters(26), "AA");
  EXPECT_EQ(wythoffMoveLine(true, {12, 15}, 25), "Spieler\t(M|K)");
  EXPECT_EQ(wythoffMoveLine(false, {26, 0}, 26), "Computer\t(AA|AA)");
}

TEST(Wythoff, TheComputerAlwaysWinsFromAWarmStartAgainstARandomPlayer) {
  platform::Random random(5);
  for (int game = 0; game < 100; ++game) {
    WythoffGame play = WythoffGame::random(25, random);
    if (play.isCold(play.stone())) continue;
    bool computer = true;
    while (!play.won()) {
      const std::vector<WythoffPoint> moves = play.reachable();
      const WythoffPoint next =
          computer ? play.bestMove() : moves[static_cast<std::size_t>(random.below(static_cast<int>(moves.size())))];
      ASSERT_TRUE(play.move(next));
      computer = !computer;
    }
    EXPECT_FALSE(computer) << "the computer made the last move";
  }
}

TEST(Tfrmwythoff, TheComputerAnswersAtTheNextTick) {
  ui::Driver driver;
  driver.open<Tfrmwythoff>();
  driver.click("Computer beginnt");
  driver.click("Neues Spiel");
  EXPECT_THAT(driver.items("Zugfolge"), testing::IsEmpty());
  driver.tick();
  ASSERT_EQ(driver.items("Zugfolge").size(), 1u);
  EXPECT_THAT(driver.items("Zugfolge")[0], testing::StartsWith("Computer\t("));
}

}  // namespace
}  // namespace games
