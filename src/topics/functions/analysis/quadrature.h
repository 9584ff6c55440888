#pragma once

#include "topics/functions/analysis/root_finding.h"

namespace topics::functions {

inline constexpr int kQuadratureRules = 27;

/// Integrates the term over [a, b] by rule `rule` (0 to 26, in the order of the list "quad") on finer and finer
/// subdivisions, listing each value that differs in its shown decimals from the one before, until two passes agree to
/// 5·10^-10 or the subdivisions are used up. The value is that of the last pass; there is none when the term is
/// undefined at a point that the rule cannot do without, or the numbers overflow.
MethodResult integrate(int rule, const IterationInput& input);

}  // namespace topics::functions
