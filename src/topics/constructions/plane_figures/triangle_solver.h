#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "platform/ui/geometry.h"

/// A triangle from three of its sides and angles, or from three points, and the list of its quantities.
namespace topics::constructions {

/// Sides a, b, c and the opposite angles α, β, γ in radians.
struct Triangle {
  double a = 0, b = 0, c = 0;
  double alpha = 0, beta = 0, gamma = 0;

  /// A at the origin, B on the positive x axis, C above it.
  std::array<ui::Vec2, 3> vertices() const;
};

/// The error text of data that admit no triangle.
inline constexpr int kNoTriangle = 7;

struct TriangleSolution {
  int error = 0;  ///< 0 or `kNoTriangle`
  /// None while fewer than three parts are given; two when two sides and an angle opposite the shorter one are.
  std::vector<Triangle> triangles;
  std::array<bool, 6> used{};  ///< the parts it was solved from: the first three positive ones
};

/// The parts a, b, c, α, β, γ as typed, angles in degrees; 0 or less means not given.
TriangleSolution dreieckberechnen(const std::array<double, 6>& typed);

/// The triangle of three points; nothing for coincident or collinear points.
std::optional<Triangle> dreieckauspunkten(ui::Vec2 a, ui::Vec2 b, ui::Vec2 c);

/// The listing: sides, angles, bisectors, medians, heights, area, perimeter, in- and circumradius, then the two
/// circle centres and the centroid of the triangle at `vertices`, whose centroid has `centroidDecimals`.
platform::Lines dreieckausgeben(const Triangle& t, const std::array<ui::Vec2, 3>& vertices, int centroidDecimals);

/// The circumcentre of three points; nothing if they are collinear.
std::optional<ui::Vec2> umkreismittelpunkt(const std::array<ui::Vec2, 3>& p);

}  // namespace topics::constructions
