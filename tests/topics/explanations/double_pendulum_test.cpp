#include "topics/explanations/explanation/double_pendulum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace topics::explanations {
namespace {

TEST(DoublePendulum, TheMotionKeepsItsEnergy) {
  PendulumState y{std::numbers::pi / 4, 1, 3 * std::numbers::pi / 4, 0};
  const double energy = pendulumEnergy(y);
  for (int i = 0; i < 20000; ++i) y = rungeKuttaStep(y, 0.002);
  EXPECT_NEAR(pendulumEnergy(y), energy, 1e-6);
  EXPECT_LE(std::abs(y.theta1), std::numbers::pi);
  EXPECT_LE(std::abs(y.theta2), std::numbers::pi);
}

TEST(DoublePendulum, SmallSwingsInTheSlowNormalModeHaveItsPeriod) {
  // For equal arms and masses the slow mode has θ2 = √2·θ1 and ω² = (2 − √2)·g/l.
  const double a = 0.001, omega = std::sqrt((2 - std::sqrt(2.0)) * kGravityByLength);
  PendulumState y{a, 0, std::sqrt(2.0) * a, 0};
  const double h = 0.001, period = 2 * std::numbers::pi / omega;
  for (int i = 0; i < static_cast<int>(std::round(period / h)); ++i) y = rungeKuttaStep(y, h);
  EXPECT_NEAR(y.theta1, a, 1e-5);
  EXPECT_NEAR(y.theta2, std::sqrt(2.0) * a, 1e-5);
}

TEST(DoublePendulum, AtRestHangingDownNothingMoves) {
  const PendulumState d = pendulumDerivative({});
  EXPECT_EQ(d.omega1, 0);
  EXPECT_EQ(d.omega2, 0);
}

}  // namespace
}  // namespace topics::explanations
