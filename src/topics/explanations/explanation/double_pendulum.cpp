#include "topics/explanations/explanation/double_pendulum.h"

#include <cmath>
#include <numbers>

namespace topics::explanations {
namespace {

PendulumState plus(const PendulumState& y, double h, const PendulumState& k) {
  return {y.theta1 + h * k.theta1, y.omega1 + h * k.omega1, y.theta2 + h * k.theta2, y.omega2 + h * k.omega2};
}

double wrapped(double angle) {
  constexpr double pi = std::numbers::pi;
  if (angle < -pi) return angle + 2 * pi;
  if (angle > pi) return angle - 2 * pi;
  return angle;
}

}  // namespace

PendulumState pendulumDerivative(const PendulumState& y) {
  using std::sin;
  const double g = kGravityByLength;
  const double c = std::cos(y.theta1 - y.theta2), s = sin(y.theta2 - y.theta1);
  const double w1 = y.omega1 * y.omega1, w2 = y.omega2 * y.omega2;
  return {y.omega1, (s * (w1 * c + w2) - g * (2 * sin(y.theta1) - sin(y.theta2) * c)) / (2 - c * c), y.omega2,
          (s * (2 * w1 + w2 * c) - 2 * g * (sin(y.theta1) * c - sin(y.theta2))) / (c * c - 2)};
}

PendulumState rungeKuttaStep(const PendulumState& y, double h) {
  const PendulumState k1 = pendulumDerivative(y), k2 = pendulumDerivative(plus(y, h / 2, k1)),
                      k3 = pendulumDerivative(plus(y, h / 2, k2)), k4 = pendulumDerivative(plus(y, h, k3));
  const auto sum = [&](double PendulumState::*part) {
    return y.*part + h / 3 * ((k1.*part + k4.*part) / 2 + k2.*part + k3.*part);
  };
  return {wrapped(sum(&PendulumState::theta1)), sum(&PendulumState::omega1), wrapped(sum(&PendulumState::theta2)),
          sum(&PendulumState::omega2)};
}

double pendulumEnergy(const PendulumState& y) {
  const double kinetic =
      y.omega1 * y.omega1 + y.omega2 * y.omega2 / 2 + y.omega1 * y.omega2 * std::cos(y.theta1 - y.theta2);
  return kinetic - kGravityByLength * (2 * std::cos(y.theta1) + std::cos(y.theta2));
}

}  // namespace topics::explanations
