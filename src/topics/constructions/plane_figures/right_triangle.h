#pragma once

#include <array>
#include <optional>

#include "platform/text.h"

/// The triangle with the right angle at C from two of nine quantities.
namespace topics::constructions {

/// a, b, c, the height h on c, the segments p (below a) and q (below b) of c, α and β in radians, the area.
enum RightPart { kLegA, kLegB, kHypotenuse, kHeight, kSegmentP, kSegmentQ, kAngleAlpha, kAngleBeta, kRightArea };
using RightParts = std::array<double, 9>;

/// The error text of a pair that admits no right triangle.
inline constexpr int kNoRightTriangle = 6;

struct RightTriangleSolution {
  int error = 0;
  std::optional<RightParts> parts;  ///< nothing while fewer than two are given
  std::array<bool, 9> used{};
};

/// The first two positive quantities decide, angles in degrees.
RightTriangleSolution rechtwinkligberechnen(const RightParts& typed);

/// The listing of the solved triangle.
platform::Lines rechtwinkligausgeben(const RightParts& v);

}  // namespace topics::constructions
