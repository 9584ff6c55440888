// Numbers made of primes, squares, polygonal numbers and powers of 3.

#include <array>

#include "calculators/diophantine/squares.h"
#include "calculators/frame/calculator.h"
#include "numbers/mp/mp_int.h"
#include "numbers/word/arithmetic.h"
#include "numbers/word/divisor_functions.h"

namespace calculators {
namespace {

using numbers::isPrime64;

constexpr int kLargestInput = 1'000'000'000;

constexpr int64_t triangular(int64_t index) { return index * (index + 1) / 2; }

std::string powerOfThreeText(int exponent) {
  constexpr std::array kRaised{"3°", "3¹", "3²", "3³"};
  return exponent < std::ssize(kRaised) ? kRaised[exponent] : fmt::format("3^{}", exponent);
}

void balancedTernary(TRechenkontext& k) {
  constexpr std::size_t kTermsInLine = 4;
  const int n = k.eingabe1begrenzt(1, kLargestInput);
  k.ausgabezeile("{} = ", n);
  k.ausgabeeingerueckt(fmt::format("= [{}]³ =", numbers::mp_int(n).toString(3)));
  std::vector<std::string> terms;
  for (int rest = n, exponent = 0; rest > 0; rest = (rest + 1) / 3, ++exponent) {
    if (rest % 3 == 0) continue;
    const char* sign = rest == 1 ? "" : rest % 3 == 1 ? "+" : "-";
    terms.insert(terms.begin(), sign + powerOfThreeText(exponent));
  }
  for (std::size_t i = 0; i < terms.size(); ++i) {
    if (i % kTermsInLine == 0) k.ausgabeeingerueckt("");
    k.lines.back() += terms[i] + ' ';
  }
}

void showPrimePlusTriangular(TRechenkontext& k, int64_t n) {
  int64_t index = (numbers::isqrt64(8 * n + 1) - 1) / 2;
  if (triangular(index) == n) return k.ausgabezeile("{}\tDreieckszahl", n);
  while (index > 0 && !isPrime64(n - triangular(index))) --index;
  k.ausgabezeile("{} = {} + {} (T{})", n, n - triangular(index), triangular(index), index);
}

void primePlusTriangular(TRechenkontext& k) {
  constexpr int kOnlyException = 216;
  for (int n = k.eingabe1begrenzt(3, 1'000'000), count = 0; count <= 100; ++n, ++count) {
    if (n == kOnlyException) ++n;
    showPrimePlusTriangular(k, n);
  }
}

void sandDecompositions(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(2, kLargestInput);
  k.ausgabezeile("Sand-Zerlegung von {}", n);
  int exact = 0;
  int withOne = 0;
  for (int root = numbers::isqrt32(n - 1); root > 0; --root) {
    const int rest = n - root * root;
    if (isPrime64(rest)) {
      k.ausgabezeile(" = {}² + {}", root, rest);
      ++exact;
    } else if (isPrime64(rest - 1)) {
      k.ausgabezeile(" = {}² + {} +1", root, rest - 1);
      ++withOne;
    }
  }
  k.ausgabeeinfuegen(1, base::anzahltext(exact + withOne, "Zerlegung", "Zerlegungen"));
  k.ausgabeeinfuegen(2, base::anzahltext(exact, "echte Zerlegung", "echte Zerlegungen"));
  k.ausgabeeinfuegen(3, "");
}

void primesAboveSquares(TRechenkontext& k) {
  const int64_t first = k.eingabe1begrenzt(1, 40'000);
  k.ausgabezeile("n\tPrimzahl n²+1");
  for (int64_t n = first, count = 0; count <= 100; ++n) {
    if (!isPrime64(n * n + 1)) continue;
    k.ausgabezeile("{}\t{}", n, n * n + 1);
    ++count;
  }
}

void firstPrimeAboveSquare(TRechenkontext& k) {
  const int offset = k.eingabe1begrenzt(1, kLargestInput);
  k.ausgabezeile("Zahl n²+{}", offset);
  k.ausgabezeile("n");
  for (int64_t n = 1;; ++n) {
    k.checkpoint();
    const int64_t value = n * n + offset;
    if (isPrime64(value)) return k.ausgabezeile("{}\t{} prim", n, value);
    k.ausgabezeile("{}\t{} nicht prim", n, value);
  }
}

bool isPolygonal(int64_t n, int64_t corners) {
  const auto root = rootOfSquare(8 * n * (corners - 2) + (corners - 4) * (corners - 4));
  return root && (*root + corners - 4) % (2 * (corners - 2)) == 0;
}

void polygonalNumberTest(TRechenkontext& k) {
  constexpr int kMostCorners = 10'000;
  const int n = k.eingabe1begrenzt(3, 10'000'000);
  k.ausgabezeile("{} ist ...", n);
  const std::size_t headLines = k.lines.size();
  for (int corners = 3; corners <= kMostCorners && corners <= n; ++corners) {
    if (isPolygonal(n, corners)) k.ausgabezeile("\t{}-Eckszahl", corners);
  }
  if (k.lines.size() == headLines) k.ausgabezeile("\t{}-Eckszahl", n);
}

void triangularNumbersWithDivisors(TRechenkontext& k) {
  constexpr int kMostHits = 1000;
  const int divisors = k.eingabe2begrenzt(2, 100'000'000);
  const int first = k.eingabe1begrenzt(1, 10'000);
  k.ausgabezeile("Dreieckszahlen mit " + base::anzahltext(divisors, "Teiler", "Teilern"));
  k.ausgabeleerzeile();
  int count = 0;
  for (int index = 2; triangular(index) <= kLargestInput && count <= kMostHits; ++index) {
    k.checkpoint();
    if (triangular(index) < first || numbers::divisorCount(triangular(index)) != divisors) continue;
    k.ausgabetabganz(triangular(index));
    ++count;
  }
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Zahl", "Zahlen") + " gefunden");
}

/// D(a, b) is the sum of C(a, j)·C(b, j)·2^j.
void delannoyNumber(TRechenkontext& k) {
  const int64_t a = k.eingabeganz64(1);
  const int64_t b = k.eingabeganz64(2);
  if (a < 0 || b < 0) return k.ausgabezeile("keine Lösung");
  if (a >= 25 - b) return k.ausgabezeile("Parameter zu groß");
  int64_t paths = 0;
  for (int64_t j = 0, term = 1; term != 0; ++j) {
    paths += term;
    term = term * 2 * (a - j) * (b - j) / ((j + 1) * (j + 1));
  }
  k.ausgabezeile("Parameter a\t{}", a);
  k.ausgabezeile("Parameter b\t{}", b);
  k.ausgabeleerzeile();
  k.ausgabezeile("Delannoy-Zahl");
  k.ausgabetabganz(paths);
}

const Registration registration{
    {41, delannoyNumber},      {120, balancedTernary},       {186, primePlusTriangular},
    {187, primesAboveSquares}, {257, polygonalNumberTest},   {285, triangularNumbersWithDivisors},
    {308, sandDecompositions}, {391, firstPrimeAboveSquare},
};

}  // namespace
}  // namespace calculators
