// Numbers as sums and differences of squares.

#include <utility>

#include "calculators/diophantine/squares.h"
#include "calculators/frame/calculator.h"
#include "numbers/word/arithmetic.h"
#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

constexpr int kLargestInput = 1'000'000'000;

std::string sumText(SquarePair pair) { return fmt::format("{}² + {}²", pair.small, pair.large); }

void allTwoSquareSums(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, kLargestInput);
  const std::vector<SquarePair> pairs = twoSquares(n);
  for (const SquarePair& pair : pairs) k.ausgabezeile("{} = {}", n, sumText(pair));
  if (pairs.empty()) k.ausgabezeile("keine Lösung");
}

void firstTwoSquareSums(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kLargestInput);
  for (int n = first; n <= first + 100; ++n) {
    if (const auto pairs = twoSquares(n); !pairs.empty()) k.ausgabezeile("{} = {}", n, sumText(pairs.front()));
  }
}

void twoSquareSumsInRange(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(3, kLargestInput + 1);
  const int last = k.eingabe2begrenzt(first + 100, kLargestInput + 101);
  for (int n = first; n <= last; ++n) {
    k.checkpoint();
    for (std::string prefix = fmt::format("{} = ", n); const SquarePair& pair : twoSquares(n)) {
      k.ausgabezeile(prefix + sumText(pair));
      prefix = "\t";
    }
  }
}

/// n = b² − a² = (b − a)(b + a), so each way comes from two factors of equal parity.
void differencesOfSquares(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(0, 10'000'000);
  if (first == 0) k.ausgabezeile("0 = 1² - 1²");
  for (int n = first; n <= first + 20; ++n) {
    for (const int64_t sum : numbers::divisors64(n)) {
      const int64_t gap = n / sum;
      if (gap < sum && (sum - gap) % 2 == 0) k.ausgabezeile("{} = {}² - {}²", n, (sum + gap) / 2, (sum - gap) / 2);
    }
  }
}

/// Cornacchia's algorithm for a prime p ≡ 1 (mod 3): Euclid's remainders of p and √−3 contain x as the first below √p.
int64_t firstSquareOfPrime(int64_t prime) {
  int64_t rootOfUnity = 1;
  for (int base = 2; rootOfUnity == 1; ++base) rootOfUnity = numbers::powMod64(base, (prime - 1) / 3, prime);
  int64_t x = (2 * rootOfUnity + 1) % prime;
  for (int64_t previous = prime; x * x > prime;) previous = std::exchange(x, previous % x);
  return x;
}

void primesWithThreefoldSquare(TRechenkontext& k) {
  constexpr std::size_t kMostLines = 64'001;
  const int first = k.eingabe1begrenzt(6, 100'000'000);
  // A range that ends before it starts holds no prime, which would leave the list empty without a word.
  const int last = k.eingabeganz(2, first, 100'000'000);
  for (const int64_t prime : numbers::PrimeSieve(first, last)) {
    if (prime % 6 != 1) continue;
    k.checkpoint();
    const int64_t x = firstSquareOfPrime(prime);
    k.ausgabezeile("{} = {}² + 3 · {}²", prime, x, numbers::isqrt64((prime - x * x) / 3));
    if (k.lines.size() > kMostLines) break;
  }
}

/// Legendre: all numbers but those of the form 4^j·(8m + 7).
bool isSumOfThreeSquares(int64_t n) {
  while (n % 4 == 0) n /= 4;
  return n % 8 != 7;
}

/// Hands each a >= b >= c >= 0 with n = a² + b² + c² to `visit`, in descending order, for as long as it returns true.
template <class Visitor>
void visitThreeSquares(TRechenkontext& k, int64_t n, Visitor visit) {
  if (!isSumOfThreeSquares(n)) return;
  for (int64_t a = numbers::isqrt64(n); 3 * a * a >= n; --a) {
    k.checkpoint();
    for (const auto& [c, b] : twoSquares(n - a * a)) {
      if (b <= a && !visit(a, b, c)) return;
    }
  }
}

/// Returns the number of lines.
int listThreeSquares(TRechenkontext& k, int64_t n) {
  int count = 0;
  visitThreeSquares(k, n, [&](int64_t a, int64_t b, int64_t c) {
    k.ausgabezeile("\t{}² + {}² + {}²", a, b, c);
    ++count;
    return true;
  });
  return count;
}

void allThreeSquareSums(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kLargestInput);
  for (int n = first; n <= first + 10; ++n) {
    k.ausgabezeile("{} =", n);
    listThreeSquares(k, n);
  }
}

void pythagoreanQuadruples(TRechenkontext& k) {
  int count = 0;
  for (int64_t n = k.eingabe1begrenzt(1, 100'000); count <= 50; ++n) {
    k.ausgabezeile("{}² =", n);
    count += listThreeSquares(k, n * n);
  }
}

void firstThreeSquareSums(TRechenkontext& k) {
  constexpr std::size_t kMostLines = 100'000;
  const int first = k.eingabe1begrenzt(2, 10'000'000);
  const int entered = k.eingabe2begrenzt(2, 10'000'000);
  const int last = entered > first ? entered : first + 100;
  for (int n = first; n <= last && k.lines.size() <= kMostLines; ++n) {
    visitThreeSquares(k, n, [&](int64_t a, int64_t b, int64_t c) {
      const auto furtherTerm = [](int64_t root) { return root > 0 ? fmt::format("+{}²", root) : ""; };
      k.ausgabezeile("{} = {}²{}{}", n, a, furtherTerm(b), furtherTerm(c));
      return false;
    });
  }
}

const Registration registration{
    {43, allTwoSquareSums},           {151, firstTwoSquareSums},   {234, differencesOfSquares},
    {326, primesWithThreefoldSquare}, {413, allThreeSquareSums},   {414, pythagoreanQuadruples},
    {487, twoSquareSumsInRange},      {511, firstThreeSquareSums},
};

}  // namespace
}  // namespace calculators
