#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/field_rule.h"

namespace topics::science {

/// A value pair with its weight.
struct WeightedPair {
  double x = 0, y = 0, p = 1;
};

/// The weighted least-squares polynomial of a degree through the pairs.
struct PolynomialFit {
  std::vector<double> coefficients;  ///< a(0) to a(d)
  double q = 0;                      ///< Σ p (f(x) - y)²
  /// Q / (n - d - 1), the variance of unit weight; none when no pair is left over for it.
  std::optional<double> variance;
  std::vector<double> coefficientVariances;  ///< of a(0) to a(d); empty without `variance`
};

/// Throws a `platform::Error` with fewer pairs than coefficients and for a singular system (all x alike).
PolynomialFit fitPolynomial(const std::vector<WeightedPair>& pairs, int degree);

double polynomialValue(const std::vector<double>& coefficients, double x);

/// The polynomial as a term in X, "1.5 +0.25*X -0.125*X^2", leaving out only what is negligible over the pairs' x.
/// `forTerm` keeps the decimal point for the term language; otherwise the decimal setting holds.
std::string fitTerm(const std::vector<double>& coefficients, const std::vector<WeightedPair>& pairs, bool forTerm);

/// The numbers of the lines of a value-pair file, two or three to a line, at most `rows` lines, each number one that
/// `rule` takes; empty lines are skipped. Throws a `platform::Error` that names the first line that is no pair, holds
/// a number that the table would refuse or finds no row.
std::vector<std::vector<double>> readValuePairs(const std::vector<std::string>& lines, std::size_t rows,
                                                const ui::FieldRule& rule);

}  // namespace topics::science
