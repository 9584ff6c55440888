#include "topics/explanations/fourteen_topics/physics_diagrams.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace topics::explanations {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

TEST(PhysicsDiagrams, MaxwellSpeedsOfAmmoniaAt300Kelvin) {
  const double vp = mostProbableSpeed(300, 481);
  EXPECT_THAT(vp, DoubleNear(537.22, 0.01));
  // The density integrates to 1 and peaks at the most probable speed.
  double sum = 0;
  for (double v = 0.5; v < 5000; v += 1) sum += maxwellDensity(v, 300, 481);
  EXPECT_THAT(sum, DoubleNear(1, 1e-6));
  EXPECT_GT(maxwellDensity(vp, 300, 481), maxwellDensity(vp * 0.99, 300, 481));
  EXPECT_GT(maxwellDensity(vp, 300, 481), maxwellDensity(vp * 1.01, 300, 481));
}

TEST(PhysicsDiagrams, CriticalPointsOfVanDerWaalsGases) {
  // Ammonia: 406 K and 11.35 MPa; propane, with a = 930000, lies near its measured 370 K.
  const CriticalPoint ammonia = criticalPoint({424000, 37.2});
  EXPECT_THAT(ammonia.temperature, DoubleNear(406.15, 0.01));
  EXPECT_THAT(ammonia.pressure, DoubleNear(11.35, 0.01));
  EXPECT_THAT(ammonia.volume, DoubleNear(111.6, 1e-9));
  EXPECT_THAT(criticalPoint({930000, 90.0}).temperature, DoubleNear(368.2, 0.1));
  // At the critical point the isotherm is flat.
  const VanDerWaals gas{424000, 37.2};
  const double h = 1e-3, vc = ammonia.volume, tc = ammonia.temperature;
  EXPECT_NEAR(vanDerWaalsPressure(gas, vc, tc), ammonia.pressure, 1e-9);
  EXPECT_NEAR((vanDerWaalsPressure(gas, vc + h, tc) - vanDerWaalsPressure(gas, vc - h, tc)) / (2 * h), 0, 1e-6);
}

TEST(PhysicsDiagrams, RadiationOfABlackBody) {
  EXPECT_THAT(wienWavelength(4500), DoubleNear(644.44, 0.01));
  EXPECT_THAT(wienWavelength(3000), DoubleNear(966.67, 0.01));
  // The law peaks near Wien's wavelength, and gives 0 rather than a overflow far on the short side.
  const double peak = planckIntensity(wienWavelength(5000) * 0.99, 5000);
  EXPECT_GT(planckIntensity(wienWavelength(5000), 5000), 0.95 * peak);
  EXPECT_EQ(planckIntensity(0.01, 100), 0);
  EXPECT_TRUE(std::isfinite(planckIntensity(1e-6, 100)));
  EXPECT_EQ(radiationTemperature(60000), 50000);
  EXPECT_EQ(radiationTemperature(-5), 100);
  EXPECT_EQ(radiationTemperature(3500), 3500);
}

TEST(PhysicsDiagrams, ShellsAndOrbitalsFollowTheConfiguration) {
  const SubshellCounts copper = subshellCountsOf("22626:1");  // [Ar] 3d10 4s1
  EXPECT_THAT(shellCounts(copper), ElementsAre(2, 8, 18, 1, 0, 0, 0));
  const std::vector<SubshellBoxes> boxes = orbitalBoxes(copper);
  ASSERT_EQ(boxes.size(), 19u);
  EXPECT_EQ(boxes[5].letter, 's');  // 4s comes before 3d
  EXPECT_EQ(boxes[5].n, 4);
  EXPECT_THAT(boxes[5].orbitals, ElementsAre(1));
  EXPECT_THAT(boxes[6].orbitals, ElementsAre(2, 2, 2, 2, 2));
  // Nitrogen's three 2p electrons sit one in each orbital (Hund's rule).
  EXPECT_THAT(orbitalBoxes(subshellCountsOf("223"))[2].orbitals, ElementsAre(1, 1, 1));
  // Ytterbium: 4f14 and no 5d electron.
  const std::vector<SubshellBoxes> ytterbium = orbitalBoxes(subshellCountsOf("22626:26:>26002"));
  EXPECT_THAT(ytterbium[12].orbitals, ElementsAre(2, 2, 2, 2, 2, 2, 2));
  EXPECT_TRUE(ytterbium[13].orbitals.empty());
  // Hydrogen: one box in 1s, nothing else.
  EXPECT_THAT(orbitalBoxes(subshellCountsOf("1"))[0].orbitals, ElementsAre(1));
  EXPECT_TRUE(orbitalBoxes(subshellCountsOf("1"))[1].orbitals.empty());
}

}  // namespace
}  // namespace topics::explanations
