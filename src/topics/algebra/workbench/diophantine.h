#pragma once

#include <cstdint>
#include <vector>

#include "topics/algebra/workbench/linear_system.h"

namespace topics::algebra {

/// Integer equations: one row per equation, the coefficients of X1..Xn and then the right-hand side.
using IntegerRows = std::vector<std::vector<std::int64_t>>;

/// The integer solutions of n - 1 equations in n variables, as a family in the parameter k with nine special
/// solutions. Elimination by cross-multiplication, with a pivot where a coefficient is 0, down to one equation in X1
/// and X2; the other variables follow by back substitution. Error 6: the equations leave more than one parameter
/// free; 7: there is no integer solution. An overflow of 64 bits throws `platform::Error`.
SystemReport solveDiophantineSystem(const IntegerRows& rows);

}  // namespace topics::algebra
