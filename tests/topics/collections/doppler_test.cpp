#include "topics/collections/coding/doppler.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/collections/coding/coding_window.h"

namespace topics::collections {
namespace {

TEST(Doppler, AMovingSourceIsHeardAsThePhysicsSays) {
  EXPECT_DOUBLE_EQ(*perceivedFrequency(100, 0, 500, 300), 500);
  // Head on at half the speed of the waves: f / (1 - v/c) = 1000 Hz ahead, f / (1 + v/c) = 333.33 Hz behind.
  EXPECT_NEAR(*perceivedFrequency(-100000, 0.5, 500, 0.001), 1000, 0.01);
  EXPECT_NEAR(*perceivedFrequency(100000, 0.5, 500, 0.001), 500 / 1.5, 0.01);
  // Sideways at the closest point the shift vanishes to first order.
  EXPECT_NEAR(*perceivedFrequency(500, 0.5, 500, 300), 500, 0.3);
  EXPECT_GT(*perceivedFrequency(200, 0.5, 500, 300), 500);
  EXPECT_LT(*perceivedFrequency(800, 0.5, 500, 300), 500);
}

TEST(Doppler, AFastSourceIsHeardOnlyBehindItsMachCone) {
  EXPECT_FALSE(perceivedFrequency(200, 1.5, 500, 300));
  EXPECT_FALSE(perceivedFrequency(2000, 1, 500, 300));  // the cone of the speed of sound never opens
  EXPECT_TRUE(perceivedFrequency(2000, 1.5, 500, 300));
}

TEST(Doppler, FrontsGrowAndAtMostFortyEightAreKept) {
  DopplerWaves waves;
  waves.start(0, 6);
  for (int tick = 1; tick <= 3000; ++tick) waves.step(2.5, 1000, tick * 15);
  EXPECT_EQ(waves.count(), 48);
  EXPECT_LT(waves.fronts()[0].radius, waves.fronts()[1].radius);
  // Past 1090 pixels the source starts again at -90.
  DopplerWaves edge;
  for (int tick = 1; tick <= 437; ++tick) edge.step(2.5, 1000, 0);
  EXPECT_DOUBLE_EQ(edge.source(), -90);
  DopplerWaves still;
  still.start(0, 4);
  for (int tick = 1; tick <= 100; ++tick) still.step(0, 1000, tick * 15);
  EXPECT_EQ(still.count(), 5);  // one front every 250 ms in 1.5 s: at 255, 510, 765, 1020 and 1275 ms
  EXPECT_EQ(still.fronts()[0].centre, 0);
}

TEST(Doppler, TheWindowStartsMovingAndStopsOnEsc) {
  ui::Driver driver;
  const support::Override<int> preselection(base::seitenwahl, 13);
  driver.open<Tfnform>();
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.tick(50);
  driver.key("Esc");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_TRUE(driver.has("Simulation starten"));
  EXPECT_EQ(driver.windowCount(), 1);
}

}  // namespace
}  // namespace topics::collections
