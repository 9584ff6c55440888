#pragma once

#include <optional>
#include <string>
#include <vector>

/// Polynomials with real coefficients: values, derivatives, all real zeros, and their terms.
namespace topics::functions {

/// Coefficient i belongs to x^i.
using Coefficients = std::vector<double>;

double valueAt(const Coefficients& p, double x);
Coefficients derivativeOf(const Coefficients& p);
/// The antiderivative through the origin.
Coefficients antiderivativeOf(const Coefficients& p);

/// The distinct real zeros in ascending order, multiple ones once. Coefficients below 10^-12 of the largest count as
/// 0; the zero polynomial has none.
std::vector<double> realZeros(const Coefficients& p);

/// How often x is a zero of p: 0 where p does not vanish but for rounding, 1 for a simple zero, and so on. The zero
/// polynomial vanishes everywhere once.
int zeroMultiplicity(const Coefficients& p, double x);

/// Whether p changes its sign at its zero `zeros[i]`, which it has nowhere else between its neighbours in `zeros`.
bool changesSignAt(const Coefficients& p, const std::vector<double>& zeros, std::size_t i);

/// The term for the plot window with twelve significant digits, highest power first: "0.5*X^2-X-2"; "0" for none.
std::string plotTerm(const Coefficients& p);

/// Solves the square system by elimination with partial pivoting, each row scaled by its largest entry; nothing when a
/// pivot is below 10^-12 of its row, which says that the system has no single solution.
std::optional<std::vector<double>> solveLinearSystem(std::vector<std::vector<double>> matrix,
                                                     std::vector<double> right);

}  // namespace topics::functions
