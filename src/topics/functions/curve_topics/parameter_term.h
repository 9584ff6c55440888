#pragma once

#include <string>

namespace topics::functions {

/// The term of d·f(b·x + a) + c for the term f in X. Parameters within 0.015 of their neutral value (0 for a and c,
/// 1 for b and d) leave it unchanged; the others are written with two decimals. Only the variable X is replaced, and
/// each replacement is bracketed, so X^2 with b = 2 becomes ((2)*X)^2.
std::string changedTerm(const std::string& f, double a, double b, double c, double d);

}  // namespace topics::functions
