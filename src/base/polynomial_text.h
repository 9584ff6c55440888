#pragma once

#include <span>
#include <string>
#include <string_view>

namespace base {

struct PolynomialStyle {
  int decimals = 2;  ///< of the coefficients of x, x², …
  int constantDecimals = 2;
  std::string_view variable = "x";
  std::string_view times = " ";  ///< between a coefficient and its power: "*" makes a term of it, "·" a formula
  /// Coefficients with the fewest digits that tell them from their neighbours, in place of `decimals`: for typed
  /// coefficients, which must not be shown as another number than the one computed with ("1E-300", not 0).
  bool exact = false;
};

/// The polynomial with the coefficients of x⁰, x¹, x², … from the highest power down, its signs as `summandtext`
/// writes them: "0,27 x² -1,09", "-x³ +x". A coefficient that shows as 0 leaves out its whole term, one that shows as
/// 1 or -1 its number, and a polynomial without a term is "0". The line y = mx + n is `polynomtext({n, m})`: "x +2",
/// "2 x -1", "3" for a level line.
std::string polynomtext(std::span<const double> coefficients, const PolynomialStyle& style = {});

}  // namespace base
