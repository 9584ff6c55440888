#include "demos/functions/polynomial.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "base/polynomial_text.h"

namespace demos {
namespace {

/// The polynomial that is 1 at the point `index` and 0 at the other points.
std::optional<Polynomial> lagrangeBasis(std::span<const ui::Vec2> points, std::size_t index) {
  Polynomial basis{{1}};
  for (std::size_t other = 0; other < points.size(); ++other) {
    if (other == index) continue;
    const extended gap = extended{points[index].x} - points[other].x;
    if (gap == 0) return std::nullopt;
    basis.addRoot(points[other].x);
    for (extended& coefficient : basis.coefficients) coefficient /= gap;
  }
  return basis;
}

/// Clears the summands that stay far below a pixel at all points: they are left over from rounding. Below the values
/// of points that all lie below 1, as e^-30·(1 + sin x), so far below them, which keeps them.
void dropNoise(Polynomial& polynomial, std::span<const ui::Vec2> points) {
  double reach = 1, highest = 0;
  for (const ui::Vec2 point : points)
    reach = std::max(reach, std::abs(point.x)), highest = std::max(highest, std::abs(point.y));
  const double noise = 1e-10 * std::min(highest, 1.0);
  for (int power = 0; power <= polynomial.highestPower(); ++power) {
    if (std::abs(polynomial.coefficient(power)) * std::pow(reach, power) < noise) polynomial.coefficients[power] = 0;
  }
}

}  // namespace

double Polynomial::operator()(double x) const {
  extended value = 0;
  for (int power = highestPower(); power >= 0; --power) value = value * x + coefficients[power];
  return static_cast<double>(value);
}

double Polynomial::coefficient(int power) const {
  return power <= highestPower() ? static_cast<double>(coefficients[power]) : 0;
}

double Polynomial::integral(double from, double to) const {
  Polynomial primitive{{0}};
  for (int power = 0; power <= highestPower(); ++power) {
    primitive.coefficients.push_back(coefficients[power] / (power + 1));
  }
  return primitive(to) - primitive(from);
}

void Polynomial::addRoot(extended root) {
  coefficients.insert(coefficients.begin(), 0);
  for (int power = 0; power < highestPower(); ++power) coefficients[power] -= root * coefficients[power + 1];
}

std::optional<Polynomial> interpolationPolynomial(std::span<const ui::Vec2> points) {
  Polynomial sum{std::vector<extended>(points.size())};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const auto basis = lagrangeBasis(points, i);
    if (!basis) return std::nullopt;
    for (int power = 0; power <= sum.highestPower(); ++power) {
      sum.coefficients[power] += points[i].y * basis->coefficients[power];
    }
  }
  dropNoise(sum, points);
  return sum;
}

std::string coefficientText(double coefficient) {
  constexpr int kMostDecimals = 14;
  int decimals = 4;
  for (double size = std::abs(coefficient); size < 0.1 && decimals < kMostDecimals; size *= 10) ++decimals;
  return base::zahlmitvorzeichen(coefficient, 1, decimals);
}

std::string powerText(int power) {
  constexpr const char* kLowPowers[] = {"", " x", " x²", " x³"};
  return power < std::ssize(kLowPowers) ? kLowPowers[power] : " x^" + std::to_string(power);
}

std::string normalFormText(const Polynomial& polynomial) {
  const std::vector<double> coefficients(polynomial.coefficients.begin(), polynomial.coefficients.end());
  return base::polynomtext(coefficients, {.constantDecimals = 3});
}

void termbereinigen(std::string& text) {
  if (text.starts_with('+')) text.erase(0, 1);
  if (text.empty()) text = "0";
}

}  // namespace demos
