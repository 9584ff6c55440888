#include "topics/simulations/playful/modular_pattern.h"

#include <gmock/gmock.h>

namespace topics::simulations {
namespace {

TEST(ModularPattern, TilesFollowTheRemainder) {
  // X*Y mod 7: 2*3 = 6 is even, 3*3 = 9 leaves 2, 1*5 = 5 is odd, -1*5 = -5 leaves -5, odd.
  const int r = 5;
  const ModularPattern pattern = modularPattern("X*Y", 7, r);
  ASSERT_TRUE(pattern.error.empty());
  ASSERT_EQ(pattern.tiles.size(), 11u);
  EXPECT_EQ(pattern.tiles[3 + r][2 + r], 0);
  EXPECT_EQ(pattern.tiles[3 + r][3 + r], 0);
  EXPECT_EQ(pattern.tiles[5 + r][1 + r], 1);
  EXPECT_EQ(pattern.tiles[5 + r][-1 + r], 1);
  // Symmetric about the centre tile.
  for (int y = -r; y <= r; ++y) {
    for (int x = -r; x <= r; ++x) EXPECT_EQ(pattern.tiles[y + r][x + r], pattern.tiles[-y + r][-x + r]);
  }
  // With n = 2, or n = 50 near the centre, the parity of X*Y decides.
  const ModularPattern two = modularPattern("X*Y", 2, 3), fifty = modularPattern("X*Y", 50, 3);
  for (int y = -3; y <= 3; ++y) {
    for (int x = -3; x <= 3; ++x) {
      EXPECT_EQ(two.tiles[y + 3][x + 3], (x * y) % 2 != 0);
      EXPECT_EQ(fifty.tiles[y + 3][x + 3], (x * y) % 2 != 0);
    }
  }
}

TEST(ModularPattern, EmptyFaultyAndUndefinedTerms) {
  EXPECT_TRUE(modularPattern("", 7, 3).tiles.empty());
  EXPECT_EQ(modularPattern(" ", 7, 3).error, "Bitte geben Sie einen Term in X und Y ein.");
  const ModularPattern faulty = modularPattern("X*", 7, 3);
  EXPECT_TRUE(faulty.tiles.empty());
  EXPECT_FALSE(faulty.error.empty());
  // 1/X has no value at X = 0; 1/1 = 1 is odd.
  const ModularPattern reciprocal = modularPattern("1/X", 7, 1);
  EXPECT_EQ(reciprocal.tiles[1][1], -1);
  EXPECT_EQ(reciprocal.tiles[1][2], 1);
  EXPECT_EQ(modularPattern("10^300*X", 7, 1).tiles[1][2], -1);
}

}  // namespace
}  // namespace topics::simulations
