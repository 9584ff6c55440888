#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/random_factors.h"

namespace support {

/// The product of (x - r)^m over roots r that are doubles, as a term of factors X - r types it, in arithmetic of so
/// many bits that its coefficients are exact: the judge of what a window writes of its values and slopes where its
/// roots lie a double or two apart, and its extrema and inflection points between them.
class ExactProduct {
 public:
  /// The roots of `term`, each with its order, all real.
  explicit ExactProduct(const FactorTerm& term);

  /// A place where a derivative vanishes, to many more digits than a double holds, in decimal.
  struct Turn {
    std::string x;
    bool maximum = false;  ///< for an extremum: f'' < 0 there; for an inflection point: f''' < 0
  };
  /// The distinct roots of f within [from, to], ascending, in decimal.
  std::vector<std::string> roots(double from, double to) const;
  /// The places where f' changes its sign, within [from, to], ascending: one between each two neighbouring roots, and
  /// each double root. Only for roots of order 1 and 2, where f' and f'' have simple roots alone.
  std::vector<Turn> extrema(double from, double to) const;
  /// The places where f'' changes its sign within [from, to], one between each two neighbouring roots of f'.
  std::vector<Turn> inflections(double from, double to) const;

  /// Empty where `shown` is f^(order) at x to the half unit of its last digit, and 0 only where that is exactly 0;
  /// else what is wrong. `shown` is a decimal as the windows write it, with a point and perhaps a power of ten
  /// ("-2.6295E-31", "4.67").
  std::string wrongValue(std::string_view shown, const std::string& x, int order) const;
  /// The same for the place x itself.
  static std::string wrongPlace(std::string_view shown, const std::string& x);
  /// The same for where the tangent at x meets X = 0, and for its slope angle in degrees.
  std::string wrongIntercept(std::string_view shown, const std::string& x) const;
  std::string wrongAngle(std::string_view shown, const std::string& x) const;

 private:
  std::vector<std::pair<double, int>> roots_;
  std::vector<std::string> coefficients_;  ///< from the constant up, exact, in decimal
};

/// Empty where `shown`, a decimal as the windows write it, is the decimal `truth` to the half unit of its last digit,
/// and 0 only where `truth` is exactly 0; else what is wrong with `what`.
std::string wrongShown(std::string_view shown, const std::string& truth, std::string_view what);

}  // namespace support
