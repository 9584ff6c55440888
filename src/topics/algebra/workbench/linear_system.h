#pragma once

#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::algebra {

/// The largest system that the pages of linear and Diophantine systems take: ten variables, ten equations.
inline constexpr int kMaxSystemSize = 10;

/// A system as its grid holds it: one row per equation, the coefficients A1..An and then the right-hand side B.
using SystemRows = std::vector<std::vector<double>>;

/// The lines of a solution, and the number of the error text to show after them (0 for none).
struct SystemReport {
  platform::Lines lines;
  int error = 0;
};

/// A square regular system is solved with its determinant and with fractions for values that are not whole; any
/// other system gets its general solution with the parameters e, f, g, …, or, if it has none, a least-squares
/// pseudo-solution. Every square system is then shown step by step as a Gauss-Jordan elimination.
SystemReport solveLinearSystem(const SystemRows& rows, int variables);

/// " = 1/2", " = -2 1/2", or nothing for a whole number.
std::string fractionForm(double x);

}  // namespace topics::algebra
