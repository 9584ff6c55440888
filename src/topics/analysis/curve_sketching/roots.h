#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/range_search.h"
#include "terms/term.h"

namespace topics::analysis {

/// A function of x with the status of each value: a compiled term, or something made of terms.
using Function = std::function<terms::TermValue(double)>;

Function functionOf(const terms::Term& term);

/// What lies where a function changes its sign between two samples.
enum class Crossing {
  Zero,  ///< the value goes to 0
  Pole,  ///< the value grows without bound, or is undefined at the point
  Jump,  ///< the value jumps over 0 and stays away from it
};

/// A point where a function is 0 or changes its sign.
struct Root {
  double x = 0;
  Crossing kind = Crossing::Zero;
  bool signChange = true;  ///< false for a zero on a sample where the sign stays, such as x² at 0
  bool rising = false;     ///< the sign goes from - to + (only for a sign change)
};

/// The line of a list of zeros when the search could not decide every place.
inline const std::string kZerosMayBeMissing = base::mayBeMissing("Nullstellen");

/// What a scan of a range finds.
struct RootScan {
  std::vector<Root> roots;  ///< ascending
  bool complete = true;     ///< false: stopped, or not every place could be decided, and roots may be missing
};

/// The roots, poles and jumps of `g` in [a, b] by the shared search over a range, whose first grid has `steps` + 1
/// evenly spaced points (a + (b - a)·i/steps, so that the bounds and 0 are hit exactly): multiple and touching roots,
/// roots a thousandth apart and steep crossings beside poles. Empty optional if `g` is valid at no sample. `keepGoing`
/// is asked now and then with the share of the scan done; when it says no, what was found so far is returned.
std::optional<RootScan> findRoots(const Function& g, double a, double b, int steps,
                                  const std::function<bool(double done)>& keepGoing = {});

/// Whether `f` is defined at x and does not run away there, judged against its values at the samples around it.
bool continuousAt(const Function& f, double x, double lo, double hi);

}  // namespace topics::analysis
