#include "puzzles/gridpuzzles/hitori.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/error.h"

namespace puzzles {
namespace {

std::vector<std::string> linesOf(const std::vector<std::string>& numbers, const std::vector<std::string>& shading) {
  std::vector<std::string> lines = numbers;
  lines.insert(lines.end(), shading.begin(), shading.end());
  return lines;
}

HitoriGame gameOf(const std::vector<std::string>& numbers, const std::vector<std::string>& shading) {
  HitoriGame game{.n = static_cast<int>(numbers.size())};
  for (int r = 1; r <= game.n; ++r) {
    for (int c = 1; c <= game.n; ++c) {
      game.numbers.at(c, r) = numbers[r - 1][c - 1] - '0';
      game.shaded.at(c, r) = shading[r - 1][c - 1] - '0';
    }
  }
  return game;
}

TEST(Hitori, AShadingMustLeaveNoRepeatNoTouchingShadesAndOneWhiteRegion) {
  const HitoriGame game = gameOf({"112", "231", "323"}, {"100", "000", "001"});
  EXPECT_TRUE(hitoriHolds(game, game.shaded));
  Grid shaded;
  EXPECT_FALSE(hitoriHolds(game, shaded));  // 1 twice in the first row
  shaded.at(1, 1) = shaded.at(2, 1) = 1;
  EXPECT_FALSE(hitoriHolds(game, shaded));  // two shaded cells side by side
  // A corner cut off by two shaded cells: 2 3 / 3 . with the 3s shaded leaves the top left white cell alone.
  const HitoriGame corner = gameOf({"233", "312", "123"}, {"010", "100", "000"});
  EXPECT_FALSE(hitoriHolds(corner, corner.shaded));
}

TEST(Hitori, ATaskWhoseStoredShadingBreaksTheRulesIsRefused) {
  EXPECT_NO_THROW(readHitori(linesOf({"112", "231", "323"}, {"100", "000", "001"}), 3));
  EXPECT_THROW(readHitori(linesOf({"112", "231", "323"}, {"000", "000", "000"}), 3), platform::Error);
}

TEST(Hitori, EveryListedTaskHasOneShadingWhichIsTheStoredOne) {
  const TaskList tasks(base::textlisteladen("hitori"));
  for (int n = 5; n <= 8; ++n) {
    ASSERT_GE(tasks.count(n), 2);
    for (int number = 1; number <= tasks.count(n); ++number) {
      const HitoriGame game = readHitori(tasks.task(n, number), n);
      const FillCount count = countFillings(hitoriPuzzle(game));
      ASSERT_TRUE(count.unique()) << n << "-" << number;
      for (int c = 1; c <= n; ++c) {
        for (int r = 1; r <= n; ++r) EXPECT_EQ(count.solution.at(c, r) == 2, game.shaded.at(c, r) == 1);
      }
    }
  }
}

}  // namespace
}  // namespace puzzles
