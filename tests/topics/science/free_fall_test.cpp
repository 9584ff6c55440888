#include "topics/science/physics/free_fall.h"

#include <gtest/gtest.h>

#include <cmath>

namespace topics::science {
namespace {

TEST(FreeFall, TheSpeedApproachesTheTerminalSpeedAtAnySpan) {
  EXPECT_NEAR(*terminalSpeed(0.1), 31.32, 0.005);  // √(98.1 / 0.1)
  EXPECT_FALSE(terminalSpeed(0));
  // v(t) = v∞ tanh(g t / v∞) for a fall from rest.
  const double vInf = std::sqrt(98.1 / 0.1);
  const std::vector<FallState> ten = freeFall(0.1, 10, 994);
  EXPECT_NEAR(ten.back().t, 10, 1e-9);
  EXPECT_NEAR(ten.back().v, vInf * std::tanh(9.81 * 10 / vInf), 0.01);
  // A long span with strong drag stays at the terminal speed instead of running away.
  const std::vector<FallState> long_ = freeFall(3, 1000, 500);
  EXPECT_NEAR(long_.back().v, std::sqrt(98.1 / 3), 1e-6);
}

TEST(FreeFall, WithoutDragTheBodyFallsFreely) {
  const std::vector<FallState> fall = freeFall(0, 2, 2000);
  EXPECT_EQ(fall.front().v, 0);
  EXPECT_NEAR(fall.back().v, 9.81 * 2, 1e-9);
  EXPECT_NEAR(fall.back().s, 9.81 * 2 * 2 / 2, 0.02);
}

}  // namespace
}  // namespace topics::science
