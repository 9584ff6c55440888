#include "topics/analysis/workbench/number_diagrams.h"

#include <algorithm>
#include <cmath>

#include "numbers/word/divisor_functions.h"
#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes.h"
#include "numbers/word/primes32.h"

namespace topics::analysis {
namespace {

constexpr std::int64_t kMostStart = 1'000'000;
constexpr std::int64_t kMostGoldbachStart = 50'000;

/// Whether each number up to `last` is prime.
std::vector<bool> primality(std::int64_t last) {
  std::vector<bool> prime(static_cast<std::size_t>(last) + 1, false);
  for (const std::uint64_t p : numbers::PrimeSieve(2, static_cast<std::uint64_t>(last))) prime[p] = true;
  return prime;
}

/// From the n-th prime on: the primes of the columns, one more in front for the first difference.
std::vector<std::int64_t> primesFrom(std::int64_t n, int count) {
  std::vector<std::int64_t> primes;
  const std::int64_t first = numbers::nth_prime32(static_cast<std::int32_t>(n));
  for (numbers::PrimeSieve sieve(static_cast<std::uint64_t>(first)); std::ssize(primes) < count;) {
    primes.push_back(static_cast<std::int64_t>(sieve.next()));
  }
  return primes;
}

void primeColumns(NumberDiagram& d, DiagramType type, std::int64_t n, int columns) {
  const std::vector<std::int64_t> primes = primesFrom(n, columns);
  for (int c = 0; c < columns; ++c) {
    const std::int64_t p = primes[c], before = c == 0 ? p : primes[c - 1];
    std::int64_t value = p;
    if (type == DiagramType::primeGap) value = p - before;
    if (type == DiagramType::andrica) {
      value = std::llround(100 * (std::sqrt(static_cast<double>(p)) - std::sqrt(static_cast<double>(before))));
    }
    d.values.push_back(value);
    d.numbers.push_back(n + c);
  }
}

/// Primes, or the smaller members of twin pairs, in blocks of the given length from block n on.
void blockColumns(NumberDiagram& d, bool twins, std::int64_t n, int columns) {
  const std::int64_t length = twins ? 500 : 100, first = length * (n - 1) + 1, last = first + length * columns + 2;
  // Only the numbers of the diagram are sieved, however far out they lie.
  std::vector<bool> prime(static_cast<std::size_t>(last - first) + 1, false);
  for (const std::uint64_t p :
       numbers::PrimeSieve(static_cast<std::uint64_t>(first), static_cast<std::uint64_t>(last))) {
    prime[p - first] = true;
  }
  for (int c = 0; c < columns; ++c) {
    std::int64_t count = 0;
    for (std::int64_t i = length * c; i < length * (c + 1); ++i) count += prime[i] && (!twins || prime[i + 2]) ? 1 : 0;
    d.values.push_back(count);
    d.numbers.push_back(length * (n + c));
  }
  d.labelEvery = 100 * length;
}

std::int64_t smallestGoldbachSummand(std::int64_t k) {
  for (std::int64_t q = 3;; q += 2) {
    if (numbers::isPrime64(q) && numbers::isPrime64(k - q)) return q;
  }
}

void numberColumns(NumberDiagram& d, DiagramType type, std::int64_t n, int columns) {
  for (int c = 0; c < columns; ++c) {
    const std::int64_t k = n + c;
    std::int64_t value = 0;
    switch (type) {
      case DiagramType::divisorCount: value = numbers::divisorCount(k); break;
      case DiagramType::properDivisorSum: value = k == 1 ? 0 : numbers::divisorSum(k) - k - 1; break;
      case DiagramType::totient: value = numbers::totient(k); break;
      case DiagramType::cototient: value = k - numbers::totient(k); break;
      default: value = collatzLength(static_cast<std::uint64_t>(k)); break;
    }
    d.values.push_back(value);
    d.numbers.push_back(k);
  }
}

}  // namespace

const std::array<DiagramTypeInfo, 12> kDiagramTypes = {{
    {"Primzahlabstand", "n.Primzahl", "Primzahlabstand", kMostStart},
    {"Teilerzahl", "n.Zahl", "Teilerzahl", kMostStart},
    {"echte Teilersumme", "n.Zahl", "echte Teilersumme", kMostStart},
    {"Primzahlhäufigkeit", "n.Intervall 100 Zahlen", "Primzahlhäufigkeit", kMostStart},
    {"Primzahlzwillinge", "n.Intervall 500 Zahlen", "Primzahlzwillinge", kMostStart},
    {"Goldbach-Summand", "n.gerade Zahl", "Goldbach-Summand", kMostStart},
    {"Andrica-Vermutung", "n.Primzahl", "Andrica-Vermutung", kMostStart},
    {"Eulersche Funktion", "n.Zahl", "Eulersche Funktion", kMostStart},
    {"Psi-Funktion", "n.Zahl", "Psi-Funktion", kMostStart},
    {"n.te Primzahl", "n.Primzahl", "n.te Primzahl", kMostStart},
    {"Collatz-Problem", "n.Zahl", "Collatzfolgen-Länge", kMostStart},
    {"Goldbach-Zerlegungen", "n.gerade Zahl", "Goldbach-Zerlegungen", kMostGoldbachStart},
}};

std::int64_t collatzLength(std::uint64_t k) {
  std::int64_t steps = 0;
  for (; k > 1; ++steps) k = k % 2 == 0 ? k / 2 : 3 * k + 1;
  return steps;
}

std::int64_t goldbachCount(std::int64_t even) {
  std::int64_t count = 0;
  for (std::int64_t p = 3; p <= even / 2; p += 2) count += numbers::isPrime64(p) && numbers::isPrime64(even - p);
  return count;
}

NumberDiagram numberDiagram(DiagramType type, std::int64_t n, int columns) {
  NumberDiagram d;
  columns = std::max(columns, 0);
  n = std::clamp<std::int64_t>(n, 1, kDiagramTypes[static_cast<int>(type)].mostStart);
  switch (type) {
    case DiagramType::primeGap:
    case DiagramType::andrica:
    case DiagramType::nthPrime: primeColumns(d, type, n, columns); break;
    case DiagramType::primesPer100: blockColumns(d, false, n, columns); break;
    case DiagramType::twinsPer500: blockColumns(d, true, n, columns); break;
    case DiagramType::goldbachSummand: {
      const std::int64_t first = std::max<std::int64_t>(6, n + n % 2);
      for (int c = 0; c < columns; ++c) {
        d.values.push_back(smallestGoldbachSummand(first + 2 * c));
        d.numbers.push_back(first + 2 * c);
      }
      d.labelEvery = 200;
      break;
    }
    case DiagramType::goldbachCount: {
      // The counts of 2k for k from n on, from one table of primes.
      const std::vector<bool> prime = primality(2 * (n + columns));
      for (int c = 0; c < columns; ++c) {
        const std::int64_t even = 2 * (n + c);
        std::int64_t count = 0;
        for (std::int64_t p = 3; p <= even / 2; p += 2) count += prime[p] && prime[even - p] ? 1 : 0;
        d.values.push_back(count);
        d.numbers.push_back(even);
      }
      d.labelEvery = 200;
      break;
    }
    default: numberColumns(d, type, n, columns); break;
  }
  d.hundredths = type == DiagramType::andrica;
  for (const std::int64_t value : d.values) d.max = std::max(d.max, value);
  return d;
}

}  // namespace topics::analysis
