#include <algorithm>
#include <array>
#include <optional>

#include "numbers/mp/errors.h"
#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"
#include "numbers/mp/residue_ring.h"
#include "numbers/mp/roots.h"
#include "numbers/word/prime_sieve.h"
#include "numbers/word/primes.h"

namespace numbers {
namespace {

using Element = ResidueRing::Element;

/// Tries the primes that `nextPrime` yields until it yields 0. One long division serves as many as fit into a limb.
template <class Source>
std::uint32_t firstDivisor(const mp_int& n, Source nextPrime) {
  std::array<Limb, 16> group{};
  for (Limb prime = nextPrime(); prime != 0;) {
    std::size_t count = 0;
    Limb product = 1;
    for (Limb larger = 0; prime != 0 && !__builtin_mul_overflow(product, prime, &larger); prime = nextPrime()) {
      group[count++] = prime;
      product = larger;
    }
    const Limb rest = n.remainder(product);
    for (std::size_t i = 0; i < count; ++i) {
      if (rest % group[i] == 0) return static_cast<std::uint32_t>(group[i]);
    }
  }
  return 0;
}

/// V_k(p, 1) by the ladder V_2j = V_j² - 2, V_2j+1 = V_j V_j+1 - p.
Element lucasV(const ResidueRing& ring, const Element& p, const mp_int& k) {
  const Element two = ring.add(ring.one(), ring.one());
  Element current = two;
  Element following = p;
  for (std::int64_t position = k.bitLength() - 1; position >= 0; --position) {
    Element& doubled = k.bit(position) ? following : current;
    Element& mixed = k.bit(position) ? current : following;
    mixed = ring.sub(ring.mul(current, following), p);
    doubled = ring.sub(ring.sqr(doubled), two);
  }
  return current;
}

/// The first odd P >= 3 for which P² - 4 is no square modulo n. There is none if n is a square.
std::optional<int> lucasParameter(const mp_int& n) {
  constexpr int kSuspectSquareFrom = 127;
  constexpr int kGiveUpAt = 32767;
  for (int p = 3; p < kGiveUpAt; p += 2) {
    if (mp_jacobi_lm(p * p - 4, n) == -1) return p;
    if (p == kSuspectSquareFrom && mp_is_square(n)) break;
  }
  return std::nullopt;
}

}  // namespace

std::uint32_t smallestPrimeFactor(const mp_int& n, std::uint32_t first, std::uint32_t last) {
  const auto table = primes16();
  auto entry = std::ranges::lower_bound(table, first);
  const std::uint32_t fromTable =
      firstDivisor(n, [&] { return entry != table.end() && *entry <= last ? *entry++ : 0; });
  if (fromTable != 0 || last <= table.back()) return fromTable;

  PrimeSieve sieve(std::max(first, table.back() + 1U), last);
  return firstDivisor(n, [&] { return sieve.next(); });
}

void mp_small_factor(const mp_int& a, std::uint32_t f0, std::uint32_t fmax, std::uint32_t& f) {
  constexpr std::uint32_t kLargestBound = 32767;
  constexpr std::uint32_t kAlwaysTried = 23;
  const std::uint32_t last = std::min(fmax, kLargestBound);
  const std::uint32_t first = std::min(f0, last);
  f = a.isZero() ? 0 : smallestPrimeFactor(a, first, first <= 3 ? std::max(last, kAlwaysTried) : last);
}

bool mp_is_pprime_ex(const mp_int& n, std::uint32_t fmax, const Poll& poll) {
  if (n.isNegative()) return false;
  if (const auto small = n.toUint64()) return isPrime64(*small);
  std::uint32_t factor = 0;
  mp_small_factor(n, 2, fmax, factor);
  return factor == 0 && mp_is_spsp(n, 2, poll) && mp_is_slpsp(n, poll);
}

bool mp_is_pprime(const mp_int& n, const Poll& poll) {
  constexpr std::int64_t kLargestTrialDivisor = 16383;
  const std::int64_t bits = n.bitLength();
  return mp_is_pprime_ex(n, static_cast<std::uint32_t>(std::min(bits * bits / 32, kLargestTrialDivisor)), poll);
}

bool mp_is_spsp(const mp_int& n, const mp_int& base, const Poll& poll) {
  if (n <= 1) return false;
  if (base <= 1) throw MPXRange("mp_is_spsp: a<=1");
  const ResidueRing ring(n, poll);
  const Element minusOne = ring.enter(-1);
  const mp_int order = n - 1;
  const std::int64_t twos = order.trailingZeroBits();
  Element y = ring.pow(ring.enter(base), order >> twos);
  if (y == ring.one()) return true;
  for (std::int64_t i = 1; i < twos && y != minusOne; ++i) y = ring.sqr(y);
  return y == minusOne;
}

bool mp_is_slpsp(const mp_int& n, const Poll& poll) {
  if (n < 2 || n.isEven()) return n == 2;
  const std::optional<int> parameter = lucasParameter(n);
  if (!parameter) return false;

  const ResidueRing ring(n, poll);
  const Element two = ring.enter(2);
  const Element minusTwo = ring.enter(-2);
  const mp_int order = n + 1;
  const std::int64_t twos = order.trailingZeroBits();
  Element v = lucasV(ring, ring.enter(*parameter), order >> twos);
  if (v == two) return true;
  for (std::int64_t i = 1; i < twos && v != minusTwo; ++i) v = ring.sub(ring.sqr(v), two);
  return v == minusTwo;
}

bool mp_is_psp2(const mp_int& n) {
  if (n < 2 || n.isEven()) return false;
  // Multiplying by the base 2 is an addition, so only the squarings cost anything.
  const ResidueRing ring(n);
  const mp_int exponent = n - 1;
  Element y = ring.one();
  for (std::int64_t position = exponent.bitLength() - 1; position >= 0; --position) {
    y = ring.sqr(y);
    if (exponent.bit(position)) y = ring.add(y, y);
  }
  return y == ring.one();
}

void mp_lucasv(const mp_int& p, const mp_int& n, const mp_int& k, mp_int& v) {
  const ResidueRing ring(n);
  v = ring.leave(lucasV(ring, ring.enter(p), k.isNegative() ? 0 : k));
}

}  // namespace numbers
