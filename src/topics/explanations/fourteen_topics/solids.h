#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/vector3.h"

namespace topics::explanations {

/// The eleven solids of the comparison: six polyhedra from the list "vkoerper", five round solids.
const std::vector<std::string_view>& solidNames();
inline constexpr int kPolyhedra = 6;
inline constexpr int kSphere = 9, kHalfSphere = 10;

/// A wire-frame model: the base's corners on the unit circle about the z axis, from z = 0 to z = 1.
struct SolidModel {
  std::vector<base::Vec3> points;
  std::vector<std::pair<int, int>> edges;  ///< indices into `points`, from 0
};

/// The text list "vkoerper": for each polyhedron "[" and its name, the number of points, the points "x y z", the
/// number of edges and the edges "a-b", counted from 1.
std::vector<std::string> vkoerperList();

/// The model of a polyhedron read from the list; none when its section is missing or damaged.
std::optional<SolidModel> polyhedronModel(const std::vector<std::string>& list, std::string_view name);
/// A round solid (6 to 10) with `n` points on each circle.
SolidModel roundModel(int index, int n);

/// The factor of x and y that gives a solid the base radius r, or with `equalArea` the base area π r².
double baseScale(int index, double r, bool equalArea);

struct SolidMeasures {
  double volume = 0;
  double surface = 0;
};
/// Volume and surface of solid `index` with base radius r (or the base area π r²) and height h.
SolidMeasures volumenoberflaeche(int index, double r, double h, bool equalArea);

/// How the model's axes lie on the screen: x along the angle a1 (radians, counter-clockwise, y up) shortened by f1, y
/// along a2 by f2, z straight up.
struct Projection {
  std::string_view name;
  double a1, f1, a2, f2;
};
const std::vector<Projection>& projections();

}  // namespace topics::explanations
