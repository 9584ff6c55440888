// Roots, quotients, logarithms and equations, approached step by step.

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <utility>

#include "calculators/frame/calculator.h"
#include "calculators/frame/long_runs.h"
#include "calculators/numerics/real_text.h"

namespace calculators {
namespace {

constexpr extended kPi = std::numbers::pi_v<extended>;
/// Enough for an iteration that only creeps down from the largest double.
constexpr int kMostSteps = 4000;

/// Whether two values differ by less than `tolerance`, or by no more than rounding makes of large ones.
bool agree(extended a, extended b, extended tolerance) {
  return std::abs(a - b) < std::max(tolerance, 1e-17L * std::abs(b));
}

void arithmeticHarmonicMean(TRechenkontext& k) {
  constexpr double kLargest = base::kLargestShown;
  extended a = k.eingabeverwendet(1, std::abs(k.eingabezahl(1, -kLargest, kLargest)));
  extended b = k.eingabeverwendet(2, std::abs(k.eingabezahl(2, -kLargest, kLargest)));
  if (a + b == 0)
    throw TRechenkontext::Refused{
        fmt::format("{} und {} dürfen nicht beide 0 sein.", k.eingabename(1), k.eingabename(2))};
  const extended limit = std::sqrt(a * b);
  for (int step = 0; step < kMostSteps; ++step) {
    k.ausgabezeile(realText(a, 10));
    const extended mean = (a + b) / 2;
    b = a * b / mean;
    a = mean;
    if (agree(a, limit, 1e-6)) break;
  }
}

void heronsRoot(TRechenkontext& k) {
  const extended x = k.eingabe1zahl();
  if (x < 0) return k.ausgabezeile("Zahl > 0!");
  extended y = 1;
  do {
    k.ausgabeeingerueckt(realText(y, 8));
    y = (x / y + y) / 2;
  } while (!agree(y, std::sqrt(x), 1e-7));
  k.ausgabeeingerueckt(realText(y, 8));
}

void cubeRoots(TRechenkontext& k) {
  const extended x = k.eingabeverwendet(1, k.eingabe1zahl() > 0 ? k.eingabe1zahl() : 2.0);
  const extended start = k.eingabeverwendet(2, std::max(k.eingabe2zahl(), 1.0));
  const auto iterate = [&](auto next) {
    extended y = start;
    k.ausgabezeile("x1\t{}", realText(y, 13));
    for (int index = 2; index <= kMostSteps; ++index) {
      const extended previous = std::exchange(y, next(y));
      k.ausgabezeile("x{}\t{}", index, realText(y, 13));
      if (agree(previous, y, 1e-10)) break;
    }
  };
  k.ausgabezeile("Kubikwurzel aus {}", realText(x, 4));
  iterate([x](extended y) { return (2 * std::sqrt(x / y) + y) / 3; });
  k.ausgabeleerzeile();
  k.ausgabezeile("1. Verfahren");
  iterate([x](extended y) { return (2 * y + x / y / y) / 3; });
}

void newtonsRoot(TRechenkontext& k) {
  const int degree = k.eingabeganz(1, 2, INT_MAX);
  const int radicand = k.eingabeganz(2, 1, INT_MAX);
  extended x = 1;
  int index = 1;
  for (extended previous = 0; std::abs(x - previous) > 1e-10; ++index) {
    if (listIsFull(k)) return k.ausgabezeile("Iteration konvergiert nicht");
    k.checkpoint();
    previous = x;
    x -= (x - radicand / std::pow(x, degree - 1)) / degree;
    k.ausgabezeile("x{}\t{}", index, realText(x, 13));
  }
  k.ausgabezeile("x{}\t{}", index, realText(x, 13));
}

void divisionByIteration(TRechenkontext& k) {
  extended a = k.eingabe1zahl();
  extended b = k.eingabezahlueber(2, 0);
  k.ausgabezeile("Dividend\t{}", k.text(1));
  k.ausgabezeile("Divisor\t{}", k.text(2));
  for (; b < 0.5; b *= 2) a *= 2;
  for (; b > 1; b /= 2) a /= 2;
  k.ausgabeleerzeile();
  k.ausgabezeile("red. Dividend\t{}", realText(a, 7));
  k.ausgabezeile("red. Divisor\t{}", realText(b, 7));
  k.ausgabeleerzeile();
  extended x = a;
  for (int step = 1; step < 250; ++step) {
    k.ausgabezeile("{}. Näherung\t{}", step, realText(x, 7));
    const extended previous = std::exchange(x, (1 - b) * x + a);
    if (agree(previous, x, 1e-8)) break;
  }
}

void goldenRatio(TRechenkontext& k) {
  extended x = k.eingabezahlueber(1, 0);
  for (int step = 1; step <= 200; ++step) {
    x = 1 / x + 1;
    k.ausgabezeile("{}\t{}", step, realText(x, 16));
    if (agree(x, std::numbers::phi_v<extended>, 1e-16)) break;
  }
}

void radiusFromChordAndArc(TRechenkontext& k) {
  const extended chord = k.eingabe1zahl();
  const extended arc = k.eingabe2zahl();
  if (chord <= 0 || arc <= chord || chord <= arc / kPi) return k.ausgabezeile("eingegebene Werte falsch");
  // Half the central angle solves sin t / t = chord / arc, and the left side falls from 0 to π.
  extended low = 0;
  extended high = kPi;
  for (int bit = 0; bit < 100; ++bit) {
    const extended t = (low + high) / 2;
    (std::sin(t) / t > chord / arc ? low : high) = t;
  }
  k.ausgabezeile("Näherungswert für Radius r");
  k.ausgabetab(realText(arc / (low + high), 4));
}

void logarithmByFactors(TRechenkontext& k) {
  constexpr double kProductOfAllFactors = 4.768;
  const extended x = k.eingabezahlueber(1, 1, kProductOfAllFactors);
  require(x < kProductOfAllFactors);
  k.ausgabezeile("Ln-Funktionswert für {}", k.text(1));
  k.ausgabezeile("Iteration\tFunktionswert");
  extended product = 1;
  extended logarithm = 0;
  for (int i = 0; i <= 100; ++i) {
    if (const extended excess = std::ldexp(1.0L, -i); product + product * excess <= x) {
      product += product * excess;
      logarithm += std::log1p(excess);
    }
    k.ausgabezeile("{}\t{}", i, realText(logarithm, 12));
  }
}

void binaryLogarithm(TRechenkontext& k) {
  extended x = k.eingabe1zahl();
  if (x <= 0) return k.ausgabezeile("x <= 0");
  k.ausgabezeile("Zahl = {}", realText(x, 10));
  int exponent = 0;
  for (; x > 2; x /= 2) ++exponent;
  for (; x < 1; x *= 2) --exponent;
  k.ausgabezeile("Numerus = {}", exponent);
  k.ausgabezeile("x* = {}", realText(x, 10));
  k.ausgabezeile("binärer Logarithmus = ");
  std::string line;
  for (int place = 1; place <= 60; ++place) {
    x *= x;
    line += x >= 2 ? '1' : '0';
    if (x >= 2) x /= 2;
    if (place % 10 == 0) line += ' ';
    if (place % 20 == 0) k.ausgabetab(std::exchange(line, ""));
  }
}

extended winkelnormieren(extended angle) { return std::remainder(angle, 2 * kPi); }

/// E - e sin E is convex between 0 and π, so Newton's method closes in from ±π whatever the eccentricity.
extended eccentricAnomaly(extended meanAnomaly, extended e) {
  extended anomaly = std::copysign(kPi, meanAnomaly);
  for (int step = 0; step < kMostSteps; ++step) {
    const extended correction = (e * std::sin(anomaly) + meanAnomaly - anomaly) / (1 - e * std::cos(anomaly));
    anomaly += correction;
    if (std::abs(correction) < 1e-15) break;
  }
  return anomaly;
}

void keplersEquation(TRechenkontext& k) {
  const extended meanAnomaly = k.eingabe1zahl();
  const extended e = k.eingabe2zahl();
  k.ausgabezeile("mittlere Anomalie = {}", k.text(1));
  k.ausgabezeile("Exzentrizität = {}", k.text(2));
  if (e < 0 || e >= 1) return k.ausgabezeile("Exzentrizität falsch");
  const extended half = eccentricAnomaly(winkelnormieren(meanAnomaly), e) / 2;
  const extended trueAnomaly = 2 * std::atan2(std::sqrt(1 + e) * std::sin(half), std::sqrt(1 - e) * std::cos(half));
  k.ausgabezeile("wahre Anomalie = {}", realText(trueAnomaly, 4));
}

const Registration registration{
    {3, arithmeticHarmonicMean}, {7, newtonsRoot},  {51, heronsRoot},
    {54, divisionByIteration},   {85, goldenRatio}, {152, radiusFromChordAndArc},
    {158, logarithmByFactors},   {423, cubeRoots},  {425, binaryLogarithm},
    {437, keplersEquation},
};

}  // namespace
}  // namespace calculators
