// Right triangles with whole sides.

#include <algorithm>
#include <map>
#include <numeric>

#include "calculators/diophantine/squares.h"
#include "calculators/diophantine/wide_integer.h"
#include "calculators/frame/calculator.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

struct Triple {
  int64_t a, b, c;
};

void showSides(TRechenkontext& k, Triple triple) {
  k.ausgabezeile("a =\t{}", triple.a);
  k.ausgabezeile("b =\t{}", triple.b);
  k.ausgabezeile("c =\t{}", triple.c);
}

Triple tripleOfOddPair(int64_t u, int64_t v) { return {u * v, std::abs(u * u - v * v) / 2, (u * u + v * v) / 2}; }

void fromOddNumbers(TRechenkontext& k) {
  const int u = k.eingabeverwendet(1, std::abs(signedInput(k, 1)) | 1);
  const int v = k.eingabeverwendet(2, std::abs(signedInput(k, 2)) | 1);
  k.ausgabezeile("für {}, {}", u, v);
  if (std::gcd(u, v) != 1) return k.ausgabezeile("u,v sind nicht teilerfremd");
  showSides(k, tripleOfOddPair(u, v));
}

void inversePythagoras(TRechenkontext& k) {
  constexpr int kLargestInput = 10'001;
  const int u = k.eingabeverwendet(1, k.eingabe1begrenzt(1, kLargestInput) | 1);
  int v = signedInput(k, 2);
  v = v <= 0 ? 3 : std::min(v, kLargestInput) | 1;
  if (v == u) v += 2;
  k.eingabe2setzen(v);
  k.ausgabezeile("für {}, {}", u, v);
  if (std::gcd(u, v) != 1) return k.ausgabezeile("u, v sind nicht teilerfremd");
  const auto [a, b, c] = tripleOfOddPair(u, v);
  showSides(k, {a, b, c});
  k.ausgabeleerzeile();
  k.ausgabezeile("{}²+{}²={}²", a, b, c);
  k.ausgabezeile("ergibt");
  k.ausgabezeile("\t1 / {}²", b * c);
  k.ausgabezeile("+\t1 / {}²", a * c);
  k.ausgabezeile("=\t1 / {}²", a * b);
}

void fromFibonacciLikeNumbers(TRechenkontext& k) {
  const Wide a = k.eingabeverwendet(1, std::abs(signedInput(k, 1)));
  const Wide b = k.eingabeverwendet(2, std::abs(signedInput(k, 2)));
  k.ausgabezeile("fibonacci-ähnliche Zahlen");
  k.ausgabezeile("a = \t{}", a);
  k.ausgabezeile("b = \t{}", b);
  k.ausgabezeile("a+b = \t{}", a + b);
  k.ausgabezeile("a+2b = \t{}", a + 2 * b);
  k.ausgabezeile("pythagoreisches Tripel");
  k.ausgabezeile("x = \t{}", a * (a + 2 * b));
  k.ausgabezeile("y = \t{}", 2 * b * (a + b));
  k.ausgabezeile("z = \t{}", (a + b) * (a + b) + b * b);
}

void withConsecutiveSides(TRechenkontext& k) {
  const Wide first = k.eingabe1begrenzt(1, INT_MAX);
  for (Wide i = first; i < first + 100; ++i) {
    k.ausgabezeile("i =\t{}", i);
    k.ausgabezeile("    a =\t{}", 2 * i + 1);
    k.ausgabezeile("    b =\t{}", 2 * i * (i + 1));
    k.ausgabezeile("    c =\t{}", 2 * i * (i + 1) + 1);
  }
}

void euclidsFormula(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, INT_MAX);
  if (const int entered = k.eingabe2ganz(); entered <= 0 || entered >= first) k.eingabe2setzen(first - 1);
  const Wide n = k.eingabe2ganz();
  k.ausgabezeile("Pythagoreische Tripel");
  k.ausgabezeile("m,n\ta,b,c");
  for (Wide m = first; m - first < 10; ++m) {
    k.ausgabezeile("{},{}\t{}", m, n, m * m - n * n);
    k.ausgabezeile("\t{}", 2 * m * n);
    k.ausgabezeile("\t{}", m * m + n * n);
  }
}

/// a² = (c − b)(c + b)
void withGivenLeg(TRechenkontext& k) {
  const int64_t a = k.eingabe1begrenzt(3, 100'000);
  k.ausgabezeile("Pythagoreische Tripel");
  k.ausgabezeile("Kathete a =\t{}", a);
  for (const int64_t gap : numbers::divisors64(a * a)) {
    const int64_t sum = a * a / gap;
    if (sum <= gap || (sum - gap) % 2 != 0) continue;
    k.ausgabeleerzeile();
    k.ausgabezeile("Kathete b =\t{}", (sum - gap) / 2);
    k.ausgabezeile("Hypotenuse c =\t{}", (sum + gap) / 2);
  }
}

/// The legs a < b over the hypotenuse c for which the height a·b/c is whole as well. That holds for the multiples of a
/// triple whose hypotenuse, squared, divides c.
std::map<int64_t, int64_t> legsWithWholeHeight(int64_t c) {
  std::map<int64_t, int64_t> legs;
  for (int64_t base = 5; base * base <= c; base += 4) {
    if (c % (base * base) != 0) continue;
    for (const auto& [a, b] : twoSquares(base * base)) {
      if (a > 0) legs[a * c / base] = b * c / base;
    }
  }
  return legs;
}

void withWholeHeight(TRechenkontext& k) {
  const int first = (k.eingabe1begrenzt(1, 200'001) + 1) / 2 * 2;
  const int last = k.eingabe2begrenzt(first + 20, 200'100);
  int count = 0;
  for (int c = first; c <= last; c += 2) {
    k.checkpoint();
    for (const auto& [a, b] : legsWithWholeHeight(c)) {
      k.ausgabezeile("Dreieck {}", ++count);
      k.ausgabezeile("Seite a =\t{}", a);
      k.ausgabezeile("Seite b =\t{}", b);
      k.ausgabezeile("Seite c =\t{}", c);
      k.ausgabezeile("Höhe h =\t{}", a * b / c);
      k.ausgabezeile("Abschnitt p =\t{}", a * a / c);
      k.ausgabezeile("Abschnitt q =\t{}", b * b / c);
      k.ausgabezeile("Inkreis r =\t{}", (a + b - c) / 2);
      k.ausgabezeile("Umkreis R =\t{}", c / 2);
      k.ausgabeleerzeile();
    }
  }
  if (count == 0) k.ausgabezeile("kein Dreieck gefunden");
}

const Registration registration{
    {64, fromFibonacciLikeNumbers}, {258, fromOddNumbers}, {260, withConsecutiveSides},
    {261, euclidsFormula},          {267, withGivenLeg},   {427, inversePythagoras},
    {489, withWholeHeight},
};

}  // namespace
}  // namespace calculators
