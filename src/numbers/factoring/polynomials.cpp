#include "numbers/factoring/polynomials.h"

#include <algorithm>
#include <array>
#include <utility>

#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"
#include "numbers/mp/residue_ring.h"
#include "numbers/mp/roots.h"
#include "numbers/word/arithmetic.h"

namespace numbers {
namespace {

/// Remainders modulo a prime of the factor base, by multiplying with its reciprocal.
class SmallModulus {
 public:
  explicit SmallModulus(Limb prime) : prime_(prime), reciprocal_(~Limb{0} / prime), limbWeight_(reduce(-prime)) {}

  Limb reduce(Limb value) const {
    const Limb rest = value - static_cast<Limb>(DoubleLimb{value} * reciprocal_ >> kLimbBits) * prime_;
    return std::min(rest, rest - prime_);
  }
  Limb reduce(const mp_int& value) const {
    Limb rest = 0;
    for (std::size_t i = value.limbs().size(); i-- > 0;) rest = reduce(rest * limbWeight_ + reduce(value.limbs()[i]));
    return rest;
  }

 private:
  Limb prime_;
  Limb reciprocal_;
  Limb limbWeight_;
};

/// A start for d: with a = sqrt(2kn) / halfWidth the values at the ends and in the middle are equally large.
mp_int FirstSievePrime(const mp_int& kn, std::int64_t halfWidth, std::uint32_t largestBasePrime) {
  const mp_int ideal = std::max(isqrt(isqrt(2 * kn) / halfWidth), mp_int(largestBasePrime));
  return ideal - ideal.lowLimb() % 4 + 3;
}

/// For a prime d ≡ 3 (mod 4) a power gives a root of kn, and Hensel's lemma lifts it to one modulo d².
SievePolynomial polynomialFor(const mp_int& d, const mp_int& kn, const Poll& poll) {
  const ResidueRing ring(d, poll);
  const mp_int inverseRoot = ring.leave(ring.pow(ring.enter(kn), (d - 3) / 4));
  const mp_int root = kn * inverseRoot % d;
  const mp_int lift = floorMod((kn - square(root)) / d * inverseRoot * ((d + 1) / 2), d);
  const mp_int a = square(d);
  const mp_int b = std::min(root + lift * d, a - root - lift * d);
  return {d, a, b, (square(b) - kn) / a};
}

}  // namespace

PolynomialSource::PolynomialSource(mp_int kn, std::span<const BasePrime> base, std::int64_t halfWidth, const Poll& poll)
    : kn_(std::move(kn)),
      base_(base),
      halfWidth_(halfWidth),
      poll_(poll),
      d_(FirstSievePrime(kn_, halfWidth, base.back().prime)),
      batch_(kBatchSize),
      starts_(kBatchSize * base.size()) {}

void PolynomialSource::NextPolynomial() {
  current_ = (current_ + 1) % kBatchSize;
  if (current_ != 0) return;
  for (SievePolynomial& polynomial : batch_) {
    NextSievePrime();
    polynomial = polynomialFor(d_, kn_, poll_);
  }
  for (std::size_t index = 1; index < base_.size(); ++index) prepareStarts(index);
}

void PolynomialSource::NextSievePrime() {
  do {
    poll_();
    d_ += 4;
  } while (!mp_is_pprime(d_, poll_) || jacobi(kn_, d_) != 1);
}

// The prime divides q(x) where a x + b ≡ ±root. Montgomery's trick gets each 1/a from the inverse of their product.
void PolynomialSource::prepareStarts(std::size_t primeIndex) {
  const auto [prime, root] = base_[primeIndex];
  const SmallModulus modulus(prime);
  std::array<Limb, kBatchSize> leading{};
  std::array<Limb, kBatchSize> productBefore{};
  Limb product = 1;
  for (std::size_t i = 0; i < kBatchSize; ++i) {
    leading[i] = modulus.reduce(batch_[i].a);
    productBefore[i] = std::exchange(product, modulus.reduce(product * leading[i]));
  }

  Limb inverseOfProduct = invMod64(product, prime);
  for (std::size_t i = kBatchSize; i-- > 0;) {
    const Limb inverse = modulus.reduce(inverseOfProduct * productBefore[i]);
    inverseOfProduct = modulus.reduce(inverseOfProduct * leading[i]);
    const Limb minusB = prime - modulus.reduce(batch_[i].b);
    const auto startFor = [&](Limb target) {
      return static_cast<std::uint32_t>(modulus.reduce((target + minusB) * inverse + halfWidth_));
    };
    starts_[i * base_.size() + primeIndex] = {startFor(root), startFor(prime - root)};
  }
}

}  // namespace numbers
