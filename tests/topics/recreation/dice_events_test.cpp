#include "topics/recreation/recreations/dice_events.h"

#include <gmock/gmock.h>

namespace topics::recreation {
namespace {

TEST(DiceEvents, CountsOfTwoDice) {
  // Sum 10 and an even sum on two ordinary dice.
  EXPECT_EQ(countEvents(6, 6, 0, 1, 10), (EventCounts{3, 18, 3, 18, 0, 15, 36}));
  // No pair reaches 40.
  EXPECT_EQ(countEvents(6, 6, 0, 7, 40).a, 0);
  // Sum above 7: 15 of 36; at least one 2: 11; a doublet: 6.
  EXPECT_EQ(countEvents(6, 6, 2, 3, 0).a, 15);
  EXPECT_EQ(countEvents(6, 6, 2, 3, 0).b, 11);
  EXPECT_EQ(countEvents(6, 6, 4, 4, 0).both, 6);
  // The primes up to 15 are 2, 3, 5, 7, 11 and 13: two primes in 6 · 6 of 225 results, at most one in the others.
  EXPECT_EQ(countEvents(15, 15, 5, 6, 0), (EventCounts{36, 189, 0, 225, 36, 189, 225}));
  // Dice of different sizes.
  EXPECT_EQ(countEvents(3, 8, 7, 1, 0).b, 12);
}

}  // namespace
}  // namespace topics::recreation
