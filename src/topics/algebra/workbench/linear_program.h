#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/geometry.h"

namespace topics::algebra {

/// a·(X, Y, Z) ≤, = or ≥ rhs.
struct Constraint {
  std::array<double, 3> a{};
  int relation = 0;  ///< -1 for ≤, 0 for =, +1 for ≥
  double rhs = 0;
};

/// A constraint as the user types it: "23*X+12*Y<23", "2,5x + y >= 4", "X - Y = 1". "<" and ">" include equality; a
/// constant on the left moves to the right. Without a relation sign the line is an equation with the right side 0.
/// Throws `platform::Error` with a German text for anything else.
Constraint parseConstraint(std::string_view text);

/// Maximise or minimise c·(X, Y, Z) over X, Y, Z ≥ 0 and the constraints.
struct LinearProgram {
  std::array<double, 3> objective{};
  int variables = 0;  ///< X, or X and Y, or all three
  bool maximise = true;
  std::vector<Constraint> constraints;
};

struct LinearProgramResult {
  enum class Outcome { Optimal, Unbounded, Infeasible } outcome = Outcome::Infeasible;
  std::array<double, 3> x{};
  double value = 0;  ///< of the objective, without a constant
};

/// The two-phase simplex method with Bland's rule, which cannot cycle.
LinearProgramResult solveLinearProgram(const LinearProgram& program);

/// The corners of the part of the box where X, Y ≥ 0 and all constraints in X and Y hold, in order; empty when that
/// part has no area.
std::vector<ui::Vec2> feasibleRegion(const std::vector<Constraint>& constraints, ui::Vec2 low, ui::Vec2 high);

}  // namespace topics::algebra
