#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "search/range_search.h"
#include "terms/term.h"

namespace topics::explanations {

inline constexpr std::size_t kMaxRoots = 200;

/// A function and its derivative, compiled once for the thousands of evaluations of a picture.
struct NewtonFunction {
  explicit NewtonFunction(const std::string& text);

  std::string text;
  std::string derivativeText;  ///< empty when the term cannot be differentiated
  terms::Term f;
  terms::Term derivative;
};

/// The proven roots of f between xmin and xmax by the shared search over a range, no poles: largest first when the
/// derivative exists, otherwise ascending, and at most 200 of them. `keepGoing` is asked now and then with the share
/// done; when it says no, the roots found so far come back with a word that the search was stopped.
struct NewtonRoots : search::FoundRoots {
  std::size_t count = 0;  ///< of all that were proven, also beyond 200
  std::string missing;  ///< "Möglicherweise fehlen Nullstellen …", naming where; empty when every place was decided
  bool vanishes = false;       ///< f is 0 all over the range, as SIN(X)^2+COS(X)^2-1: no single roots are meant
  bool withoutValues = false;  ///< the search proved that f has no value in the range, as 10^11*X
};
NewtonRoots newtonRoots(const NewtonFunction& function, double xmin, double xmax,
                        const std::function<bool(double done)>& keepGoing = {});

/// Newton's method from x: the number of steps to |f| < 0.0001 (1 to 19) and the number (from 1) of the last listed
/// root within 0.08 of where it ends, 0 for none; nothing when the derivative vanishes, the values grow to 10000 or it
/// does not settle.
struct NewtonRun {
  int steps = 0;
  int root = 0;
};
std::optional<NewtonRun> newtonschritte(const NewtonFunction& function, const std::vector<double>& roots, double x);

/// The points of the drawn iteration from x: on the axis, on the curve, on the axis, ... Each step's tangent runs from
/// a curve point to the next axis point. It ends when |f| < 0.001, after 10 steps, or at a value that `inPicture`
/// refuses.
std::vector<std::pair<double, double>> newtonPath(const NewtonFunction& function, double x,
                                                  const std::function<bool(double)>& inPicture);

}  // namespace topics::explanations
