#pragma once

#include <string>
#include <vector>

/// The result lines that the polyhedra window writes on its picture: volume, surface, radii, heights and angles of
/// the polyhedra of positions 0 to 26 and of the curved solids, from the dimensions typed, not from the drawing.
namespace topics::constructions {

struct MeasureLine {
  std::string caption;
  std::string value;
};

/// The lines of the polyhedron at this position of "Polyeder" for the dimensions a to d; none for a ≤ 0 and where
/// the position has no formulas.
std::vector<MeasureLine> polyhedronMeasures(int position, double a, double b, double c, double d);
/// The same for the curved solids; none unless a > 0 and b > 0.
std::vector<MeasureLine> curvedSolidMeasures(int position, double a, double b, double c);

}  // namespace topics::constructions
