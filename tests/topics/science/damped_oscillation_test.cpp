#include "topics/science/physics/damped_oscillation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace topics::science {
namespace {

TEST(DampedOscillation, TheStepsFollowTheExactSolution) {
  // m x'' + k x' + D x = 0 with D = 5, k = 0.5, m = 10: x = e^(−δt)(x₀ cos ωt + (v₀ + δx₀)/ω sin ωt),
  // δ = k / 2m, ω = √(D/m − δ²).
  const double D = 5, k = 0.5, m = 10, x0 = 2, v0 = 5, delta = k / (2 * m), omega = std::sqrt(D / m - delta * delta);
  const std::vector<OscillatorState> states = dampedOscillation(x0, v0, D, k, m, 0.0001, 90000);
  ASSERT_EQ(states.size(), 90001u);
  EXPECT_EQ(states.front().t, 0);
  EXPECT_EQ(states.front().x, x0);  // each row holds the state at its own time
  const OscillatorState& end = states.back();
  EXPECT_NEAR(end.t, 9, 1e-9);
  const double exact =
      std::exp(-delta * end.t) * (x0 * std::cos(omega * end.t) + (v0 + delta * x0) / omega * std::sin(omega * end.t));
  EXPECT_NEAR(end.x, exact, 2e-3);
}

TEST(DampedOscillation, AtRestNothingMoves) {
  for (const OscillatorState& s : dampedOscillation(0, 0, 5, 0.5, 10, 0.1, 50)) {
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.v, 0);
  }
}

}  // namespace
}  // namespace topics::science
