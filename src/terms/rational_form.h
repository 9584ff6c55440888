#pragma once

#include <optional>
#include <vector>

namespace terms {

class Term;

/// A polynomial in X: its coefficients of X^0, X^1, …, without leading zeros.
using Coefficients = std::vector<double>;

/// A term that is a quotient of two polynomials in X, as numbers, X, P, Q, R, + - * / and whole powers make it.
struct RationalForm {
  Coefficients numerator, denominator;
};

/// The term as a rational function, with the parameters as `termspeicher` holds them; nothing for any other term.
/// A coefficient that rounding leaves from terms that cancel, as in (X+1)^2-X^2, counts as 0.
std::optional<RationalForm> rationalForm(const Term& term);

}  // namespace terms
