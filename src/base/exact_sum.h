#pragma once

#include <vector>

namespace base {

/// A sum of doubles without rounding on the way: each addition keeps what rounding would drop as a further partial,
/// so 10^20 + 0,5 − 10^20 is 0,5, where a running sum in any fixed precision loses the 0,5. The partials are long
/// doubles, whose exponents reach so far that no sum of doubles overflows them.
class ExactSum {
 public:
  void add(double x);
  /// The sum rounded once at the end, to within a unit of the last place of a long double, so that its double is
  /// within one of its own: a sum of 10^13 keeps its fourth decimal, which a double does not.
  long double value() const;

 private:
  /// Non-overlapping, in increasing magnitude: their exact sum is the sum of everything added.
  std::vector<long double> partials_;
};

}  // namespace base
