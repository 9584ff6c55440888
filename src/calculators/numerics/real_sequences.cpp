// Sequences that a few real or whole numbers determine.

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "calculators/frame/calculator.h"
#include "calculators/frame/long_runs.h"
#include "calculators/numerics/real_text.h"
#include "numbers/mp/modular.h"
#include "platform/text.h"

namespace calculators {
namespace {

using numbers::mp_int;

void sequenceWithMaximum(TRechenkontext& k) {
  const extended a = k.eingabe1zahl();
  if (a <= 0) return k.ausgabezeile("a <= 0");
  const auto term = [a](int n) { return std::pow(a, n) - 1.0L / n; };
  k.ausgabezeile("n\ts(n)");
  for (int n = 1; n <= 100; ++n) {
    const extended s = term(n);
    const bool isMaximum = s > 0 && (n == 1 || s > term(n - 1)) && s > term(n + 1);
    k.ausgabezeile("{}\t{}{}", n, s > 1e10 ? generalText(s, 10) : realText(s, 6), isMaximum ? " = Maximum" : "");
    if (s > 1e300) break;
  }
}

void quadraticSequence(TRechenkontext& k) {
  const extended first = k.eingabe1zahl();
  const extended difference = k.eingabe2zahl() - first;
  const extended secondDifference = k.eingabe3zahl() - first - 2 * difference;
  for (int n = 0; n < 100; ++n) {
    k.ausgabezeile("{}\t{}", n + 1, realText(first + n * difference + n * (n - 1) / 2 * secondDifference, 4));
  }
}

std::string bruchmitvorzeichen(int64_t zaehler, int64_t nenner) {
  return nenner == 1 ? fmt::format("{:+}", zaehler) : fmt::format("{:+}/{}", zaehler, nenner);
}

/// Lists the coefficients as long as they fit into 64 bits.
void binomialSeries(TRechenkontext& k) {
  const int p = k.eingabe1begrenzt(1, 1000);
  const int q = k.eingabe2begrenzt(1, 1000);
  mp_int numerator = 1;
  mp_int denominator = 1;
  for (int power = 1; power <= 101; ++power) {
    numerator *= p - (power - 1) * q;
    denominator *= q * power;
    const mp_int common = gcd(numerator, denominator);
    const auto zaehler = (numerator /= common).toInt64();
    const auto nenner = (denominator /= common).toInt64();
    if (numerator.isZero() || !zaehler || !nenner) break;
    const std::string coefficient = bruchmitvorzeichen(*zaehler, *nenner);
    if (power == 1) {
      k.ausgabezeile("(1+x)^({})", coefficient);
      k.ausgabezeile("= 1 {} x", coefficient);
    } else {
      k.ausgabezeile(" {} x^{}", coefficient, power);
    }
  }
}

/// The closed form of F(x, 0) = x, F(x, y) = 2 F(x, y - 1) + y. It is exact up to 2^64.
extended sudanf1(int64_t x, int64_t y) {
  return std::ldexp(x + 2.0L, static_cast<int>(std::min<int64_t>(y, 1000))) - (y + 2);
}

void sudanFunction(TRechenkontext& k) {
  const int64_t x = k.eingabeverwendet(1, std::abs(int64_t{k.eingabe1ganz()}));
  const int64_t first = k.eingabeverwendet(2, std::abs(int64_t{k.eingabe2ganz()}));
  k.ausgabezeile("Sudanfunktion F1");
  for (int64_t y = first; y < first + 10; ++y) {
    const extended value = sudanf1(x, y);
    k.ausgabezeile("({},{}) = {}", x, y, value <= 9e18 ? std::to_string(platform::roundToInt64(value)) : "-");
  }
}

void beattySequence(TRechenkontext& k) {
  // The double nearest to 1/3 is too small, yet three times it has to count as 1.
  constexpr double kLargest = 1e12;  // so that 200·r stays a whole number of 64 bits
  const extended r = k.eingabezahl(1, -kLargest, kLargest) * (1.0L + std::numeric_limits<double>::epsilon());
  if (r == 0) throw TRechenkontext::Refused{fmt::format("{}: erlaubt sind Zahlen außer 0.", k.eingabename(1))};
  k.ausgabezeile("r = {}", platform::toUpper(k.text(1)));
  for (int n = 1; n <= 200; ++n) k.ausgabezeile("{}\t{}", n, platform::truncToInt64(n * r));
}

void rationalApproximations(TRechenkontext& k) {
  constexpr int kLargestDenominator = 10'000'000;
  const double r = k.eingabezahlueber(1, 0, 1e8);
  k.ausgabezeile("r = {}", generalText(r));
  k.ausgabezeile("Näherungen");
  extended bestError = r;
  bool exact = false;
  const auto offer = [&](int64_t p, int q) {
    const extended distance = std::abs(static_cast<extended>(r) * q - p);
    if (distance >= bestError * q || std::gcd(p, q) != 1) return;  // rounding might let 44/14 beat 22/7
    k.ausgabezeile("{} / {}", p, q);
    bestError = distance / q;
    exact = static_cast<double>(p) / q == r;
  };
  const int whole = static_cast<int>(r);
  for (int p = std::max(1, whole - 100); p < whole; ++p) offer(p, 1);
  for (int q = 1; q <= kLargestDenominator && !exact && !listIsFull(k) && activeAt(k, q); ++q) {
    const auto below = static_cast<int64_t>(r * q);
    if (below > 0) offer(below, q);
    offer(below + 1, q);
  }
}

const Registration registration{
    {82, sequenceWithMaximum}, {282, quadraticSequence, {.input3 = "3. Glied f3"}},
    {310, binomialSeries},     {319, sudanFunction, {.title = false}},
    {493, beattySequence},     {590, rationalApproximations},
};

}  // namespace
}  // namespace calculators
