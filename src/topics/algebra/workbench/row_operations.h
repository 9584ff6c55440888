#pragma once

#include <array>
#include <optional>
#include <string>

namespace topics::algebra {

/// Four linear equations in x1 to x4: the coefficients by row and column, 0 to 3, and the right-hand sides.
struct FourSystem {
  std::array<std::array<double, 4>, 4> a{};
  std::array<double, 4> c{};
  friend bool operator==(const FourSystem&, const FourSystem&) = default;
};

/// The equivalent transformations of rows, numbered 1 to 4 as the page shows them. Each throws a
/// `platform::Error` with a German text for a row outside 1 to 4, equal rows to swap, a factor 0, or a result
/// beyond 10^15.
FourSystem swapRows(FourSystem system, int first, int second);
FourSystem multiplyRow(FourSystem system, int row, int factor);
FourSystem divideRow(FourSystem system, int row, int divisor);
/// Row `target` becomes `targetFactor` times itself plus `factor` times row `source`.
FourSystem addRow(FourSystem system, int factor, int source, int targetFactor, int target);

/// Integers from -20 to 20, row by row, then the right-hand sides.
FourSystem randomSystem();

/// A coefficient as the page shows it: at most five decimals, with the decimal mark.
std::string coefficientText(double v);

/// The value of x_row read off a row that shows as a unit row, such as 0 1 0 0 | 5 for x2 = 5; none otherwise.
std::optional<std::string> solvedValue(const FourSystem& system, int row);

}  // namespace topics::algebra
