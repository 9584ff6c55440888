#pragma once

#include <string_view>

namespace topics::triangle {

/// Coordinates and coefficients that the coordinate windows accept: beyond this a square no longer says anything.
inline constexpr double kLargestValue = 1e6;

/// What the user typed into a field of the coordinate windows: empty is 0; otherwise a number with comma or point or
/// a term, such as "2*pi" or "cos(pi/4)", evaluated at x = 0. Throws a `platform::Error` that names the field by its
/// caption for text that is no term, has no value there or lies beyond ±`kLargestValue`.
double feldwert(std::string_view text, std::string_view caption);

}  // namespace topics::triangle
