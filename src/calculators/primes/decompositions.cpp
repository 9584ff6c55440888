// Numbers as sums of primes, and related decompositions.

#include <algorithm>
#include <set>

#include "calculators/fractions/line_filler.h"
#include "calculators/primes/search.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

/// One more than this is listed, to show that there are more.
constexpr int kMostDecompositions = 100'000;
constexpr int kDecompositionLines = kMostDecompositions + 1;

enum class Parity { kAny, kEven, kOdd };

/// A number out of range becomes `least`, and an empty input `preset` if there is one.
int64_t summandsTotal(TRechenkontext& k, int least, Parity parity, int preset = 0) {
  int n = k.isEmpty(1) ? preset : k.eingabe1ganz();
  if (n < least || n > kBillion) n = least;
  if (parity == (n % 2 == 0 ? Parity::kOdd : Parity::kEven)) ++n;
  k.eingabe1setzen(n);
  return n;
}

void reportCount(TRechenkontext& k, int count, std::string_view name) {
  const std::string_view qualifier = count > kMostDecompositions ? "mehr als " : "";
  k.ausgabeeinfuegen(
      1, fmt::format("{}{}", qualifier,
                     base::anzahltext(std::min(count, kMostDecompositions), fmt::format("{}-Zerlegung", name),
                                      fmt::format("{}-Zerlegungen", name))));
}

/// Lists n = p + q for the given primes p that leave a prime q.
int listPrimePairs(TRechenkontext& k, int64_t n, const Candidates& smaller, std::string_view prefix = "") {
  return listMatches(
      k, smaller, [n](int64_t p) { return istprim64(n - p); },
      [&](int64_t p) { k.ausgabezeile(" = {}{} + {}", prefix, p, n - p); });
}

void goldbach(TRechenkontext& k) {
  const int64_t n = summandsTotal(k, 6, Parity::kEven);
  k.ausgabezeile("{} =", n);
  reportCount(k, listPrimePairs(k, n, primesBetween(3, n / 2, kDecompositionLines)), "Goldbach");
}

/// Three different primes, grouped by the smallest. That is 2 exactly if n is even.
void threePrimes(TRechenkontext& k) {
  const int64_t n = summandsTotal(k, 18, Parity::kAny);
  int count = 0;
  for (int64_t q = n % 2 == 0 ? 2 : 3; count < kDecompositionLines;) {
    const int64_t rest = n - q;
    k.ausgabezeile("{} =", n);
    const Candidates middle = primesBetween(q + 1, (rest - 1) / 2, kDecompositionLines - count);
    count += listPrimePairs(k, rest, middle, fmt::format("{} + ", q));
    q = primeFrom(q + 1);
    if (n % 2 == 0 || q > rest / 2 || !k.rechnungaktiv()) break;
  }
  reportCount(k, count, "Schinzel");
}

void primePlusDoubledPrime(TRechenkontext& k) {
  const int64_t n = summandsTotal(k, 7, Parity::kOdd, 1403);
  k.ausgabezeile("{} =", n);
  const int count = listMatches(
      k, primesBetween(3, n, kDecompositionLines), [n](int64_t p) { return istprim64((n - p) / 2); },
      [&](int64_t p) { k.ausgabezeile(" = {} + 2 · {}", p, (n - p) / 2); });
  reportCount(k, count, "Eaton");
}

void twoOddComposites(TRechenkontext& k) {
  const int64_t n = summandsTotal(k, 40, Parity::kEven, 100);
  k.ausgabezeile("{} =", n);
  const int count = listMatches(
      k, {9, n / 2, 2, kDecompositionLines}, [n](int64_t a) { return isComposite(a) && isComposite(n - a); },
      [&](int64_t a) { k.ausgabezeile(" = {} + {}", a, n - a); });
  reportCount(k, count, "Rummler");
}

void meanOfTwoPrimes(TRechenkontext& k) {
  const int64_t n = k.eingabe1begrenzt(2, 10 * kMillion);
  k.ausgabezeile("{} als AM zweier Primzahlen", n);
  k.ausgabeleerzeile();
  const int count = listMatches(
      k, primesBetween(3, n - 1), [n](int64_t p) { return istprim64(2 * n - p); },
      [&](int64_t p) { k.ausgabezeile("    {} und {}", p, 2 * n - p); });
  k.ausgabeeinfuegen(2, base::anzahltext(count, "Möglichkeit", "Möglichkeiten") + " gefunden");
}

