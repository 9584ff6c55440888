#include "topics/simulations/mixed_topics/slide_rule.h"

#include <cmath>
#include <numbers>

namespace topics::simulations {

namespace {

// The mantissa in [1, 10]: 0.002 becomes 2, 123 becomes 1.23.
double mantissa(double x) {
  x = std::abs(x);
  while (x < 1) x *= 10;
  while (x > 10) x /= 10;
  return x;
}

}  // namespace

double SlideRuleScale::position(double v, double offset, bool folded) const {
  double x = offset + 40 + length() * std::log10(v);
  if (folded) {
    x += length() * std::log10(std::numbers::pi);
    if (x > offset + width - 40) x -= length();
  }
  return x;
}

std::optional<SlideRuleReading> slideRuleProduct(double a, double b, double length) {
  // The rule reads digits only, so any two factors other than 0 have a reading, however large their product.
  if (!(a != 0 && b != 0) || !std::isfinite(a) || !std::isfinite(b)) return {};
  a = mantissa(a);
  b = mantissa(b);
  const double root10 = std::sqrt(10.0);
  SlideRuleReading reading;
  // From √10 on, the tongue's 10 goes over a, so that the product stays on the rule.
  reading.tongue = a >= root10 ? length * (std::log10(a) - 1) : length * std::log10(a);
  const double product = a * b;
  reading.digits = product >= 10 ? product / 10 : product;
  double g;
  if (a >= root10 && product >= 10) {
    reading.pointerValue = product / 10;
    g = std::log10(product) - 1;
  } else if (a < root10 && product < 10) {
    reading.pointerValue = product;
    g = std::log10(product);
  } else {
    // The product runs off D; the folded scale DF shows it at the place of π·a·b.
    reading.onD = false;
    reading.pointerValue = std::numbers::pi * product;
    if (reading.pointerValue > 10) reading.pointerValue /= 10;
    g = std::log10(std::numbers::pi * product);
    if (g > 1) g -= 1;
  }
  reading.cursor = length * g - 20;
  return reading;
}

}  // namespace topics::simulations
