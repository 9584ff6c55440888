#pragma once

#include <string_view>
#include <vector>

namespace topics::explanations {

/// A term c sin(f x) of a sum of sine functions.
struct SineTerm {
  int frequency = 1;
  double amplitude = 1;
};

/// The captions of the eleven kinds of sums.
const std::vector<std::string_view>& sineSumCaptions();

/// The first `count` terms (at least 1) of sum `kind` (0 to 10), sin x first.
std::vector<SineTerm> sineTerms(int kind, int count);

/// The sum at x degrees.
double sineSum(const std::vector<SineTerm>& terms, double degrees);

}  // namespace topics::explanations
