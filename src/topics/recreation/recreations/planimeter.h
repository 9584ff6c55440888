#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

namespace topics::recreation {

/// A polar planimeter: a pole arm about the pole P and a tracer arm of the same length hinged to its end. Moving the
/// tracer point F turns the integrating wheel; over a closed path that does not go round P, four times its reading is
/// the area enclosed, in square pixels. Angles count counter-clockwise with y pointing up.
struct Planimeter {
  ui::Vec2 pole{-1, -1};
  double length = 400;
  double alpha = 1.3962634;   ///< of the pole arm, 80°
  double alpha0 = 1.3962634;  ///< at the last reset
  double gamma = -0.5235988;  ///< of the tracer arm, −30°
  long double wheel = 0;      ///< the integrator S

  ui::Vec2 joint() const;
  ui::Vec2 tracer() const;
  /// Whether F can reach the point at all.
  bool reaches(ui::Vec2 q) const;
  /// Moves F to q, or as near as the stretched arms get, and integrates the move.
  void moveTracerTo(ui::Vec2 q);
  /// Measures from here on.
  void reset();
  /// |4 S| / 100: small grid squares of 10 by 10 pixels.
  double areaUnits() const;
};

/// The points of a demonstration path in picture coordinates, for the figures 1 to 7 of the list of examples; the
/// coast lines 6 and 7 come from `coasts`, the text list of their outlines. Empty for "-".
std::vector<ui::Vec2> demonstrationPath(int figure, int width, int height, const platform::Lines& coasts);

/// The outline of a coast line: section "[1" or "[2" of the text list, points "x,y" relative to the picture's corner.
std::vector<ui::Vec2> coastOutline(const platform::Lines& coasts, int section);

}  // namespace topics::recreation
