#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/text.h"

namespace topics::functions {

struct DataPoint {
  double x = 0;
  double y = 0;
};

/// Coefficient k belongs to x^k; computed in extended precision.
using ExtendedCoefficients = std::vector<long double>;

/// The polynomial of degree n - 1 through n points with distinct x, by Lagrange's formula.
ExtendedCoefficients lagrangePolynomial(const std::vector<DataPoint>& points);

/// The least-squares polynomial of the degree, from the normal equations; nothing when they have no single solution.
std::optional<ExtendedCoefficients> regressionPolynomial(const std::vector<DataPoint>& points, int degree);

/// As the result list shows it: highest power first, each coefficient rounded to `decimals` (a 5 away from zero), those
/// that round to 0 left out, a coefficient 1 written out: "1*X^2+1*X+1". "0" when all of them round to 0.
std::string roundedPolynomialText(const ExtendedCoefficients& c, int decimals);

/// With every digit, for the term slots and the plot.
std::string exactPolynomialText(const ExtendedCoefficients& c);

double valueAt(const ExtendedCoefficients& c, double x);

struct InterpolationInput {
  std::vector<DataPoint> points;
  int decimals = 6;  ///< of the coefficients in the list
  int degree = 6;    ///< of the regression polynomial
};

struct InterpolationResult {
  int error = 0;              ///< a number of the error list; then nothing else is set
  std::string failure;        ///< or a German text
  platform::Lines lines;      ///< the result list
  std::string interpolation;  ///< exact terms for slots 1 and 2; the second is empty without a regression
  std::string regression;
  std::string shown;  ///< the interpolation polynomial as the list shows it
  int degree = 0;     ///< of the regression as computed: 2 to 9 and below the number of points
};

/// The interpolation polynomial and, from three points on, the regression with its table of errors.
InterpolationResult interpolate(const InterpolationInput& input);

}  // namespace topics::functions
