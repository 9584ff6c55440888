#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace topics::science {

/// y = a sin(bx + c) + d.
struct SineFunction {
  std::array<double, 4> p{};  ///< a, b, c, d
  double operator()(double x) const { return p[0] * std::sin(p[1] * x + p[2]) + p[3]; }
};

struct Pair {
  double x = 0, y = 0;
};

/// What one pass of the search holds fixed and bounds.
struct SineSearch {
  int fixed = -1;  ///< the index of the parameter held at `fixedValue`, or -1
  double fixedValue = 0;
  double largestB = 20;  ///< a fit with a free b beyond this is dropped
};

/// The best of twenty Gauss-Newton fits from random starts, each of forty steps; a start whose step is singular or
/// whose values run away is dropped. Nothing when no start gave a fit.
std::optional<SineFunction> sinePass(const std::vector<Pair>& pairs, const SineSearch& search,
                                     platform::Random& random);

double squaredError(const std::vector<Pair>& pairs, const SineFunction& f);

/// The same graph written one way: a ≥ 0, b ≥ 0 and 0 ≤ c < 2π, as far as the parameter held fixed (an index as in
/// `SineSearch::fixed`, -1 for none) allows. So two passes that find one fit with opposite signs agree.
SineFunction normalised(SineFunction f, int fixed = -1);

/// Whether two fits are one: their parameters agree to a millionth of their size.
bool sameFit(const SineFunction& f, const SineFunction& g);

/// The term of the function: "2*SIN(0.5*X+1.2)-0.3", six decimals, the decimal point kept for the term language.
std::string sineTerm(const SineFunction& f);

}  // namespace topics::science
