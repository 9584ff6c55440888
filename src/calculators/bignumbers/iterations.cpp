// Iterations that are not linear, and whose values soon outgrow a machine word.

#include <limits>
#include <numeric>

#include "calculators/bignumbers/long_results.h"
#include "numbers/mp/modular.h"
#include "numbers/word/arithmetic.h"

namespace calculators {
namespace {

mp_int sylvesterStep(const mp_int& a, int64_t constant) { return a * (a - constant) + constant; }

void hurwitzNumber(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, 19);
  k.ausgabezeile("Hurwitz-Zahl ({})", n);
  mp_int x = 2;
  for (int i = 1; i < n; ++i) {
    x = sylvesterStep(x, 1);
    k.checkpoint();
  }
  showWithLength(k, x);
}

void coprimeSequence(TRechenkontext& k) {
  constexpr int kMostMembers = 20;
  constexpr std::size_t kMostDigits = 2000;
  const int64_t start = k.eingabe1begrenzt(1, std::numeric_limits<int>::max());
  int64_t constant = k.eingabe2begrenzt(1, std::numeric_limits<int>::max());
  while (constant == start || std::gcd(constant, start) != 1) ++constant;
  k.eingabeverwendet(2, constant);  // the next number that is prime to a(0)
  k.ausgabezeile("a(0) = {}", start);
  k.ausgabezeile("k = {}", constant);
  mp_int a = start;
  for (int i = 1; i <= kMostMembers && a.toString().size() <= kMostDigits; ++i) {
    a = sylvesterStep(a, constant);
    showLabelled(k, fmt::format("a({}) =", i), a);
  }
}

/// Whether x/y is within 1e-15 of √n. Their difference is about (x² − n·y²) / 2xy.
bool isCloseToRoot(const mp_int& x, const mp_int& y, int n) {
  return absolute(square(x) - n * square(y)) * 1'000'000'000'000'000 < 2 * x * y;
}

void heronFractions(TRechenkontext& k) {
  constexpr std::size_t kMostDigits = 2500;
  const int n = k.eingabe1begrenzt(2, 1'000'000'000);
  const int q = numbers::isqrt32(numbers::isqrt32(n));
  mp_int x = 2 * q + n - q * q;
  mp_int y = 2 * q;
  k.ausgabezeile("Wurzel({}) =", n);
  for (int i = 1;; ++i) {
    k.ausgabezeile("{}. Näherung", i);
    showLabelled(k, "x =", x);
    showLabelled(k, "y =", y);
    k.ausgabezeile("Wurzel =\t{}", quotientText(x, y, 12));
    k.ausgabeleerzeile();
    if (y.toString().size() > kMostDigits || isCloseToRoot(x, y, n)) return;
    k.checkpoint();
    const mp_int numerator = square(x) + n * square(y);
    const mp_int denominator = 2 * x * y;
    const mp_int common = gcd(numerator, denominator);
    x = numerator / common;
    y = denominator / common;
  }
}

void fiveXPlusOne(TRechenkontext& k) {
  constexpr int kMostSteps = 2000;
  mp_int x = k.eingabe1begrenzt(1, 100'000'000);
  for (int step = 0; step < kMostSteps; ++step) {
    x = (x.isOdd() ? 5 * x + 1 : x) >> 1;
    showDigits(k, x);
    if (x == 1 || x == 13 || x == 17) return;  // the three known cycles
    k.checkpoint();
  }
}

const Registration registration{
    {212, fiveXPlusOne},
    {246, hurwitzNumber, {.title = false}},
    {416, coprimeSequence},
    {422, heronFractions},
};

}  // namespace
}  // namespace calculators
