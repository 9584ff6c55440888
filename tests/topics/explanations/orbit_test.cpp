#include "topics/explanations/explanation/orbit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/globals.h"
#include "support/override.h"

namespace topics::explanations {
namespace {

constexpr double kAU = 1.496e11, kYear = 86400 * 365.242, GM = kGravitationalConstant * 1.989e30;

TEST(Orbit, OneAstronomicalUnitAboutTheSunTakesAYear) {
  OrbitElements known;
  known[kSemiMajorAxis] = kAU;
  const OrbitElements orbit = completeOrbit(known, GM);
  ASSERT_TRUE(orbit[kPeriod]);
  EXPECT_NEAR(*orbit[kPeriod] / kYear, 1, 5e-4);
  EXPECT_FALSE(orbit[kEccentricity]);
}

TEST(Orbit, PerihelionAndAphelionCompleteTheOrbitAndTheSpeedsFollowVisViva) {
  OrbitElements known;
  known[kPerihelion] = 0.586 * kAU;  // Halley's comet
  known[kAphelion] = 35.08 * kAU;
  const OrbitElements orbit = completeOrbit(known, GM);
  const double a = (0.586 + 35.08) / 2 * kAU, q = 0.586 * kAU, Q = 35.08 * kAU;
  EXPECT_NEAR(*orbit[kSemiMajorAxis], a, 1);
  EXPECT_NEAR(*orbit[kLinearEccentricity], a - q, 1);
  EXPECT_NEAR(*orbit[kEccentricity], (Q - q) / (Q + q), 1e-12);
  EXPECT_NEAR(*orbit[kPeriod], 2 * M_PI * std::sqrt(a * a * a / GM), 1);
  EXPECT_NEAR(*orbit[kPerihelionSpeed], std::sqrt(GM * (2 / q - 1 / a)), 1e-6);
  EXPECT_NEAR(*orbit[kAphelionSpeed], std::sqrt(GM * (2 / Q - 1 / a)), 1e-6);
}

TEST(Orbit, ACircleHasOneSpeedAndGivenSpeedsStay) {
  OrbitElements known;
  known[kSemiMajorAxis] = kAU;
  known[kEccentricity] = 0;
  known[kAphelionSpeed] = 12345;
  const OrbitElements orbit = completeOrbit(known, GM);
  EXPECT_NEAR(*orbit[kPerihelionSpeed], std::sqrt(GM / kAU), 1e-9);
  EXPECT_EQ(*orbit[kAphelionSpeed], 12345);
  EXPECT_EQ(*orbit[kLinearEccentricity], 0);
}

TEST(Orbit, SmallAndLargeNumbersAreWrittenInScientificFormWithTheDecimalMark) {
  const support::Override<bool> comma(base::dezimalkomma, true);
  EXPECT_EQ(orbitzahl(1.5), "1,5");
  EXPECT_EQ(orbitzahl(123456), " 1,23456000E+0005");
  EXPECT_EQ(orbitzahl(-0.25), "-2,50000000E-0001");
  EXPECT_EQ(orbitzahl(0.00001), " 1,00000000E-0005");
  const support::Override<bool> point(base::dezimalkomma, false);
  EXPECT_EQ(orbitzahl(667478.725), " 6.67478725E+0005");
}

}  // namespace
}  // namespace topics::explanations
