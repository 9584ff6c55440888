#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/geometry.h"

/// The quadrilaterals of "Flächen", computed in world units with the corner A at the origin and AB along the x axis
/// (the kite's axis AC). Angles are typed in degrees. Nothing where the sizes admit no figure.
namespace topics::constructions {

struct AngleLine {
  std::string label;  ///< "Winkel bei B "
  double degrees = 0;
};

struct Quadrilateral {
  std::array<ui::Vec2, 4> corners;  ///< A, B, C, D counter-clockwise
  double area = 0;
  double perimeter = 0;
  double ac = 0;  ///< diagonal AC
  double bd = 0;
  std::vector<AngleLine> angles;
};

std::optional<Quadrilateral> rechteck(double a, double b);
/// Sides a and b and the height h on a.
std::optional<Quadrilateral> parallelogramm(double a, double b, double h);
/// The parallel sides a and c, the height h and the angle α at A, up to 90°.
std::optional<Quadrilateral> trapez(double a, double c, double h, double alpha);
/// AB = AD = a, BC = CD = b, and γ between AB and the axis AC. The rhombus is the kite with b = a.
std::optional<Quadrilateral> drachenviereck(double a, double b, double gamma, bool rhombus = false);
/// Four sides and the angle α at A; B follows from the triangles ABD and BCD.
std::optional<Quadrilateral> viereck(double a, double b, double c, double d, double alpha);

}  // namespace topics::constructions
