#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "search/range_search.h"

namespace topics::functions {

/// The functions f of the equations x = a + b·f(x), in the order of the radio buttons.
inline constexpr std::string_view kKeplerFunctions[] = {"SIN",    "COS",  "TAN",  "EXP",  "LN",     "ARCSIN", "ARCCOS",
                                                        "ARCTAN", "SINH", "COSH", "TANH", "ARSINH", "ARCOSH", "ARTANH"};

/// g(x) = a + b·f(x) - x as a term, whose zeros solve x = a + b·f(x): for a = 2, b = -1 and SIN "2-1*SIN(X)-X",
/// with six decimals for the graph's label.
std::string keplerTerm(double a, double b, std::string_view function);
/// The same with a and b in full, so that the search solves the equation with the numbers as they were typed.
std::string exactKeplerTerm(double a, double b, std::string_view function);

/// The largest half-width of the interval.
inline constexpr double kLargestKeplerInterval = 1e6;

/// The zeros of the term in [-r, r], ascending, by the shared search over a range: those that are proven, and where
/// some may be missing. Throws a `platform::Error` unless 0 < r ≤ `kLargestKeplerInterval`. `keepGoing` is asked now
/// and then with the share done; when it says no, the search ends and says so.
search::FoundRoots keplerSolutions(const std::string& term, double r,
                                   const std::function<bool(double done)>& keepGoing = {});

}  // namespace topics::functions
