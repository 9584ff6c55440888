#pragma once

#include <optional>
#include <string>

#include "platform/text.h"

/// The iterations of the pages on root finding and quadrature: one term, one interval, three methods side by side.
namespace topics::functions {

/// What the two pages read from their fields.
struct IterationInput {
  std::string term;      ///< in X
  double a = 0, b = 0;   ///< the interval, or the start value and a second point
  int decimals = 6;      ///< 2 to 8: the tolerance is 10^-decimals, and the lists show that many decimals
  int maxEntries = 100;  ///< raised to 20 when smaller
  double factorC = 0.8;  ///< of the fixed-point steps x - C·f(x)
};

/// What one method wrote into its list, and its result when it found one.
struct MethodResult {
  platform::Lines lines;
  std::optional<double> value;
};

inline constexpr int kRootFinders = 19;

/// The number of the error text that refuses the interval: 39 when b is not greater than a, 40 when f(a) and f(b)
/// have no opposite signs.
std::optional<int> rootIntervalError(const IterationInput& input);

/// Runs root finder `method` (0 to 18, in the order of the list "naeh") on the input. The term goes into term slot 1,
/// its derivatives into slots 8 and 9. A method that diverges, meets a zero denominator or runs out of entries ends
/// its list with "Abbruch" and has no result.
MethodResult findRoot(int method, const IterationInput& input);

}  // namespace topics::functions
