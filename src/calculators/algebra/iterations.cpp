// Two equations that are solved by iteration.

#include <cmath>

#include "calculators/frame/calculator.h"
#include "numbers/word/arithmetic.h"

namespace calculators {
namespace {

/// A rope 1 m longer than a great circle is pulled taut at one point. On either side its straight part then exceeds
/// the arc below it by half a metre.
void ropeAroundSphere(TRechenkontext& k) {
  constexpr extended kStep = 0.01L;
  constexpr extended kTolerance = 1e-6L;
  constexpr int kMostSteps = 50;
  // Beyond this the slack, a difference of lengths near r^(2/3), loses the half metre it is to find.
  constexpr double kLargestRadius = 1e15;
  const extended radius = k.eingabeverwendet(1, std::abs(k.eingabezahl(1, -kLargestRadius, kLargestRadius)));
  const auto slack = [radius](extended height) {
    const extended tangent = std::sqrt(height * (2 * radius + height));
    return radius * std::atan2(tangent, radius) + 0.5L - tangent;
  };
  k.ausgabezeile("Radius r = {} m", k.text(1));
  extended height = 1;
  for (int step = 0; step < kMostSteps && height > 0; ++step) {
    height -= kStep * slack(height) / (slack(height + kStep) - slack(height));
    if (std::abs(slack(height)) < kTolerance) return k.ausgabezeile("Höhe h = {} m", base::zahlzutext2(height));
  }
  k.ausgabezeile("Höhe nicht berechenbar");
}

/// With √n = g·(1 − y) and x = 1 − n/g², y is a fixed point of (y² + x)/2.
void rootByFixedPoint(TRechenkontext& k) {
  constexpr double kTolerance = 1e-7;
  const auto text = [](double value) { return zahlzutext(value, 1, 8); };
  const int n = k.eingabe1begrenzt(2, 1'000'000);
  const int whole = numbers::isqrt32(n);
  const double x = 1 - static_cast<double>(n) / (whole * whole);
  k.ausgabezeile("Wurzel aus {}", n);
  if (whole > 1) k.ausgabezeile("ganzzahliger Anteil = {}", whole);
  k.ausgabezeile("x = {}", text(x));
  k.ausgabeleerzeile();
  k.ausgabezeile("1\ty = 0");
  double y = 0;
  for (int index = 2; index <= 100; ++index) {
    const double previous = y;
    y = (y * y + x) / 2;
    k.ausgabezeile("{}\ty = {}", index, text(y));
    k.ausgabezeile("\tw = {}", text(whole * (1 - y)));
    if (std::abs(y - previous) < kTolerance) break;
  }
  k.ausgabeleerzeile();
  k.ausgabezeile("Wurzel({}) = {}", n, text(std::sqrt(n)));
}

const Registration registration{{179, rootByFixedPoint}, {587, ropeAroundSphere}};

}  // namespace
}  // namespace calculators
