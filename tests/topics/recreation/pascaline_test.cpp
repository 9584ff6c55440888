#include "topics/recreation/recreations/pascaline.h"

#include <gmock/gmock.h>

#include <numbers>

namespace topics::recreation {
namespace {

using testing::ElementsAre;

constexpr double kDigit = std::numbers::pi / 5;

TEST(Pascaline, ThePlacesCarryWhenTheLowerPassesFromNineToZero) {
  Pascaline machine;
  machine.stepDown(25);
  EXPECT_THAT(machine.digits(), ElementsAre(9, 9, 9));
  EXPECT_NEAR(machine.hunderterwinkel, -kDigit, 1e-12);

  Pascaline nine{.einerwinkel = 9 * kDigit, .pascalzaehler = 9};
  nine.stepUp(25);
  EXPECT_THAT(nine.digits(), ElementsAre(0, 1, 0));
  EXPECT_NEAR(nine.zehnerwinkel, kDigit, 1e-12);
  EXPECT_NEAR(nine.hunderterwinkel, 0, 1e-12);

  Pascaline ninetyFive;
  for (int i = 0; i < 95; ++i) ninetyFive.stepUp(4);
  int hundredsMovedAt = 0;
  for (int step = 1; step <= 10; ++step) {
    const double before = ninetyFive.hunderterwinkel;
    ninetyFive.stepUp(25);
    if (ninetyFive.hunderterwinkel != before) hundredsMovedAt = step;
  }
  EXPECT_EQ(hundredsMovedAt, 5);
  EXPECT_THAT(ninetyFive.digits(), ElementsAre(1, 0, 5));
  // Every train stands on whole digits: 105 units, 10 tens, 1 hundred.
  EXPECT_NEAR(ninetyFive.einerwinkel, 105 * kDigit, 1e-9);
  EXPECT_NEAR(ninetyFive.zehnerwinkel, 10 * kDigit, 1e-9);
  EXPECT_NEAR(ninetyFive.hunderterwinkel, kDigit, 1e-9);
}

}  // namespace
}  // namespace topics::recreation