void chenDecompositions(TRechenkontext& k) {
  const int64_t n = evenInput(k, 1, 6, kMillion);
  const auto leavesTwoFactorsAtMost = [n](int64_t p) { return primfaktoranzahl(std::abs(n - p)) <= 2; };
  const auto show = [&](int64_t p) {
    const std::vector<int64_t> factors = primeFactorList(std::abs(n - p));
    const std::string second = factors.size() == 2 ? fmt::format(" · {}", factors[1]) : "";
    k.ausgabezeile(" = {} {} {}{}", p, p < n ? '+' : '-', factors[0], second);
  };
  k.ausgabezeile("Chen-Zerlegung für");
  k.ausgabetabganz(n);
  listMatches(k, primesBetween(3, n / 2), leavesTwoFactorsAtMost, show);
  if (!k.rechnungaktiv()) return;
  k.ausgabeleerzeile();
  listMatches(k, primesBetween(n + 3, 2 * n), leavesTwoFactorsAtMost, show);
}

void stoicaDecompositions(TRechenkontext& k) {
  const int64_t n = oddInput(k, 1, 2, kMillion);
  k.ausgabezeile("Stoica-Zerlegung für");
  k.ausgabezeile(" n = {}", n);
  k.ausgabeleerzeile();
  k.ausgabezeile("x\ty");
  listMatches(
      k, {1, n / 2}, [n](int64_t x) { return istprim64(x * x + (n - x) * (n - x)); },
      [&](int64_t x) { k.ausgabezeile("{}\t{}", x, n - x); });
}

void sumOfTwoTwinPairs(TRechenkontext& k) {
  const int64_t n = 12 * k.eingabe1begrenzt(2, 1'200'000);
  const auto partner = [n](int64_t q) { return n / 2 - q - 2; };
  k.ausgabezeile("Zahl {} =", n);
  k.ausgabeleerzeile();
  listMatches(
      k, primesBetween(3, n / 4 - 1), [&](int64_t q) { return startsTwinPair(q) && startsTwinPair(partner(q)); },
      [&](int64_t q) { k.ausgabezeile(" {}+{}+{}+{}", partner(q), partner(q) + 2, q, q + 2); });
}

/// The smallest p with n = p + q and primes p <= q of the form 4k + 1; 0 if there is none.
int64_t smallestPythagoreanSummand(int64_t n) {
  for (int64_t p = 5; n % 4 == 2 && 2 * p <= n; p += 4) {
    if (istprim64(p) && istprim64(n - p)) return p;
  }
  return 0;
}

void sumsOfPythagoreanPrimes(TRechenkontext& k) {
  listMatches(k, {.first = evenInput(k, 1, 10, kMillion), .step = 2, .most = 101}, smallestPythagoreanSummand,
              [&](int64_t n) {
                const int64_t p = smallestPythagoreanSummand(n);
                k.ausgabezeile("{} = {} + {}", n, p, n - p);
              });
}

/// Starting with n, each entry is the largest unused number that makes a prime with the one before.
void primeTriangleRow(TRechenkontext& k) {
  constexpr std::size_t kLineLength = 25;
  int current = k.eingabe1begrenzt(2, 100'000);
  std::set<int, std::greater<>> unused;
  for (int v = current - 1; v >= 1; --v) unused.insert(unused.end(), v);
  k.ausgabezeile("Primzahldreieckzeile");
  k.ausgabeleerzeile();
  LineFiller row(k, kLineLength);
  while (true) {
    row.add(fmt::format("{}, ", current));
    const auto next = std::ranges::find_if(unused, [current](int v) { return istprim64(current + v); });
    if (next == unused.end()) return row.finish();
    current = *next;
    unused.erase(next);
    k.checkpoint();
  }
}

/// Each odd divisor d > 1 gives d summands around n/d, of which the negative ones cancel against positive ones.
void sumsOfConsecutiveNumbers(TRechenkontext& k) {
  const int64_t n = k.eingabe1ganz();
  if (n <= 0) return k.ausgabetab("Zahl zu groß");
  k.ausgabezeile("{} ist Summe der Zahlen ...", n);
  const auto showRun = [&](int64_t length) {
    if (length % 2 == 0 || length == 1) return;
    const int64_t from = n / length - length / 2;
    k.ausgabezeile(" von {} bis {}", from < 0 ? 1 - from : from, n / length + length / 2);
  };
  for (const uint64_t divisor : numbers::divisors64(n)) {
    const auto d = static_cast<int64_t>(divisor);
    if (d > 1 && d * d <= n) showRun(d);
    if (d > 1 && d * d < n) showRun(n / d);
  }
  showRun(n);
}

const Registration registration{
    {142, sumsOfConsecutiveNumbers},
    {177, meanOfTwoPrimes},
    {277, chenDecompositions},
    {278, primeTriangleRow},
    {279, stoicaDecompositions},
    {281, sumOfTwoTwinPairs},
    {317, sumsOfPythagoreanPrimes},
    {372, goldbach},
    {373, threePrimes},
    {374, primePlusDoubledPrime},
    {375, twoOddComposites},
};

}  // namespace
}  // namespace calculators
