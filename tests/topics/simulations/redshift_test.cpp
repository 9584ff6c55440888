#include "topics/simulations/mixed_topics/redshift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/globals.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/simulations/mixed_topics/mixed_window.h"

namespace topics::simulations {
namespace {

constexpr double c = kLightSpeedKms;

TEST(Redshift, VelocitiesInWholeHundreds) {
  EXPECT_EQ(*classicalVelocity(0), 0);
  EXPECT_EQ(relativisticVelocity(0), 0);
  EXPECT_EQ(*classicalVelocity(0.5), 149900);                                         // c/2
  EXPECT_EQ(relativisticVelocity(0.5), 100 * std::nearbyint(1.25 / 3.25 * c / 100));  // 5/13 c
  EXPECT_FALSE(classicalVelocity(1));
  EXPECT_EQ(relativisticVelocity(1), 179900);                                     // 0.6 c
  EXPECT_EQ(relativisticVelocity(6), 100 * std::nearbyint(48.0 / 50 * c / 100));  // 0.96 c
}

TEST(Redshift, GravitationalComparison) {
  EXPECT_NEAR(*gravitationalDistance(0.5), 0.8, 1e-12);
  EXPECT_NEAR(*gravitationalDistance(1), 1.0 / 3, 1e-12);
  EXPECT_NEAR(*gravitationalDistance(6), 49.0 / 48 - 1, 1e-12);
  EXPECT_FALSE(gravitationalDistance(0));
}

TEST(Redshift, BandRunsFromRedToViolet) {
  EXPECT_EQ(spectrumX(720), 18);
  EXPECT_EQ(spectrumX(300), 603);
  EXPECT_EQ(spectrumX(393.4), 473);  // the calcium line, 473 pixels right of the shift
  EXPECT_EQ(spectrumColour(0), (ui::Color{175, 0, 0}));
  EXPECT_EQ(spectrumColour(195).blue(), 255 - 6 * 29);
}

TEST(RedshiftPage, ShiftsTheLinesWithZ) {
  const support::Override<int> preselection(base::seitenwahl, Tpformx11::kRedshift);
  ui::Driver driver;
  driver.open<Tpformx11>();
  driver.set("Rotverschiebung z =", "0.5");
  driver.tick();
  std::string calcium = driver.text("Calcium");
  std::replace(calcium.begin(), calcium.end(), ',', '.');
  EXPECT_EQ(calcium, "590.1 nm");
  std::string gravitation = driver.text("Gravitation");
  std::replace(gravitation.begin(), gravitation.end(), ',', '.');
  EXPECT_NE(gravitation.find(" 0.8fachen"), std::string::npos) << gravitation;
}

}  // namespace
}  // namespace topics::simulations
