#pragma once

#include <cmath>
#include <string_view>
#include <utility>

/// The least and the greatest value of a term over a closed range as the language reads it, as a lower and an upper
/// sum need them: bounded from within by its values at doubles of the range, and from without by its enclosures over
/// pieces of it. Values at chosen places alone miss the peak 10^6 of 10^6/(1+(10^6·(x-0.3))^2) at 0,3 between them.
namespace search {

struct ValueBounds {
  std::pair<double, double> least{-HUGE_VAL, HUGE_VAL}, most{-HUGE_VAL, HUGE_VAL};  ///< the infimum and the supremum
  /// Both are bounded within the tolerance; false where the budget ran out first, or where a piece has no
  /// enclosure or a place no value.
  bool proven = false;
};

/// The piece whose enclosure leaves the most open is halved, and its middle read, until the tolerance is met.
ValueBounds valueBounds(std::string_view term, double a, double b, double tolerance);

}  // namespace search
