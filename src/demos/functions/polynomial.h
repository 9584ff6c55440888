#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/checked.h"
#include "platform/ui/geometry.h"

namespace demos {

struct Polynomial {
  /// The k-th belongs to x^k.
  std::vector<extended> coefficients;

  double operator()(double x) const;
  /// 0 beyond the last coefficient.
  double coefficient(int power) const;
  int highestPower() const { return static_cast<int>(coefficients.size()) - 1; }
  double integral(double from, double to) const;

  /// Multiplies by (x − root).
  void addRoot(extended root);
};

/// The polynomial of least degree through the points; missing if two of them have the same x.
std::optional<Polynomial> interpolationPolynomial(std::span<const ui::Vec2> points);

/// A coefficient with its sign and four decimals, or with four significant digits if it is small.
std::string coefficientText(double coefficient);
/// "", " x", " x²", " x³", " x^4" …
std::string powerText(int power);
/// "2 x² -3 x +1.125": two decimals, three for the constant, no factor 1 and no term that shows as 0.
std::string normalFormText(const Polynomial& polynomial);
/// Tidies a sum of signed summands: its leading plus is dropped, and an empty sum becomes "0".
void termbereinigen(std::string& text);

}  // namespace demos
