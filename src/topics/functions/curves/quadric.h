#pragma once

#include <optional>
#include <string>
#include <vector>

#include "topics/functions/curves/function_tables.h"

namespace topics::functions {

/// a X² + b Y² + c Z² + d Z + e = 0, a quadric without mixed terms.
struct Quadric {
  double a = 0, b = 0, c = 0, d = 0, e = 0;
};

/// The line of the text list "flaeche2" that names the type, 1 to 17; nothing when c·d ≠ 0 or the leading
/// coefficient is 0.
std::optional<int> quadricType(Quadric q);

/// The heights z over the grid: each cell holds both solutions "z1; z2" (c ≠ 0) or the one solution (c = 0), and "-"
/// where there is none.
std::vector<std::string> quadricHeights(const Quadric& q, const Columns& xs, double from, double to, double step);

}  // namespace topics::functions
