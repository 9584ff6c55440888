#pragma once

#include <complex>
#include <vector>

#include "platform/checked.h"

namespace base {

/// The roots that a solver found for c[0]·xⁿ + … + c[n] (the highest power first, c[0] not 0), in their order,
/// made as exact as the doubles of the coefficients allow. Rounding spreads a k-fold root into k roots on a small
/// circle; each such cluster becomes its mean, real where the real axis lies within its spread, as often as it
/// counts. Newton steps sharpen every root first, and a multiple one as the simple root of a derivative.
std::vector<std::complex<extended>> refinedRoots(const std::vector<extended>& c,
                                                 std::vector<std::complex<extended>> roots);

/// A root as a window shows it: once, with how often it counts, and how far the root of the polynomial may lie from it.
struct CountedRoot {
  std::complex<extended> z;
  std::size_t multiplicity = 1;
  /// For a cluster merged into one root, the distance of its farthest member and the uncertainty of its mean; for
  /// another root, the length of a Newton step with the rounding of the coefficients to doubles added to the value.
  extended error = 0;
};

/// The roots that `refinedRoots` gives, each distinct one once with its multiplicity, in the order in which they
/// first appear in `roots`.
std::vector<CountedRoot> countedRoots(const std::vector<extended>& c, std::vector<std::complex<extended>> roots);

/// How many decimals, at most `most`, a number known to within `error` has right: the shown number is off by half a
/// unit of its last decimal at most. 0 where not even that holds.
int rightDecimals(extended error, int most);

/// How often x is a root of c[0]·xⁿ + … + c[n] as far as the doubles of the coefficients tell: the largest k for which
/// the polynomial near x looks like a·(x − r)^k with r within the spread that rounding gives a k-fold root; 0 where
/// the value does not vanish but for rounding.
std::size_t rootMultiplicity(const std::vector<extended>& c, std::complex<extended> x);

/// Every root of c[0]·xⁿ + … + c[n] (the highest power first), a multiple one as often as it counts, refined as
/// above: by the simultaneous iteration of Aberth and Ehrlich, which finds all roots at once from a circle that holds
/// them. Nothing for a constant.
std::vector<std::complex<extended>> allRoots(std::vector<extended> c);

/// The same roots, each distinct one once with its multiplicity and its error as `countedRoots` gives them.
std::vector<CountedRoot> allCountedRoots(std::vector<extended> c);

}  // namespace base
