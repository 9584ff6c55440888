#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace topics::explanations {

/// What a point of the construction asks of the polynomial f at its x: a value, and maybe f' = 0 and f'' = 0.
struct PointKind {
  std::string_view caption;  ///< "Extrempunkt"
  std::string_view prefix;   ///< "E", the start of the point's name
  bool root;                 ///< f(x) = 0: the point lies on the x axis
  bool flat;                 ///< f'(x) = 0
  bool inflection;           ///< f''(x) = 0

  int conditions() const { return 1 + flat + inflection; }
};

/// The eight kinds, numbered from 1 as in the pop-up menu's order of meaning: point, root, extremum, inflection, root
/// and extremum, horizontal inflection, root and inflection, root and horizontal inflection.
const PointKind& pointKind(int kind);
inline constexpr int kPointKinds = 8;
/// At most this many conditions, so a polynomial of degree 8.
inline constexpr int kMaxConditions = 9;
inline constexpr int kMaxPoints = 5;

struct ConstructionPoint {
  double x = 0;
  double y = 0;
  int kind = 1;
};

/// The coefficients A0, A1, ... of the polynomial of least degree that meets all conditions of the points, or none when
/// there are fewer than two points or the conditions contradict each other or do not fix the polynomial.
std::optional<std::vector<double>> constructPolynomial(const std::vector<ConstructionPoint>& points);

/// f'(x) of the polynomial with the coefficients A0, A1, ...
double slopeAt(const std::vector<double>& a, double x);

/// The polynomial as a term, highest power last: "1 -3*X +2*X^2", A0 first, "0" when it is zero.
/// Coefficients whose terms stay below a billionth of the largest one for |x| up to `range` are left out; those that
/// are 1 are not written. With `fractions`, coefficients are written as the nearest fraction p/q where one exists;
/// `exact` writes twelve significant digits, for a term that is computed with.
std::string polynomialTerm(const std::vector<double>& a, double range, bool fractions, bool exact = false);

}  // namespace topics::explanations
