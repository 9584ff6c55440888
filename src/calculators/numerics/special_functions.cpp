// Bessel and Airy functions, and the relatives of the gamma and zeta functions.

#include "terms/special_functions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "calculators/frame/calculator.h"
#include "calculators/numerics/real_text.h"
#include "platform/text.h"

namespace calculators {
namespace {

struct BesselFamily {
  std::string_view letter;
  terms::SpecialFunction byOrder[3];  ///< order 0, order 1, higher orders
};

constexpr BesselFamily kBesselFamilies[] = {
    {"J", {terms::kBesselJ0, terms::kBesselJ1, terms::kBesselJn}},
    {"Y", {terms::kBesselY0, terms::kBesselY1, terms::kBesselYn}},
    {"I", {terms::kBesselI0, terms::kBesselI1, terms::kBesselIn}},
    {"K", {terms::kBesselK0, terms::kBesselK1, terms::kBesselKn}},
};
constexpr int kHighestBesselOrder = 6;

std::string besselwerttext(int kind, double x, int order) {
  const std::optional<double> value = terms::specialValue(kind, x, order);
  return value && std::abs(*value) <= 1e9 ? realText(*value, 6) : "-";
}

void besselFunctions(TRechenkontext& k) {
  const double start = k.eingabeverwendet(1, std::clamp(k.eingabe1zahl(), 0.0, 100.0));
  const std::string letter = platform::characters(k.text(2), 0, 1);
  const std::optional<int> order = platform::parseInt(platform::characters(k.text(2), 1, 1));
  const auto* family = std::ranges::find(kBesselFamilies, letter, &BesselFamily::letter);
  if (family == std::end(kBesselFamilies) || !order || *order > kHighestBesselOrder) {
    return k.ausgabezeile("Funktion falsch");
  }
  k.ausgabezeile("Bessel-Funktion {}{}", letter, *order);
  k.ausgabezeile("x\ty");
  for (int step = 0; step <= 100; ++step) {
    const double x = start + step / 100.0;
    k.ausgabezeile("{}\t{}", realText(x, 6), besselwerttext(family->byOrder[std::min(*order, 2)], x, *order));
  }
}

void airyFunctions(TRechenkontext& k) {
  // Further out a double no longer knows the phase.
  const double x = k.eingabezahl(1, -1e6, std::numeric_limits<double>::max());
  const auto [ai, bi] = terms::airyfunktion(x);
  k.ausgabezeile("x =\t{}", k.text(1));
  k.ausgabezeile("Ai(x) =\t{}", realText(ai, 6));
  k.ausgabezeile(bi < 1e10 ? "Bi(x) =\t" + realText(bi, 6) : "Bi(x) > 10^10");
}

/// Σ (x + n)^-s over n ≥ 0, for s ≥ 2 and an x that is no pole.
extended hurwitzZeta(int s, extended x) {
  if (x < 0) {
    const extended fraction = x - std::floor(x);
    const extended negativeTerms = hurwitzZeta(s, std::ceil(x) - x) - hurwitzZeta(s, 1 - x);
    return hurwitzZeta(s, fraction) + (s % 2 == 0 ? negativeTerms : -negativeTerms);
  }
  extended sum = 0;
  for (; x < 40; ++x) sum += std::pow(x, -s);
  // The rest by the Euler-Maclaurin formula, whose coefficients are B(2j)/(2j)!.
  extended rest = x / (s - 1) + 0.5L;
  extended derivative = s / x;
  int factor = s + 1;
  for (const extended coefficient : {1 / 12.0L, -1 / 720.0L, 1 / 30240.0L, -1 / 1209600.0L, 1 / 47900160.0L}) {
    rest += coefficient * derivative;
    derivative *= factor * (factor + 1) / (x * x);
    factor += 2;
  }
  return sum + rest * std::pow(x, -s);
}

extended polygamma(int order, extended x) {
  return (order % 2 == 0 ? -1 : 1) * std::tgamma(order + 1.0L) * hurwitzZeta(order + 1, x);
}

double digamma(double x) { return terms::specialValue(terms::kDigamma, x).value_or(NAN); }
extended trigamma(double x) { return polygamma(1, x); }

void digammaAndTrigamma(TRechenkontext& k) {
  const double z = k.eingabe1zahl();
  k.ausgabezeile("Argument z = {}", k.text(1));
  if (z <= 0) return k.ausgabezeile("nicht definiert");
  k.ausgabezeile("Digamma-Funktion");
  k.ausgabezeile(" = {}", realText(digamma(z), 8));
  k.ausgabezeile("Trigamma-Funktion");
  k.ausgabezeile(" = {}", realText(trigamma(z), 8));
}

void polygammaFunctions(TRechenkontext& k) {
  const double x = k.eingabe1zahl();
  if (x <= 0 && x == std::trunc(x)) return k.ausgabezeile("nicht definiert");
  k.ausgabezeile("x =\t{}", k.text(1));
  for (int order = 1; order <= 10; ++order) k.ausgabezeile("psi[{}] =\t{}", order, realText(polygamma(order, x), 5));
}

void betafunktion(TRechenkontext& k) {
  const std::optional<double> value = terms::specialValue(terms::kBeta, k.eingabe1zahl(), k.eingabe2zahl());
  k.ausgabezeile("Beta-Funktion ({},{})", k.text(1), k.text(2));
  k.ausgabezeile(" = {}", value ? realText(*value, 8) : "kein Ergebnis");
}

/// The series is alternating, so the weights of Cohen, Rodriguez Villegas and Zagier gain a factor 5.8 with each term.
extended dirichletBeta(extended s) {
  constexpr int kTerms = 26;
  const extended denominator = std::cosh(kTerms * std::acosh(3.0L));
  extended step = -1;
  extended weight = -denominator;
  extended sum = 0;
  for (int n = 0; n < kTerms; ++n) {
    weight = step - weight;
    sum += weight * std::pow(2 * n + 1.0L, -s);
    step *= (n + kTerms) * (n - kTerms) / ((n + 0.5L) * (n + 1));
  }
  return sum / denominator;
}

void dirichletBetaSeries(TRechenkontext& k) {
  constexpr int kTermsPerLine = 100'000;
  constexpr double kLargest = base::kLargestShown;
  const double s = k.eingabeverwendet(1, std::abs(k.eingabezahl(1, -kLargest, kLargest)));
  if (s == 0) return k.ausgabezeile("beta(0) = {}", zahlzutext(0.5, 1, 1));
  k.ausgabezeile("beta({}) =", k.text(1));
  extended sum = 1;
  double term = 1;
  for (int n = 1; n <= 5 * kTermsPerLine && term >= 1e-14; ++n) {
    term = std::pow(2 * n + 1, -s);
    sum += n % 2 == 0 ? term : -term;
    if (n % kTermsPerLine == 0) k.ausgabeeingerueckt(realText(sum, 13));
  }
  k.ausgabeeingerueckt(realText(dirichletBeta(s), 13));
}

bool zetaIsBelowRealAxis(double t) { return terms::zetakritisch(t).im < 0; }

/// The first place after `t` where ζ(1/2 + it) rises through the real axis.
double nextRise(double t) {
  constexpr double kStep = 0.01;
  while (zetaIsBelowRealAxis(t)) t += kStep;
  double below = t - kStep;
  while (t - below >= 1e-7) {
    const double middle = (below + t) / 2;
    (zetaIsBelowRealAxis(middle) ? below : t) = middle;
  }
  return (below + t) / 2;
}

void zetaOnCriticalLine(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(10, 10'000);
  const int last = k.eingabe2begrenzt(first + 100, 10'000);
  for (double t = first; t <= last && k.rechnungaktiv(); t += 0.1) {
    if (!zetaIsBelowRealAxis(t)) continue;
    t = nextRise(t);
    k.ausgabetab(realText(t, 4));
  }
}

const Registration registration{
    {188, besselFunctions, {.title = false}},
    {275, betafunktion},
    {313, dirichletBetaSeries},
    {315, digammaAndTrigamma},
    {438, airyFunctions},
    {442, polygammaFunctions},
    {533, zetaOnCriticalLine},
};

}  // namespace
}  // namespace calculators
