#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"
#include "topics/functions/analysis/integer_polynomial.h"

/// Two polynomials with whole coefficients: their factors, sum, product, quotients, ggT and kgV, as a list of lines.
namespace topics::functions {

/// The term of a polynomial as the plot window reads it, highest power first: " 3*X^2 -X + 1", "10*X", "0".
std::string polynomialTerm(const IntegerPolynomial& p);
/// The same for one factor, without blanks in front: "X + 2", "2*X + 1".
std::string factorTerm(const IntegerPolynomial& p);
/// The term of real coefficients, lowest power first, with four decimals at most: " 2.5*X -X + 3".
std::string realPolynomialTerm(const std::vector<double>& coefficients);
/// A term as a reader writes it: "3x² -x + 1".
std::string displayForm(std::string_view term);

/// "A(x) = (x -1)(x + 1)": the constant factor, the factors of degree 1 to 3 and what is left. Nothing for 0.
std::optional<std::string> factorLine(std::string_view name, const IntegerPolynomial& p);

/// The lines of "Berechnung", and the terms for the plot slots 1 to 7: A, B, the sum, the product, the quotients A/B
/// and B/A and the ggT. A slot that has no result is empty.
struct PolynomialReport {
  platform::Lines lines;
  std::array<std::string, 7> slots;
};
PolynomialReport polynomialReport(const IntegerPolynomial& a, const IntegerPolynomial& b);

}  // namespace topics::functions
