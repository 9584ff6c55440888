#include "topics/simulations/mixed_topics/braess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/globals.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

const BraessNetwork kClassic{{12, 0}, {1, 50}, {1, 50}, {10, 0}, {1, 0}};

TEST(Braess, TheNewRoadMakesEveryoneSlower) {
  // Without B–C: 12y + y + 50 = (6 - y) + 50 + 10(6 - y), so y = 66/24 = 2.75 and both routes take 85.75 minutes.
  const RouteFlows without = *braessEquilibrium(kClassic, 6, false);
  EXPECT_NEAR(without.abd, 2.75, 1e-9);
  EXPECT_NEAR(without.acd, 3.25, 1e-9);
  EXPECT_EQ(without.abcd, 0);
  EXPECT_NEAR(routeTimes(kClassic, without).abd, 85.75, 1e-9);
  // With it, all three routes take the same, longer time.
  const RouteFlows with = *braessEquilibrium(kClassic, 6, true);
  const RouteTimes times = routeTimes(kClassic, with);
  EXPECT_NEAR(with.abd + with.acd + with.abcd, 6, 1e-9);
  EXPECT_NEAR(with.abcd, 2.910, 1e-3);
  EXPECT_NEAR(times.abd, times.acd, 1e-9);
  EXPECT_NEAR(times.abd, times.abcd, 1e-9);
  EXPECT_NEAR(times.abd, 100.2, 0.1);
}

TEST(Braess, SymmetricNetworkSplitsEvenly) {
  const BraessNetwork network{{10, 0}, {1, 50}, {1, 50}, {10, 0}, {1, 10}};
  const RouteFlows without = *braessEquilibrium(network, 6, false);
  EXPECT_NEAR(without.abd, 3, 1e-9);
  EXPECT_NEAR(routeTimes(network, without).abd, 83, 1e-9);
  const RouteFlows with = *braessEquilibrium(network, 6, true);
  EXPECT_NEAR(with.abd, 2, 1e-9);
  EXPECT_NEAR(with.acd, 2, 1e-9);
  EXPECT_NEAR(with.abcd, 2, 1e-9);
  EXPECT_NEAR(routeTimes(network, with).abcd, 92, 1e-9);
}

TEST(Braess, AnEmptiedRouteIsSolvedAgainWithoutIt) {
  // 4000 drivers: the three-route formula would send fewer than none over ABD. Without that route, ACD and ABCD
  // balance at 4 - f + 90 = 13 f + 40, so f = 54/14 on ABCD and 143 drivers on ACD.
  const RouteFlows with = *braessEquilibrium(kClassic, 4, true);
  EXPECT_EQ(with.abd, 0);
  EXPECT_NEAR(with.abcd, 54.0 / 14, 1e-9);
  EXPECT_NEAR(with.acd, 4 - 54.0 / 14, 1e-9);
  const RouteTimes times = routeTimes(kClassic, with);
  EXPECT_NEAR(times.acd, times.abcd, 1e-9);
  EXPECT_GE(times.abd, times.abcd);
  // A road B–C too slow to be used leaves the distribution without it.
  BraessNetwork slow = kClassic;
  slow.bc = {1, 100};
  const RouteFlows unused = *braessEquilibrium(slow, 6, true);
  EXPECT_EQ(unused.abcd, 0);
  EXPECT_NEAR(unused.abd, 2.75, 1e-9);
}

TEST(Braess, ConstantTimesAndZeroSlopesNeedNoDivision) {
  const BraessNetwork flat{{0, 10}, {0, 30}, {0, 30}, {0, 10}, {0, 0}};
  const RouteFlows with = *braessEquilibrium(flat, 6, true);
  EXPECT_NEAR(with.abcd, 6, 1e-9);  // the only quickest route takes everyone
  EXPECT_FALSE(braessEquilibrium(kClassic, -1, false));
}

TEST(BraessPage, ListsBothEquilibriaWhenTheRoadIsOpen) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kBraess);
  ui::Bitmap::logTexts(true);
  ui::Driver driver;
  driver.open<Tpformx11>();
  driver.click("Straße BC benutzbar");
  driver.tick();
  const std::string texts = driver.text("Straßennetz");
  ui::Bitmap::logTexts(false);
  EXPECT_NE(texts.find("auf ABD = 2750 (86 min)"), std::string::npos) << texts;
  EXPECT_NE(texts.find("auf ABCD = 2910 (100 min)"), std::string::npos);
}

}  // namespace
}  // namespace topics::simulations
