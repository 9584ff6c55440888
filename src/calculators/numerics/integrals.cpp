// Functions that are defined by integrals: elliptic, Fresnel, exponential and probability integrals.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculators/frame/calculator.h"
#include "calculators/numerics/real_text.h"
#include "terms/special_functions.h"

namespace calculators {
namespace {

constexpr extended kPi = std::numbers::pi_v<extended>;

/// Legendre's integrals of the first and second kind, and B = ∫ cos²θ / √(1 - k² sin²θ) dθ.
struct EllipticIntegrals {
  extended f, e, b;
};

/// Beyond this the integrals' periodic parts have lost every digit.
constexpr double kLargestAmplitude = 1e9;

EllipticIntegrals ellipticIntegrals(extended k2, extended from, extended to) {
  const extended modulus = std::sqrt(k2);
  const extended f = std::ellint_1(modulus, to) - std::ellint_1(modulus, from);
  const extended e = std::ellint_2(modulus, to) - std::ellint_2(modulus, from);
  // For a tiny modulus the difference cancels, and B is as good as its limit.
  const extended limitOfB = (to - from) / 2 + (std::sin(2 * to) - std::sin(2 * from)) / 4;
  return {f, e, k2 < 1e-9 ? limitOfB : (e - (1 - k2) * f) / k2};
}

double squaredModulusInput(TRechenkontext& k, int input) {
  if (const double k2 = k.eingabezahl(input); k2 > 0 && k2 < 1) return k2;
  return k.eingabeverwendet(input, 0.5);
}

void elliptischeintegrale(TRechenkontext& k, std::string_view parameterName) {
  const double from = k.eingabezahl(1, -kLargestAmplitude, kLargestAmplitude);
  // An empty interval becomes one of width 1, which lies within the amplitudes taken.
  if (from == k.eingabezahl(2, -kLargestAmplitude, kLargestAmplitude))
    k.setText(2, realText(from < kLargestAmplitude ? from + 1 : from - 1, 5));
  const int lower = k.eingabe1zahl() <= k.eingabe2zahl() ? 1 : 2;
  const int upper = 3 - lower;
  const auto [f, e, b] = ellipticIntegrals(squaredModulusInput(k, 3), k.eingabezahl(lower), k.eingabezahl(upper));
  const auto show = [&](int kind, char letter, extended value) {
    k.ausgabezeile("Elliptisches Integral {}. Art", kind);
    k.ausgabezeile("{} = {}", parameterName, k.text(3));
    k.ausgabezeile("im Intervall [{} ; {}]", k.text(lower), k.text(upper));
    k.ausgabezeile("{}(k,phi) =\t{}", letter, realText(value, 6));
    k.ausgabeleerzeile();
  };
  show(2, 'E', e);
  show(1, 'F', f);
  k.ausgabezeile("B(k,phi) =\t{}", realText(b, 6));
}

void completeEllipticIntegrals(TRechenkontext& k) {
  const auto [f, e, b] = ellipticIntegrals(squaredModulusInput(k, 1), 0, kPi / 2);
  k.ausgabezeile("k² = {}", k.text(1));
  k.ausgabeleerzeile();
  k.ausgabezeile("E(k) =\t{}", realText(e, 6));
  k.ausgabezeile("K(k) =\t{}", realText(f, 6));
  k.ausgabezeile("B(k) =\t{}", realText(b, 6));
}

void jacobiFunctions(TRechenkontext& k) {
  if (k.eingabe2zahl() < 0 || k.eingabe2zahl() > 1) k.eingabeverwendet(2, 0.5);
  const double modulus = k.eingabe2zahl();
  const auto [sn, cn, dn] = terms::jacobisncndn(k.eingabe1zahl(), 1 - modulus * modulus);
  k.ausgabezeile("Argument\t{}", k.text(1));
  k.ausgabezeile("Modul\t{}", k.text(2));
  k.ausgabezeile("sn(z) =\t{}", realText(sn, 8));
  k.ausgabezeile("cn(z) =\t{}", realText(cn, 8));
  k.ausgabezeile("dn(z) =\t{}", realText(dn, 8));
}

/// Chebyshev's rule with five nodes of equal weight, on each of 5000 panels.
double tschebyscheffintegral(double (*f)(double), double a, double b) {
  constexpr int kPanels = 5000;
  const double inner = std::sqrt((5 - std::sqrt(11.0)) / 12);
  const double outer = std::sqrt((5 + std::sqrt(11.0)) / 12);
  const double h = (b - a) / kPanels;
  double sum = 0;
  for (int panel = 0; panel < kPanels; ++panel) {
    for (const double node : {-outer, -inner, 0.0, inner, outer}) sum += f(a + h * (panel + 0.5 + node / 2));
  }
  return sum * h / 5;
}

struct FresnelIntegrals {
  extended c, s;
};

FresnelIntegrals fresnel(double x) {
  constexpr double kAsymptoticFrom = 100;
  if (x < kAsymptoticFrom) {
    // Substituting t = u² removes the pole of the integrands at 0.
    const extended factor = std::sqrt(2 / kPi);
    return {factor * tschebyscheffintegral([](double u) { return std::cos(u * u); }, 0, std::sqrt(x)),
            factor * tschebyscheffintegral([](double u) { return std::sin(u * u); }, 0, std::sqrt(x))};
  }
  const extended f = (1 - 0.75L / x / x) / std::sqrt(2 * kPi * x);
  const extended g = (0.5L - 1.875L / x / x) / x / std::sqrt(2 * kPi * x);
  return {0.5L + f * std::sin(x) - g * std::cos(x), 0.5L - f * std::cos(x) - g * std::sin(x)};
}

void fresnelIntegrals(TRechenkontext& k) {
  if (k.eingabe1zahl() <= 0) k.eingabe1setzen(1);
  const auto [c, s] = fresnel(k.eingabe1zahl());
  const auto show = [&](char letter, extended value) {
    k.ausgabezeile("Fresnelsches Integral {}2(x)", letter);
    k.ausgabezeile("im Intervall [0 ; {}]", k.text(1));
    k.ausgabezeile(" =\t{}", realText(value, 6));
  };
  show('C', c);
  k.ausgabeleerzeile();
  show('S', s);
}

void exponentialIntegrals(TRechenkontext& k) {
  const extended x = k.eingabezahlueber(1, 0, 25);
  k.ausgabezeile("x =\t{}", k.text(1));
  k.ausgabezeile("Ei(x) =\t{}", realText(std::expint(x), 5));
  // The recurrence magnifies the error of E1 up to 10^7 times, which its nineteen digits can afford.
  extended value = -std::expint(-x);
  for (int n = 1; n <= 10; ++n) {
    k.ausgabezeile("E{}(x) =\t{}", n, realText(value, 5));
    value = (std::exp(-x) - x * value) / n;
  }
}

void normalDistributionSeries(TRechenkontext& k) {
  const extended x = k.eingabe1zahl();
  if (std::abs(x) > 6) return k.ausgabezeile("-6 < x < 6 notwendig");
  k.ausgabezeile("Näherung für Phi({})", k.text(1));
  extended power = x / std::sqrt(2 * kPi);
  extended sum = 0.5L + power;
  for (int n = 1; n <= 200; ++n) {
    power *= -x * x / (2 * n);
    const extended term = power / (2 * n + 1);
    sum += term;
    k.ausgabeeingerueckt(realText(sum, 12));
    if (n > 1 && std::abs(term) < 1e-12) break;
  }
}

void errorFunctionSeries(TRechenkontext& k) {
  const extended x = k.eingabe1zahl();
  if (x < 0 || x > 3) return k.ausgabezeile("Argument außerhalb Bereich 0 bis 3");
  extended power = 2 * x / std::sqrt(kPi);
  extended sum = 0;
  std::string previous;
  for (int n = 0; n < 50; ++n) {
    sum += power / (2 * n + 1);
    const std::string text = realText(sum, 7);
    k.ausgabezeile("{}. Näherung =\t{}", n, text);
    if (text == previous) break;
    previous = text;
    power *= -x * x / (n + 1);
  }
}

const Registration registration{
    {140, [](TRechenkontext& k) { elliptischeintegrale(k, "für epsilon"); }, {.title = false, .input3 = "epsilon ="}},
    {189, [](TRechenkontext& k) { elliptischeintegrale(k, "k²"); }, {.title = false, .input3 = "k² ="}},
    {190, fresnelIntegrals},
    {211, normalDistributionSeries},
    {220, errorFunctionSeries},
    {401, jacobiFunctions},
    {439, completeEllipticIntegrals},
    {441, exponentialIntegrals},
};

}  // namespace
}  // namespace calculators
