#pragma once

#include <array>
#include <optional>
#include <variant>

namespace topics::explanations {

/// The parts of a spherical triangle in radians: sides a, b, c, then the angles α, β, γ opposite them. An open part
/// is none.
using SphericalParts = std::array<std::optional<double>, 6>;

struct SphericalTriangle {
  std::array<double, 6> parts;
  double excess;
  std::optional<double> circumradius;  ///< as an angle; none where the formula's cosine vanishes
  double inradius;
};

/// Why there is no triangle: the numbers of the error texts.
enum class SphericalError { NoTriangle = 6, NotThreeParts = 48 };

/// Completes the triangle from exactly three parts. Given parts are never changed: where two triangles fit (two
/// sides and an angle opposite one of them, or two angles and a side opposite one of them), the one whose unknown
/// angle or side is not above 90° is taken if it satisfies the cosine laws, else the other.
std::variant<SphericalTriangle, SphericalError> solveSphericalTriangle(const SphericalParts& given);

}  // namespace topics::explanations
