#pragma once

namespace topics::explanations {

/// A double pendulum of two equal arms and masses: the angles of the arms from the downward vertical, in radians,
/// and their angular speeds.
struct PendulumState {
  double theta1 = 0, omega1 = 0, theta2 = 0, omega2 = 0;
};

/// g / l of the pendulum.
inline constexpr double kGravityByLength = 0.8;

/// The time derivative of the state, from the equations of motion of the equal double pendulum.
PendulumState pendulumDerivative(const PendulumState& y);

/// One step of the classical Runge–Kutta method of order 4; the angles are brought back into -π..π afterwards.
PendulumState rungeKuttaStep(const PendulumState& y, double h);

/// The energy per m·l², which the motion keeps: the kinetic energy of both bobs and their height.
double pendulumEnergy(const PendulumState& y);

}  // namespace topics::explanations
