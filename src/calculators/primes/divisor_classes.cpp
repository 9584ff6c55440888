// Numbers that are marked out by their divisors.

#include <algorithm>
#include <optional>
#include <set>

#include "calculators/divisors/practical_numbers.h"
#include "calculators/primes/search.h"
#include "numbers/mp/mp_int.h"
#include "numbers/word/divisor_functions.h"

namespace calculators {
namespace {

using numbers::divisorSum;
using numbers::mp_int;

int64_t properDivisorSum(int64_t n) { return divisorSum(n) - n; }

/// The same for m², of which only the root has to be factorised.
int64_t properDivisorSumOfSquare(int64_t m) {
  std::vector<numbers::PrimePower> factors = numbers::factorize64(m);
  for (numbers::PrimePower& factor : factors) factor.exponent *= 2;
  return divisorSum(factors) - m * m;
}

void practicalNumbers(TRechenkontext& k) {
  listMatches(k, {.first = evenInput(k, 1, 2, kBillion), .step = 2, .most = 101}, isPractical, onePerLine(k));
}

/// `Order` compares the sum of the proper divisors with the number.
template <class Order>
void numbersByDivisorSum(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, kBillion);
  const int last = k.eingabe2begrenzt(first + 1000, kBillion + 1000);
  const bool oddOnly = k.text(3) == "U";
  const int count = listMatches(
      k, {oddOnly ? first | 1 : first, last, oddOnly ? 2 : 1, 2 * 64'001},
      [](int64_t n) { return Order()(properDivisorSum(n), n); }, twoPerLine(k));
  k.ausgabeeinfuegen(1, base::anzahltext(count, "Zahl", "Zahlen"));
}

bool isAntiharmonic(int64_t n) {
  uint64_t sum = 0;
  uint64_t sumOfSquares = 0;
  for (const uint64_t divisor : numbers::divisors64(n)) {
    sum += divisor;
    sumOfSquares += divisor * divisor;
  }
  return sumOfSquares % sum == 0;
}

void antiharmonicNumbers(TRechenkontext& k) {
  listMatches(k, {.first = k.eingabe1begrenzt(1, 100 * kMillion), .most = 21}, isAntiharmonic, onePerLine(k, "  "));
}

/// The smallest product of powers of the primes from `prime` on that has `count` divisors and only exponents below
/// `bound`. In a smallest one the exponents never rise.
std::optional<mp_int> smallestWithDivisors(uint64_t count, int64_t prime, uint64_t bound) {
  if (count == 1) return 1;
  std::optional<mp_int> best;
  for (const uint64_t factor : numbers::divisors64(count)) {
    if (factor == 1 || factor > bound) continue;
    const std::optional<mp_int> rest = smallestWithDivisors(count / factor, primeFrom(prime + 1), factor);
    if (!rest) continue;
    mp_int candidate = numbers::power(prime, static_cast<int64_t>(factor) - 1) * *rest;
    if (!best || candidate < *best) best = std::move(candidate);
  }
  return best;
}

void smallestOddNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(2, 10'000);
  for (int n = first; n <= first + 10; ++n) {
    k.ausgabezeile("k = {:4}:", n);
    k.ausgabelangzahl(smallestWithDivisors(n + 1, 3, n + 1)->toString());
  }
}

/// Only even numbers and odd squares have an even sum s of proper divisors, and s(2m) >= m, s(m²) > m.
void untouchableNumbers(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kMillion);
  const int last = first + 2000;
  std::set<int64_t> untouched;
  for (int n = first + first % 2; n <= last; n += 2) untouched.insert(n);
  for (int64_t m = 1; m <= last; ++m) {
    untouched.erase(properDivisorSum(2 * m));
    if (m % 2 != 0) untouched.erase(properDivisorSumOfSquare(m));
    if (m % 2000 != 0) continue;
    k.progress = fmt::format("{} % / {}", 100 * m / last, untouched.size());
    k.checkpoint();
  }
  k.lines = {
      base::anzahltext(static_cast<std::int64_t>(untouched.size()), "unerreichbare Zahl", "unerreichbare Zahlen")};
  for (const int64_t n : untouched) k.ausgabetabganz(n);
}

const Registration registration{
    {168, practicalNumbers},
    {349, numbersByDivisorSum<std::greater<>>, {.input3 = "ungerade?"}},
    {350, numbersByDivisorSum<std::less<>>, {.input3 = "ungerade?"}},
    {532, smallestOddNumbers},
    {539, untouchableNumbers},
    {567, antiharmonicNumbers},
};

}  // namespace
}  // namespace calculators
