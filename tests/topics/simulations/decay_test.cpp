#include "topics/simulations/mixed_topics/decay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

TEST(Decay, ReadsTimesWithTheirUnits) {
  EXPECT_DOUBLE_EQ(*stundenwert("433 a"), 433 * 8760.0);
  EXPECT_DOUBLE_EQ(*stundenwert("25 min"), 25 / 60.0);
  EXPECT_DOUBLE_EQ(*stundenwert("55.6 s"), 55.6 / 3600);
  EXPECT_DOUBLE_EQ(*stundenwert("3.05 min"), 3.05 / 60);
  EXPECT_DOUBLE_EQ(*stundenwert("3,82 d"), 3.82 * 24);
  EXPECT_DOUBLE_EQ(*stundenwert("1,5 a"), 1.5 * 8760);
  EXPECT_EQ(*stundenwert("60"), 0);  // without a unit
  EXPECT_FALSE(stundenwert("x a"));
  EXPECT_FALSE(stundenwert("1e999 a"));
}

TEST(Decay, HalfLivesHalveTheNuclei) {
  EXPECT_NEAR(*decayedPercent(30, 60), 75, 1e-12);
  // Carbon-14 after 1000 years: 100 (1 - 2^(-1000/5760)).
  EXPECT_NEAR(*decayedPercent(5760, 1000), 11.33793, 5e-6);
  EXPECT_EQ(*decayedPercent(5, 0), 0);
  EXPECT_FALSE(decayedPercent(0, 5));
  EXPECT_FALSE(decayedPercent(5, -1));
}

TEST(Decay, RadonTwoTwentyTwoHasItsOwnHalfLife) {
  const auto radon = std::find_if(std::begin(kNuclides), std::end(kNuclides),
                                  [](const Nuclide& n) { return std::string(n.name) == "Radon-222"; });
  ASSERT_NE(radon, std::end(kNuclides));
  EXPECT_NEAR(*stundenwert(radon->halfLife), 3.82 * 24, 1e-9);  // 3.8235 days; 55.6 s belongs to radon-220
}

TEST(DecayPage, CalculatesAndRunsTheSimulation) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kDecay);
  ui::Driver driver;
  driver.open<Tpformx11>();
  std::string share = driver.text("Zerfall");
  std::replace(share.begin(), share.end(), ',', '.');
  EXPECT_EQ(share, "75.00000 % Zerfall");
  driver.set("HWZ", "0 a");
  driver.click("Berechnung");
  EXPECT_EQ(driver.text("Zerfall"), "Fehler");
  driver.start("Simulation");
  driver.tick(5);
  driver.key("Escape");
  driver.tick();
  EXPECT_TRUE(driver.has(std::string("Simulation")));
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::simulations
