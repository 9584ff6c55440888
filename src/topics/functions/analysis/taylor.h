#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace topics::functions {

/// A Taylor polynomial as the list shows it, with four decimals and x0 with two, and with every digit for the
/// comparison and the plot.
struct TaylorPolynomial {
  std::string shown;
  std::string exact;

  friend bool operator==(const TaylorPolynomial&, const TaylorPolynomial&) = default;
};

struct TaylorExpansion {
  int error = 0;                              ///< a number of the error list: 27 no term, 89 the term depends on P
  std::string failure;                        ///< in German, when f has no polynomial at x0
  std::vector<TaylorPolynomial> polynomials;  ///< of rising degree, each once; "0" when all derivatives vanish
};

/// The Taylor polynomials of degree 1 to 20 of f at x0, from its symbolic derivatives, as long as they can be formed.
TaylorExpansion taylorPolynomials(std::string_view f, double x0);

struct Comparison {
  std::string error;  ///< in German; then there are no lines
  platform::Lines lines;
};

/// f and its approximation p from a to b in steps of dx (0.1 when dx is not positive): argument, value, approximation,
/// deviation and deviation in percent of the value, where both are defined.
Comparison compareWithFunction(std::string_view f, std::string_view p, double a, double b, double dx);

/// A stored power series: the function's term and its polynomials of rising degree.
struct StoredSeries {
  std::string name;
  std::vector<std::string> polynomials;
};

/// The sections of the catalogue: a line "[term]" and the lines below it, up to the closing "[#]".
std::vector<StoredSeries> storedSeries(const platform::Lines& catalogue);

}  // namespace topics::functions
