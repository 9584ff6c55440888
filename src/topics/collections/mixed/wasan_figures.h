#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace topics::collections {

/// The figures of Japanese temple geometry on the square of side 1.
inline constexpr int kWasanProblems = 31;

/// The colours of the Wasan figures: the square's fill, then the five circle sizes. They stay as the user sets them for
/// as long as the program runs.
inline std::array<ui::Color, 6> wasanFarben = {ui::Color(255, 128, 192), ui::Color(0, 128, 255),
                                               ui::Color(255, 128, 0),   ui::Color(0, 255, 0),
                                               ui::Color(128, 0, 255),   ui::Color(240, 240, 128)};

/// One part of a figure, in units of the square's side, from its top left corner with y downward.
struct WasanShape {
  enum class Kind { Circles, Polygon, Lines };
  Kind kind = Kind::Circles;
  /// 2 to 6, a colour of `wasanFarben`; 0 for an outline that is always drawn.
  int colour = 0;
  double radius = 0;
  /// The centres of the circles, the corners of a polygon, or the points that the lines join.
  std::vector<ui::Vec2> points;
  /// Drawn so many pixels smaller, so that two large circles that touch do not overlap by rounding.
  double pixelsLess = 0;
};

/// The shapes of a problem, 1 to 31, in the order in which they are drawn; later ones cover earlier ones.
std::span<const WasanShape> wasanFigure(int problem);

/// The square of a picture: side = min(width, height) - 60, centred.
struct WasanSquare {
  WasanSquare(int width, int height);
  /// A point of the unit square in pixels.
  ui::Vec2 at(ui::Vec2 unit) const { return {left + unit.x * side, top + unit.y * side}; }

  int side, half, cx, cy, left, right, top, bottom;
};

}  // namespace topics::collections
