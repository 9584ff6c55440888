// The greatest common divisor, by Euclid and by Stein.

#include <numeric>
#include <utility>

#include "calculators/divisors/bezout.h"
#include "calculators/frame/calculator.h"
#include "platform/text.h"

namespace calculators {
namespace {

int64_t nonZeroInput(TRechenkontext& k, int input) {
  const int64_t value = k.eingabeganz(input);
  if (value == 0)
    throw TRechenkontext::Refused{fmt::format("{}: erlaubt sind ganze Zahlen außer 0.", k.eingabename(input))};
  return value;
}

void euclid(TRechenkontext& k) {
  int64_t a = std::abs(nonZeroInput(k, 1));
  int64_t b = std::abs(nonZeroInput(k, 2));
  while (b != 0) {
    k.ausgabezeile("{} : {} = {} Rest {}", a, b, a / b, a % b);
    a = std::exchange(b, a % b);
  }
  k.ausgabeleerzeile();
  k.ausgabezeile("ggT (a,b) = {}", a);
}

void extendedEuclid(TRechenkontext& k) {
  const int64_t a = nonZeroInput(k, 1);
  const int64_t b = nonZeroInput(k, 2);
  const auto [gcd, u, v] = bezout(a, b);
  k.ausgabezeile("ggT\t= {}", gcd);
  k.ausgabezeile("u\t= {}", u);
  k.ausgabezeile("v\t= {}", v);
  // A negative factor is bracketed: 9·(-240).
  const auto factor = [](int64_t x) { return x < 0 ? fmt::format("({})", x) : std::to_string(x); };
  k.ausgabezeile("Zerlegung");
  k.ausgabezeile("{}\t= {}·{}", gcd, u, factor(a));
  k.ausgabezeile("\t{:+}·{}", v, factor(b));
}

void stein(TRechenkontext& k) {
  int64_t a = k.eingabeganz64(1);
  int64_t b = k.eingabeganz64(2);
  if (a <= 0 || b <= 0) return k.ausgabezeile("a und b > 0");
  k.ausgabezeile("Zahl a\t{}", a);
  k.ausgabezeile("Zahl b\t{}", b);
  const auto showState = [&] { k.ausgabezeile("a = {} ; b = {}", a, b); };
  const auto change = [&](int64_t& number, int64_t value) {
    number = value;
    showState();
  };

  int64_t evenFactor = 1;
  for (; a % 2 == 0 && b % 2 == 0; a /= 2, b /= 2) evenFactor *= 2;
  if (evenFactor != 1) {
    k.ausgabezeile("geradzahliger Faktor = {}", evenFactor);
    showState();
  }
  while (a > 1 && b > 1) {
    if (a % 2 == 0) change(a, a / 2);
    if (b % 2 == 0) change(b, b / 2);
    if (a >= b) change(a, a - b);
    if (b >= a) change(b, b - a);
  }
  k.ausgabezeile("ggT = {}", evenFactor * (a == 1 || b == 1 ? 1 : a + b));
}

struct Fraction {
  int64_t numerator, denominator;
};

/// A positive fraction "p/q" in lowest terms; a whole number needs no denominator.
Fraction fractionInput(const TRechenkontext& k, int input) {
  const platform::Lines pieces = platform::split(k.text(input), '/');
  const int64_t p = platform::parseInt64(pieces[0]).value_or(0);
  const int64_t q = pieces.size() == 1 ? 1 : platform::parseInt64(pieces[1]).value_or(0);
  if (pieces.size() > 2 || p <= 0 || q <= 0)
    throw TRechenkontext::Refused{
        fmt::format("{}: erlaubt ist ein Bruch über 0 wie 3/4 oder eine ganze Zahl über 0.", k.eingabename(input))};
  return {p / std::gcd(p, q), q / std::gcd(p, q)};
}

int64_t checkedLcm(int64_t a, int64_t b) { return platform::multiply(a / std::gcd(a, b), b); }

void gcdAndLcmOfFractions(TRechenkontext& k) {
  const auto [a, b] = fractionInput(k, 1);
  const auto [c, d] = fractionInput(k, 2);
  k.ausgabezeile("Erweiterter ggT und kgV");
  k.ausgabezeile("von\t{}", k.text(1));
  k.ausgabezeile("und\t{}", k.text(2));
  k.ausgabeleerzeile();
  k.ausgabezeile("ggT =\t{}/{}", std::gcd(a, c), checkedLcm(b, d));
  k.ausgabezeile("kgV =\t{}/{}", checkedLcm(a, c), std::gcd(b, d));
}

const Registration registration{
    {10, euclid},
    {59, extendedEuclid},
    {136, stein},
    {233, gcdAndLcmOfFractions},
};

}  // namespace
}  // namespace calculators
