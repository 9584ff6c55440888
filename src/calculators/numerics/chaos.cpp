// Quadratic maps and their chaos.

#include <cmath>
#include <complex>

#include "calculators/frame/calculator.h"
#include "calculators/numerics/real_text.h"

namespace calculators {
namespace {

double logisticStep(extended r, extended x) { return static_cast<double>(r * x * (1 - x)); }

void logisticMap(TRechenkontext& k) {
  if (k.eingabe1zahl() < 0 || k.eingabe1zahl() > 1) k.eingabeverwendet(1, 0.6);
  if (k.eingabe2zahl() <= 0 || k.eingabe2zahl() >= 1) k.eingabeverwendet(2, 0.8);
  double x = k.eingabe1zahl();
  const double r = k.eingabe2zahl();
  const int first = k.eingabe3begrenzt(1, 100'000);
  for (int n = 0; n <= first + 100; ++n) {
    if (n >= first) k.ausgabezeile("{}\t{}", n, realText(x, 8));
    x = logisticStep(4 * r, x);
  }
}

void lyapunovExponent(TRechenkontext& k) {
  constexpr int kSteps = 5000;
  const double r = k.eingabe1zahl();
  if (r <= 0 || r > 4) return k.ausgabezeile("r außerhalb von [0,4]");
  k.ausgabezeile("für r = {}", k.text(1));
  double x = 0.61;
  double sum = 0;
  for (int step = 0; step < kSteps; ++step) {
    if (x == 0.5) return k.ausgabezeile("lambda = -∞");  // a superstable orbit: the derivative vanishes
    sum += std::log(std::abs(r * (1 - 2 * x)));
    x = logisticStep(r, x);
  }
  k.ausgabezeile("lambda = {}", realText(sum / kSteps, 5));
}

void complexIteration(TRechenkontext& k) {
  constexpr double kEscaped = 1e6;
  const std::complex<double> c(k.eingabe1zahl(), k.eingabe2zahl());
  std::complex<double> z = 0;
  k.ausgabezeile("Index\tGlied");
  for (int n = 1; n <= 10'000 && k.rechnungaktiv(); ++n) {
    const std::string imaginary = realText(z.imag(), 6);
    k.ausgabezeile("{}\t{} {}{} i", n, realText(z.real(), 6), imaginary.starts_with('-') ? "" : "+", imaginary);
    const double previousSize = std::abs(z);
    z = z * z + c;
    if (std::abs(z.real()) > kEscaped || std::abs(z.imag()) > kEscaped) break;
    if (std::abs(std::abs(z) - previousSize) < 1e-8) break;
  }
}

const Registration registration{
    {127, logisticMap, {.input3 = "von ="}},
    {222, lyapunovExponent},
    {359, complexIteration},
};

}  // namespace
}  // namespace calculators
