#include "topics/explanations/explanation/abacus.h"

#include <gmock/gmock.h>

namespace topics::explanations {
namespace {

using testing::ElementsAre;
using testing::Optional;

std::array<std::optional<int>, Abacus::kRods> laid(AbacusKind kind, std::int64_t number) {
  Abacus abacus{kind};
  abacus.lay(number);
  return abacus.digits();
}

TEST(Abacus, ANumberIsLaidDigitByDigit) {
  EXPECT_THAT(laid(AbacusKind::Soroban, 1234567890), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 0));
  // The schoty's rod 7 is no digit, so the leading 1 is dropped.
  EXPECT_THAT(laid(AbacusKind::Schoty, 1234567890), ElementsAre(2, 3, 4, 5, 6, 7, std::nullopt, 8, 9, 0));
  EXPECT_THAT(laid(AbacusKind::European, -56), ElementsAre(0, 0, 0, 0, 0, 0, 0, 0, 5, 6));
}

TEST(Abacus, TheEuropeanFrameShowsFiveWithLowerBeadsAndSixWithTheUpperOne) {
  Abacus abacus{AbacusKind::European};
  abacus.lay(56);
  EXPECT_EQ(abacus.perlen[8], 5);
  EXPECT_EQ(abacus.oberperlen[8], 0);
  EXPECT_EQ(abacus.perlen[9], 1);
  EXPECT_EQ(abacus.oberperlen[9], 1);
  // Both upper beads and five lower ones make 15: a carry into the rod on the left.
  abacus.lay(0);
  abacus.oberperlen[0] = 2;
  abacus.perlen[0] = 5;
  EXPECT_THAT(abacus.digits()[0], Optional(5));
  EXPECT_EQ(abacus.carry(), 1);
}

TEST(Abacus, TenBeadsOfASchotyRodCarryIntoTheNextRod) {
  Abacus abacus{AbacusKind::Schoty};
  abacus.perlen[5] = 10;  // rod 6
  abacus.perlen[7] = 10;  // rod 8: its carry passes over the quarter rod
  EXPECT_THAT(abacus.digits(), ElementsAre(0, 0, 0, 0, 1, 1, std::nullopt, 0, 0, 0));
}

TEST(Abacus, ClicksMoveTheBeadsThatAreHit) {
  Abacus schoty{AbacusKind::Schoty};
  schoty.click(3, 590);  // the lowest bead: it and all above it go up
  EXPECT_EQ(schoty.perlen[2], 10);
  schoty.click(3, 90);  // the topmost bead falls, and all beads under it
  EXPECT_EQ(schoty.perlen[2], 0);

  Abacus soroban{AbacusKind::Soroban};
  soroban.click(1, 100);  // the upper bead comes down to the beam
  EXPECT_EQ(soroban.perlen[0], 5);
  soroban.click(1, 575);  // the lowest bead pushes all four up
  EXPECT_EQ(soroban.perlen[0], 9);
  soroban.click(1, 290);  // the bead at the beam lets them all fall
  EXPECT_EQ(soroban.perlen[0], 5);
  soroban.click(1, 180);  // the upper bead goes up again
  EXPECT_EQ(soroban.perlen[0], 0);

  Abacus european{AbacusKind::European};
  european.click(2, 280 + 57 * 3);  // the fourth slot under the beam: three beads pushed up
  EXPECT_EQ(european.perlen[1], 3);
  european.click(2, 140);
  EXPECT_EQ(european.oberperlen[1], 1);
  european.click(11, 300);  // no such rod
  european.click(0, 300);
  EXPECT_THAT(european.digits(), ElementsAre(0, 8, 0, 0, 0, 0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace topics::explanations
