#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/range_search.h"
#include "platform/text.h"

namespace topics::algebra {

/// Left = right, or left > right, in X over a range.
struct EquationInput {
  std::string left;
  std::string right;
  double from = -100;
  double to = 100;
};

/// The range is scanned in this many steps for changes of sign of left - right.
inline constexpr int kScanSteps = 1000;

/// The solutions of left = right in the range, ascending, as the shared search over a range finds them in the
/// difference: simple, multiple and touching roots, roots a thousandth apart, steep crossings, and no pole. The terms
/// go into the slots 2 (left), 3 (right) and 5 (left - right).
using EquationRoots = base::FoundRoots;

EquationRoots equationRoots(const EquationInput& input);

/// The line below the solutions when `complete` is false.
inline const std::string kRootsMayBeMissing = base::mayBeMissing("Lösungen");

/// The points of the range where left - right may change its sign: its solutions, its poles (1/X at 0, TAN(X) at
/// π/2) and the edges of stretches where it is undefined (SQRT(X) at 0), ascending.
std::vector<double> inequalityBoundaries(const EquationInput& input);

/// An interval of the range in which left > right.
struct Interval {
  double from;
  double to;
};

/// The intervals in which left > right, between the boundaries and the ends of the range; the whole range when the
/// inequality holds everywhere.
std::vector<Interval> inequalityIntervals(const EquationInput& input, const std::vector<double>& boundaries);

/// "X = 1,414214" for each root, two to a line on a wide display; "Keine Lösung gefunden" for none.
platform::Lines rootLines(const EquationRoots& roots, bool twoToALine);
/// "[ -100 ; -2.00 ]": the ends of the range as the user gave them.
platform::Lines intervalLines(const std::vector<Interval>& intervals, const EquationInput& input);

}  // namespace topics::algebra
