#pragma once

#include <array>
#include <string>
#include <vector>

namespace topics::algebra {

/// The coefficients c[k] of x^k, k = 0..6.
using Coefficients = std::array<double, 7>;

/// The polynomial as a term, the highest power first: "X^2-2", "-1*X^3+0.5*X", "0".
std::string polynomialTerm(const Coefficients& c);
/// The term of the derivative's coefficients with three decimals: "2*X", "" for a constant 0.
std::string coefficientTerm(const Coefficients& d);
Coefficients derivative(const Coefficients& c);

/// The six solution texts x1..x6 of c6·x⁶ + … + c0 = 0, complex ones among them, each root as often as it counts.
/// They are proven from the coefficients as typed, exactly: which roots are real, how often each counts, and every
/// decimal shown (see `numbers::provenRoots`). For degree 5 and 6, x5 and x6 hold the smallest real solutions with
/// four decimals, or a complex pair where there is none; the rest, x1..x4, have five. "-" stands for no further
/// solution; a constant has "beliebig" (0 = 0) or "keine L.".
std::array<std::string, 6> polynomialRoots(const Coefficients& c);

}  // namespace topics::algebra
