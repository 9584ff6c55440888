#pragma once

#include <array>
#include <string>

namespace topics::algebra {

/// a1·X + b1·Y = c1 and a2·X + b2·Y = c2.
struct TwoEquations {
  double a1 = 0, b1 = 0, c1 = 0;
  double a2 = 0, b2 = 0, c2 = 0;
};

/// The three determinants of Cramer's rule: D of the coefficients, D(x) and D(y) with the right-hand sides in place
/// of the column of X or of Y.
struct CramerDeterminants {
  double d = 0, dx = 0, dy = 0;
};

/// Throws `platform::Error` when a determinant leaves the range of doubles.
CramerDeterminants cramerDeterminants(const TwoEquations& system);
/// "eindeutige Lösung ( 2 | 1 )", "unendlich viele Lösungspaare" or "keine Lösung".
std::string cramerSolution(const CramerDeterminants& det);

/// A line a·X + b·Y = c for the plot list: a term in X, or the x of a vertical line.
struct LineOfEquation {
  bool vertical = false;
  double x = 0;      ///< of a vertical line; 100, outside the picture, when a and b are both 0
  std::string term;  ///< of the other lines
};

/// The term as "1*X-1" for the plot window (`shortened` false) or "X-1" for the page's own picture.
LineOfEquation lineOf(double a, double b, double c, bool shortened);

}  // namespace topics::algebra
