#pragma once

#include <array>
#include <cstdint>

#include "platform/ui/bitmap.h"

namespace topics::simulations {

enum class RippleObstacle { None, Square, Slit };

/// Waves on a water surface of 256 × 256 cells: heights in signed bytes, spread by a discrete wave equation with
/// damping, and shown as a picture refracted and brightened by them.
class RippleTank {
 public:
  static constexpr int kSide = 256;

  /// A cone of `height` at the centre, falling to 0 at the radius; it replaces what was there.
  void drop(int cx, int cy, int radius, int height = 16);
  /// One step of the wave equation; `damping` is the share of the height lost per step.
  void step(float damping, RippleObstacle obstacle);
  void clear();

  int height(int x, int y) const { return now_[index(x, y)]; }
  void setHeight(int x, int y, int height) { now_[index(x, y)] = static_cast<std::int8_t>(height); }
  /// The height one step before, which `drop` writes.
  int previousHeight(int x, int y) const { return before_[index(x, y)]; }

  /// The background of the same size seen through the water, with the obstacle upon it.
  void render(const ui::Bitmap& background, ui::Bitmap& picture, RippleObstacle obstacle) const;

  static bool isObstacle(int x, int y, RippleObstacle obstacle);

 private:
  using Heights = std::array<std::int8_t, kSide * kSide>;
  static constexpr int index(int x, int y) { return x + kSide * y; }

  Heights now_{};
  Heights before_{};
};

}  // namespace topics::simulations
