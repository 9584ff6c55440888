#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/range_search.h"

namespace topics::functions {

/// The functions f of the equations x = a + b·f(x), in the order of the radio buttons.
inline constexpr std::string_view kKeplerFunctions[] = {"SIN",    "COS",  "TAN",  "EXP",  "LN",     "ARCSIN", "ARCCOS",
                                                        "ARCTAN", "SINH", "COSH", "TANH", "ARSINH", "ARCOSH", "ARTANH"};

/// g(x) = a + b·f(x) - x as a term, whose zeros solve x = a + b·f(x): for a = 2, b = -1 and SIN "2-1*SIN(X)-X".
std::string keplerTerm(double a, double b, std::string_view function);

/// The largest half-width of the interval.
inline constexpr double kLargestKeplerInterval = 1e6;

/// The zeros of the term in [-r, r], ascending, by the shared search over a range on 2000 steps: crossings, touching
/// and multiple zeros, no poles, and whether some may be missing. Throws a `platform::Error` unless 0 < r ≤
/// `kLargestKeplerInterval`.
base::FoundRoots keplerSolutions(const std::string& term, double r);

}  // namespace topics::functions
