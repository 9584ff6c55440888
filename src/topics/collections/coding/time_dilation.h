#pragma once

namespace topics::collections {

/// What the two light clocks show after `seconds` of the resting clock, when the other moves at `speed` times the
/// speed of light.
struct ClockReadings {
  double factor = 1;      ///< k = √(1 - v²), the rate of the moving clock
  double dilation = 1;    ///< 1 / k
  double resting = 0;     ///< dial units of the resting clock, 50 a second
  double moving = 0;      ///< dial units of the moving clock
  double difference = 0;  ///< resting minus moving
};

ClockReadings clockReadings(double speed, double seconds);

}  // namespace topics::collections
