#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace terms {

class Term;

/// A polynomial in X: its coefficients of X^0, X^1, …, without leading zeros.
using Coefficients = std::vector<double>;

/// A term that is a quotient of two polynomials in X, as numbers, X, P, Q, R, + - * / and whole powers make it.
struct RationalForm {
  /// Rounded to doubles from the exact ones; the leading coefficients are not 0, though a tiny one may round to 0.
  Coefficients numerator, denominator;
  /// The leading coefficient of the numerator divided by that of the denominator, rounded once; an infinity of its
  /// sign where it is too large for a double, and 0 for the polynomial 0.
  double leadingRatio = 0;
};

/// The term as a rational function, with the parameters as `termspeicher` holds them; nothing for any other term.
/// It is computed exactly, each number taken as the shortest decimal that reads back as it (0.1 as 1/10), so that
/// (X+1)^2-X^2 is 2X+1 and 0.1*X+0.2*X-0.3*X is 0, while (1+10^-15)*X-X keeps its X. PI, É and PHI are no
/// decimals: a term with them is none.
std::optional<RationalForm> rationalForm(const Term& term);

/// Whether the term is the rational function 0 of X and of its other parts, each part that is no sum, difference,
/// product, quotient or whole power read as an unknown of its own, one for each text, and its numbers as typed:
/// (X^2+1)*COS(X)/(COS(X)*(X^2+1))-1, or the slope of SIN(X)*X/(X*SIN(X)), which is cos/sin − cos/sin. Wherever the
/// term has a value, so has each of its parts, no divisor is 0, and the unknowns take the values of their parts: the
/// term is 0 there, also where sin²u + cos²u − 1 is what is left. Functions whose values change from call to call
/// (MCARLO, TIME) and the slots are no unknowns.
bool vanishesFormally(const Term& term);

/// The quotient of polynomials in X that the term is wherever it has a value, read as `vanishesFormally` reads it:
/// sin²u + cos²u − 1 is 0 there for each part u whose sine and cosine both occur, so that SIN(X)^2+COS(X)^2+1/X is
/// 1 + 1/X and (3-3*COS(X)^2)/SIN(X)^2 is 3. Nothing for a term that is no such quotient.
std::optional<RationalForm> formalRationalForm(const Term& term);

/// The coefficients of X^0, X^1, … of a term that is a polynomial in X as typed, with PI, É and PHI the constants
/// themselves: each as the lower and upper bound of its value, the same double where the coefficient is exact, and 0
/// to 0 for one that vanishes. Nothing for any other term.
std::optional<std::vector<std::pair<double, double>>> polynomialCoefficientBounds(const Term& term);

/// The rational number of the smallest denominator from `a` to `b`, as p and q > 0: 1/3 between the two doubles
/// beside it. Nothing where p or q does not fit 64 bits, or the two are no finite a <= b.
std::optional<std::pair<std::int64_t, std::int64_t>> simplestBetween(double a, double b);

/// The text of `f` with `inner` in place of its variable: an X that follows a letter belongs to a name, as in EXP.
/// The minus that the language reads as a subtraction in "(-X^" stays one, now that X is a bracket.
std::string withInPlaceOfX(std::string_view f, std::string_view inner);

/// Whether the term, a quotient of polynomials as `rationalForm` reads it, has no value at the rational place p/q
/// (q > 0): read exactly with its numbers as typed, a divisor is 0 there, as for 1/(3*X-1) at 1/3, which is no double.
/// False where it has one there, or is no such quotient.
bool withoutValueAtFraction(std::string_view term, std::int64_t p, std::int64_t q);

}  // namespace terms
