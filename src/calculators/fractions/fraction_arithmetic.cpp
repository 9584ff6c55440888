// Calculating with two fractions.

#include <utility>
#include <vector>

#include "calculators/fractions/fraction.h"
#include "calculators/frame/calculator.h"
#include "numbers/mp/roots.h"

namespace calculators {
namespace {

using numbers::mp_int;
using platform::multiply;

void fourOperations(TRechenkontext& k) {
  const auto [a, b] = fractionInput(k, 1).reduced();
  const auto [c, d] = fractionInput(k, 2).reduced();
  const int64_t ad = multiply(a, d);
  const int64_t bc = multiply(b, c);
  const int64_t bd = multiply(b, d);
  // Every result is formed before the first line, so that one beyond the 64 bits leaves no table half written.
  const std::pair<std::string_view, Fraction> results[] = {
      {"Bruch 1", {a, b}},
      {"Bruch 2", {c, d}},
      {"Summe", {platform::add(ad, bc), bd}},
      {"Differenz", {platform::subtract(ad, bc), bd}},
      {"Produkt", {multiply(a, c), bd}},
      {"Quotient", {ad, d == 0 ? 0 : bc}},
  };
  std::vector<std::string> texts;
  for (const auto& [name, x] : results) texts.push_back(x.denominator == 0 ? "nicht definiert" : x.reduced().text());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    k.ausgabezeile("{} =", results[i].first);
    k.ausgabetab(texts[i]);
  }
}

/// x/y − x/(x + y) = x²/(y(x + y)), with the numerators and denominators made to match.
void differenceIdentity(TRechenkontext& k) {
  const int x = k.eingabe1begrenzt(1, 100);
  const int y = k.eingabe2begrenzt(1, 100);
  k.ausgabezeile("x = {}", x);
  k.ausgabezeile("y = {}", y);
  for (int factor = 1; factor <= 100; ++factor) {
    k.ausgabezeile("{0}/{1} - {1}/{2} = {0}/{2}", factor * x * x, factor * x * y, factor * y * (x + y));
  }
}

/// If x·y = 2, then (x + 2)² + (y + 2)² = (x + y + 2)².
void tripleFromFractions(TRechenkontext& k) {
  const auto [a, b] = fractionInput(k, 1);
  const auto [c, d] = fractionInput(k, 2);
  const bool positive = a > 0 && b > 0 && c > 0 && d > 0;
  if (!positive || mp_int(a) * c != mp_int(b) * d * 2) return k.ausgabezeile("fehlerhafte Brüche");
  const mp_int first = mp_int(b) * 2 + a;
  const mp_int second = mp_int(d) * 2 + c;
  const mp_int legA = first * d;
  const mp_int legB = second * b;
  k.ausgabezeile("Tripel für {} ; {}", k.text(1), k.text(2));
  k.ausgabeleerzeile();
  k.ausgabezeile("1)\t{}/{} ; {}/{}", first.toString(), b, second.toString(), d);
  k.ausgabezeile("2)\t{} ; {}", legA.toString(), legB.toString());
  k.ausgabezeile("a =\t{}", legA.toString());
  k.ausgabezeile("b =\t{}", legB.toString());
  k.ausgabezeile("c =\t{}", isqrt(square(legA) + square(legB)).toString());
}

const Registration registration{{259, tripleFromFractions}, {388, fourOperations}, {598, differenceIdentity}};

}  // namespace
}  // namespace calculators
