#pragma once

#include <array>

namespace terms {

/// A zero of the term in slot `k` (1 to 10) between x1 and x2, by Brent's method. It never fails: without a change of
/// sign, or after `itmax` steps, the last estimate is returned. `termstatus` is that of the last evaluation.
double nullstellebrent(int k, int itmax, double x1, double x2, double tol);

inline constexpr int kMaxUnknowns = 25;

/// A linear system: [i][j] is the coefficient of x_j in equation i and [i][0] its right-hand side, counted from 1.
/// Row 0 receives the solution.
using LinearSystem = std::array<std::array<double, kMaxUnknowns + 1>, kMaxUnknowns + 1>;

struct LinearSolution {
  double det = 0;
  bool singular = true;
};

/// Solves the first `n` equations (at most 25) in place and leaves x_j in [0][j]; the equations are overwritten.
/// For a singular system row 0 stays as it was.
LinearSolution lgsloesen(LinearSystem& system, int n);

}  // namespace terms
