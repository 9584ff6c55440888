#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/text.h"
#include "topics/functions/analysis/real_polynomial.h"

/// A polynomial function of degree five or less found from what is known of it (coefficients, points, values of f'
/// and f''), and the discussion of its curve.
namespace topics::functions {

/// The grid of known quantities as typed: cells[column][row], rows 1 to 6. Column 1 holds a coefficient (row 1 a5 down
/// to row 6 a0), columns 2 and 3 a point, 4 and 5 a value of f', 6 and 7 one of f''.
using ConditionCells = std::array<std::array<std::string, 7>, 8>;

struct PolynomialFunction {
  /// The number of the error text when there is no function: 47 for too many conditions, 6 for no single solution.
  int error = 0;
  Coefficients a;              ///< a0 to a5
  std::vector<double> givenX;  ///< where conditions hold
  std::vector<double> zeros, extremes, inflections;
  platform::Lines lines;
  /// Terms for the plot slots 1 to 5: f, f', f'', f''' and the antiderivative through the origin.
  std::array<std::string, 5> slots;
};

/// Throws a `platform::Error` for a cell that is no term.
PolynomialFunction polynomialFunction(const ConditionCells& cells);

}  // namespace topics::functions
