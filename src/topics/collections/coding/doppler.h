#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace topics::collections {

/// The frequency that a receiver hears from a source of 500 Hz: the source at `sourceX` moves along the axis at
/// `speed` times the speed of the waves (pixels per step, the waves running one pixel per step), the receiver stands
/// at `receiverX` and `depth` pixels off the axis. Nothing while the receiver still lies outside the Mach cone of a
/// source at least as fast as its waves.
std::optional<double> perceivedFrequency(double sourceX, double speed, double receiverX, double depth);

/// The wave fronts of a moving source: each step the source moves on and every front grows by one pixel, and a new
/// front starts at the source once an emission interval has passed.
class DopplerWaves {
 public:
  static constexpr int kFronts = 48;
  struct Front {
    int centre = 0;  ///< along the axis, from its start
    int radius = 0;  ///< 0 for no front
  };

  /// Clears the fronts and starts the emission clock; the source keeps its place.
  void start(std::int64_t nowMs, double frontsPerSecond);
  void setRate(double frontsPerSecond);
  /// One step; the source re-enters 90 pixels before the start once it is 90 pixels past `width`.
  void step(double speed, int width, std::int64_t nowMs);
  void clear();

  double source() const { return source_; }
  const std::array<Front, kFronts>& fronts() const { return fronts_; }
  int count() const { return count_; }

 private:
  double source_ = 0;
  std::array<Front, kFronts> fronts_{};
  int count_ = 0;
  std::int64_t lastEmission_ = 0;
  double intervalMs_ = 250;
};

}  // namespace topics::collections
