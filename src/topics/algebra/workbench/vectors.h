#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/vector3.h"
#include "platform/ui/geometry.h"

namespace topics::algebra {

/// The four vectors a, b, c, d of the vector page.
using FourVectors = std::array<base::Vec3, 4>;

/// "(1 | 0 | -2,5)"
std::string vectorText(const base::Vec3& v);

/// The angle of a cosine as the page writes it, "90°"; rounding beyond ±1 counts as ±1.
std::string angleText(double cosine);

/// How many of the vectors are linearly independent, with a tolerance relative to their size.
int vectorRank(const std::vector<base::Vec3>& vectors);

/// Everything the page computes from the four vectors, one line of caption, tab and value each: unit vectors, sums,
/// scalar products, lengths, angles, projections, vector, triple and quadruple products, direction cosines, and the
/// linear combinations and dependences. Empty lines separate the groups.
std::vector<std::string> vectorReport(const FourVectors& vectors);

/// The factors r and s of c = r·a + s·b in the plane; none when a and b are parallel or one of them is 0.
std::optional<std::pair<double, double>> planeFactors(ui::Vec2 a, ui::Vec2 b, ui::Vec2 c);

/// "c = 2 a +3 b", or the sentence that c has no such form.
std::string planeCombinationText(const std::optional<std::pair<double, double>>& factors);

}  // namespace topics::algebra
