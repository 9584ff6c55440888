// Sequences and sums that obey a linear recurrence.

#include <algorithm>
#include <utility>

#include "calculators/frame/calculator.h"
#include "calculators/frame/shared_routines.h"
#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"

namespace calculators {
namespace {

using numbers::mp_int;

/// F(kn) = Σ C(k, i) F(i) · F(n)^i F(n-1)^(k-i); the two powers are written as "Fi" and "fj".
void fibonacciOfMultiple(TRechenkontext& k) {
  const int factor = k.eingabe1begrenzt(1, 45);
  k.ausgabezeile("F({}n) =", factor);
  int64_t previous = 0;
  int64_t fibonacci = 1;
  for (int i = 1; i <= factor; ++i) {
    const int64_t coefficient = platform::multiply(binomialzahl(factor, i), fibonacci);
    k.ausgabezeile("{}{}F{}{}", i == 1 ? " " : "+", coefficient > 1 ? fmt::format("{} ", coefficient) : "", i,
                   i < factor ? fmt::format(" f{}", factor - i) : "");
    fibonacci += std::exchange(previous, fibonacci);
  }
}

void lucasSequences(TRechenkontext& k) {
  const int p = k.eingabe1ganz();
  const int q = k.eingabe2ganz();
  if (int64_t{p} * p <= int64_t{4} * q) return k.ausgabezeile("keine Folgenwerte");
  const auto list = [&](char letter, mp_int previous, mp_int term) {
    k.ausgabeleerzeile();
    k.ausgabezeile("n\t{}(P,Q)", letter);
    for (int n = 1; n <= 10; ++n) {
      k.ausgabezeile("{}\t{}", n, term.toString());
      previous = std::exchange(term, p * term - q * previous);
    }
  };
  k.ausgabezeile("für P = {} | Q = {}", p, q);
  list('U', 0, 1);
  list('V', 2, p);
}

/// B(0) to B(last) with B(1) = +1/2, each times `denominator`, which has to be a multiple of all their denominators.
std::vector<mp_int> scaledBernoulliNumbers(int last, const mp_int& denominator) {
  std::vector<mp_int> bernoulli;
  for (int m = 0; m <= last; ++m) {
    mp_int sum = 0;
    for (int j = 0; j < m; ++j) sum += binomialzahl(m + 1, j) * bernoulli[j];
    bernoulli.push_back(denominator - sum / (m + 1));
  }
  return bernoulli;
}

void powerSum(TRechenkontext& k) {
  const int exponent = k.eingabe1begrenzt(1, 35);
  const mp_int scale = numbers::primorial(exponent + 1);  // enough by the theorem of von Staudt and Clausen
  const std::vector<mp_int> bernoulli = scaledBernoulliNumbers(exponent, scale);
  k.ausgabezeile("S(n,{})=", exponent);
  for (int j = 0; j <= exponent; ++j) {
    const mp_int numerator = binomialzahl(exponent + 1, j) * bernoulli[j];
    if (numerator.isZero()) continue;
    const mp_int denominator = scale * (exponent + 1);
    const mp_int common = gcd(numerator, denominator);
    k.ausgabeeingerueckt(fmt::format("{}{}/{} n{}", numerator.isNegative() ? "" : "+", (numerator / common).toString(),
                                     (denominator / common).toString(),
                                     j < exponent ? fmt::format("^{}", exponent + 1 - j) : ""));
  }
}

/// By Euler's pentagonal number theorem. p(405) just fits into 63 bits; the sums on the way may wrap without harm.
void partitionNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, 405);
  const int last = k.eingabe2begrenzt(std::max(first, 10), 405);
  std::vector<uint64_t> p(last + 1);
  p[0] = 1;
  for (int n = 1; n <= last; ++n) {
    for (int j = 1, pentagonal = 1; pentagonal <= n; pentagonal += 3 * j++ + 1) {
      const uint64_t pair = p[n - pentagonal] + (pentagonal + j <= n ? p[n - pentagonal - j] : 0);
      p[n] += j % 2 == 1 ? pair : -pair;
    }
    if (n >= first) k.ausgabezeile("{}\t{}", n, p[n]);
  }
}

void bernoulliTriangle(TRechenkontext& k) {
  const int row = k.eingabe1begrenzt(1, 50);
  k.ausgabezeile("Zeile {}", row);
  int64_t sum = 0;
  for (int i = 0; i < row; ++i) k.ausgabetabganz(sum += binomialzahl(row - 1, i));
}

/// Stern's diatomic sequence, along the bits of n: s(n) is always a·s(rest) + b·s(rest + 1).
int stern(int n) {
  int a = 1;
  int b = 0;
  for (; n > 0; n /= 2) (n % 2 == 0 ? a : b) = a + b;
  return b;
}

void sternTerm(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 100'000'000);
  k.ausgabezeile("Index n =\t{}", n);
  k.ausgabezeile("Glied s(n) =\t{}", stern(n));
}

void calkinWilfSequence(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(0, 10'000'000);
  k.ausgabezeile("Index\tGlied");
  for (int i = first; i <= first + 1000; ++i) k.ausgabezeile("{}\t{}/{}", i, stern(i + 1), stern(i + 2));
}

const Registration registration{
    {100, fibonacciOfMultiple}, {110, powerSum},          {132, partitionNumbers}, {167, lucasSequences},
    {405, calkinWilfSequence},  {538, bernoulliTriangle}, {582, sternTerm},
};

}  // namespace
}  // namespace calculators
