#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/text.h"

/// Quadratic functions y = a·x² + b·x + c, given by their coefficients or their real zeros, analysed alone and in
/// pairs.
namespace topics::functions {

/// What the user has typed for one function: terms, which may use the parameter P.
struct QuadraticFields {
  std::string a, b, c;  ///< coefficients of y = a·x² + b·x + c
  std::string x1, x2;   ///< or the zeros of y = (x - x1)(x - x2), read while a, b and c are empty
};

/// The term for the graph and the heading: "1*X^2-2*X+3" or "(X-2)*(X+3)"; empty for a function without input.
/// A field that is more than a number is bracketed, so "1+P" as A gives "(1+P)*X^2".
std::string quadraticTerm(const QuadraticFields& fields);

struct Quadratic {
  double a = 0, b = 0, c = 0;

  double operator()(double x) const { return (a * x + b) * x + c; }
  double slope(double x) const { return 2 * a * x + b; }
  friend bool operator==(const Quadratic&, const Quadratic&) = default;
};

/// The coefficients of the fields, with the parameter P as it is set. Throws a `platform::Error` that names the
/// function and the field whose text is no number.
Quadratic quadraticOf(const QuadraticFields& fields, int function);

/// The real zeros of a·x² + b·x + c with a ≠ 0 through its normal form x² + p·x + q.
struct NormalForm {
  double p = 0, q = 0;
  double discriminant = 0;   ///< (p/2)² - q
  std::optional<double> x1;  ///< the greater zero
  std::optional<double> x2;  ///< the smaller, when it lies 0.0001 or more away from the greater
  double realPart = 0;       ///< of the complex zeros, when there are no real ones
  double imaginaryPart = 0;
};
NormalForm normalForm(const Quadratic& f);

/// The lines of "Berechnung": each function analysed, then each pair with its points of intersection. Throws a
/// `platform::Error` for a field that is no number and for numbers too large to compute with.
platform::Lines quadraticReport(const std::array<QuadraticFields, 3>& functions);

}  // namespace topics::functions
