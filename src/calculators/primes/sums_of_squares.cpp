// Primes as sums of squares: Pythagorean triples, Gaussian primes and quaternions.

#include <array>
#include <utility>

#include "calculators/diophantine/squares.h"
#include "calculators/frame/shared_routines.h"
#include "calculators/primes/search.h"
#include "numbers/word/primes.h"

namespace calculators {
namespace {

constexpr int kMostEntries = 64'000;

using Quaternion = std::array<int64_t, 4>;

int64_t norm(const Quaternion& q) { return q[0] * q[0] + q[1] * q[1] + q[2] * q[2] + q[3] * q[3]; }
Quaternion conjugate(const Quaternion& q) { return {q[0], -q[1], -q[2], -q[3]}; }

Quaternion hamiltonProduct(const Quaternion& a, const Quaternion& b) {
  return {a[0] * b[0] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3], a[0] * b[1] + a[1] * b[0] + a[2] * b[3] - a[3] * b[2],
          a[0] * b[2] - a[1] * b[3] + a[2] * b[0] + a[3] * b[1], a[0] * b[3] + a[1] * b[2] - a[2] * b[1] + a[3] * b[0]};
}

/// x − q·y, where q is x/y with positive components rounded and negative ones truncated.
Quaternion remainderOf(Quaternion x, const Quaternion& y) {
  const int64_t n = norm(y);
  Quaternion quotient = hamiltonProduct(x, conjugate(y));
  for (int64_t& component : quotient) component = component / n + (component % n > n / 2);
  const Quaternion multiple = hamiltonProduct(quotient, y);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] -= multiple[i];
  return x;
}

/// For a prime p ≡ 3 (mod 4): the greatest common divisor of p and a quaternion whose norm p divides has the norm p.
Quaternion quaternionOfNorm(int64_t p) {
  const auto negatedSum = [p](int64_t z) { return p - (1 + z * z) % p; };
  int64_t z = 1;
  while (jacobisymbol(negatedSum(z), p) != 1) ++z;
  Quaternion x{p, 0, 0, 0};
  Quaternion y{1, z, base::potenzmod(negatedSum(z), (p + 1) / 4, p), 0};
  while (y != Quaternion{}) x = std::exchange(y, remainderOf(x, y));
  return x;
}

void fourSquares(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(6, kMillion);
  // A range that ends before it starts holds no prime, which would leave the list empty without a word.
  const int last = k.eingabeganz(2, first, kMillion);
  listMatches(k, {first | 3, last, 4, kMostEntries}, istprim64, [&](int64_t p) {
    const auto [a, b, c, d] = quaternionOfNorm(p);
    k.ausgabezeile("{} = {}² +{}² +{}² +{}²", p, std::abs(a), std::abs(b), std::abs(c), std::abs(d));
  });
}

void primeHypotenuses(TRechenkontext& k) {
  const int first = k.eingabe1begrenzt(1, kMillion);
  const int last = k.eingabe2begrenzt(first + 99, 1'000'100);
  const auto showTriangle = [&](int64_t c) {
    const auto [n, m] = twoSquares(c).front();
    k.ausgabezeile("c =\t{}", c);
    k.ausgabezeile("\ta = {}", std::min(m * m - n * n, 2 * m * n));
    k.ausgabezeile("\tb = {}", std::max(m * m - n * n, 2 * m * n));
  };
  listMatches(
      k, primesBetween(first, last), [](int64_t c) { return c % 4 == 1; }, showTriangle);
}

/// The triangle of m and n has the inradius n(m − n).
void trianglesWithPrimeInradius(TRechenkontext& k) {
  const int64_t p = primeFrom(k.eingabe1begrenzt(3, 100'000'001));
  const int64_t m = p + 1;
  k.ausgabezeile("für r = {}", p);
  for (const int64_t n : {int64_t{1}, p}) {
    for (const int64_t side : {m * m - n * n, 2 * m * n, m * m + n * n}) k.ausgabetabganz(side);
    k.ausgabeleerzeile();
  }
}

struct GaussianInteger {
  int64_t re, im;

  bool operator==(const GaussianInteger&) const = default;

  bool isPrime() const {
    const uint64_t a = std::abs(re);
    const uint64_t b = std::abs(im);
    return a != 0 && b != 0 ? numbers::isPrime64(a * a + b * b) : (a + b) % 4 == 3 && numbers::isPrime64(a + b);
  }
};

void gaussianPrimes(TRechenkontext& k) {
  const int n = k.eingabe1begrenzt(1, 500);
  int found = 0;
  for (int v = 1; v <= n; ++v) {
    if (!GaussianInteger{v, 0}.isPrime()) continue;
    k.ausgabezeile("\t±{}", v);
    k.ausgabezeile("\t±{}i", v);
    ++found;
  }
  for (int a = 1; a <= n; ++a) {
    for (int b = 1; b <= n; ++b) {
      if (!GaussianInteger{a, b}.isPrime()) continue;
      k.ausgabezeile("\t±{}±{}i", a, b);
      ++found;
    }
    k.checkpoint();
  }
  k.ausgabeeinfuegen(1, fmt::format("{} Primzahlen gefunden", 4 * found));
}

/// Walks straight on to the next Gaussian prime and turns right there, until it is back at its start.
void gaussianPrimeSpiral(TRechenkontext& k) {
  constexpr std::array<GaussianInteger, 4> kDirections{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};
  GaussianInteger at{k.eingabe1ganz(), k.eingabe2ganz()};
  const auto stopAtPrime = [&](const GaussianInteger& direction) {
    while (!at.isPrime()) at = {at.re + direction.re, at.im + direction.im};
    k.ausgabezeile(at.im == 0 ? "\t{}" : "\t{}{:+}·i", at.re, at.im);
  };
  stopAtPrime(kDirections[0]);
  const GaussianInteger start = at;
  for (std::size_t moves = kDirections.size();; moves += kDirections.size()) {
    for (const GaussianInteger& direction : kDirections) {
      at = {at.re + direction.re, at.im + direction.im};
      stopAtPrime(direction);
    }
    if (at == start) return k.ausgabeeinfuegen(1, fmt::format("Zykluslänge = {}", moves));
    if (moves >= kMostEntries) return k.ausgabeeinfuegen(1, fmt::format("mehr als {} Einträge", kMostEntries));
    if (!k.rechnungaktiv()) return k.ausgabeeinfuegen(1, "Abbruch");
  }
}

const Registration registration{
    {314, trianglesWithPrimeInradius}, {323, gaussianPrimes},      {327, fourSquares},
    {490, primeHypotenuses},           {513, gaussianPrimeSpiral},
};

}  // namespace
}  // namespace calculators
