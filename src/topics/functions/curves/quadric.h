#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "topics/functions/curves/function_tables.h"

namespace topics::functions {

/// a X² + b Y² + c Z² + d Z + e = 0, a quadric without mixed terms.
struct Quadric {
  double a = 0, b = 0, c = 0, d = 0, e = 0;
  friend bool operator==(const Quadric&, const Quadric&) = default;
};

/// The line of the text list "flaeche2" that names the type, 1 to 17; nothing when c·d ≠ 0 or the leading
/// coefficient is 0.
std::optional<int> quadricType(Quadric q);

/// How a quadric lies: the surface of its type in a standard position (the axis of a hyperboloid, cone, cylinder or
/// line along z, an elliptic paraboloid opening upwards), turned onto the true axes. The standard axis i becomes the
/// axis `axis[i]` (0 x, 1 y, 2 z) of the quadric, reversed where `sign[i]` is -1. X² + Z² = 0 is the line of the
/// standard z axis put onto the y axis.
struct QuadricOrientation {
  std::array<int, 3> axis{0, 1, 2};
  std::array<double, 3> sign{1, 1, 1};
  friend bool operator==(const QuadricOrientation&, const QuadricOrientation&) = default;
};
QuadricOrientation quadricOrientation(Quadric q);

/// The type text of the list with "{Achse}" replaced by the name of the axis the surface runs along: "die y-Achse".
std::string quadricTypeText(std::string_view line, const QuadricOrientation& orientation);

/// The heights z over the grid: each cell holds both solutions "z1; z2" (c ≠ 0) or the one solution (c = 0), and "-"
/// where there is none.
std::vector<std::string> quadricHeights(const Quadric& q, const Columns& xs, double from, double to, double step);

}  // namespace topics::functions
