#pragma once

#include <string_view>

namespace base {

/// The largest value a coordinate field accepts: beyond this a square no longer says anything.
inline constexpr double kLargestFieldValue = 1e6;

/// What the user typed into a coordinate field: empty is 0; otherwise a number with comma or point or a term such as
/// "2*pi" or "cos(pi/4)", in capitals, evaluated at x = 0. Throws a `platform::Error` that names the field by
/// `meaning` for text that is no term, has no value there or lies beyond ±`largest`.
double feldwert(std::string_view text, std::string_view meaning, double largest = kLargestFieldValue);

}  // namespace base
