#include "numbers/mp/residue_ring.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "numbers/mp/kernel.h"
#include "numbers/word/arithmetic.h"

namespace numbers {
namespace {

/// Montgomery's reduction is quadratic; from this length on the recursive division is faster.
constexpr std::size_t kMontgomeryLimit = 400;
/// Below this length a whole power takes a few milliseconds at most.
constexpr std::size_t kPollingSize = 24;

/// sum = low limb of a * b + sum + carry; the high limb becomes the carry.
inline void multiplyAccumulate(Limb a, Limb b, Limb& sum, Limb& carry) {
  const DoubleLimb product = DoubleLimb{a} * b;
  const Limb high =
      static_cast<Limb>(product >> kLimbBits) + __builtin_add_overflow(static_cast<Limb>(product), sum, &sum);
  carry = high + __builtin_add_overflow(sum, carry, &sum);
}

/// Montgomery's product with the rows of product and reduction interleaved, unrolled so that it stays in registers.
template <std::size_t kSize>
void montgomeryProduct(Limb* result, const Limb* a, const Limb* b, const Limb* modulus, Limb inverse) {
  Limb sum[kSize] = {};
  Limb top = 0;
  for (std::size_t i = 0; i < kSize; ++i) {
    Limb productCarry = 0;
    Limb reductionCarry = 0;
    multiplyAccumulate(a[0], b[i], sum[0], productCarry);
    const Limb multiple = sum[0] * inverse;
    multiplyAccumulate(modulus[0], multiple, sum[0], reductionCarry);
#pragma GCC unroll 8
    for (std::size_t j = 1; j < kSize; ++j) {
      multiplyAccumulate(a[j], b[i], sum[j], productCarry);
      multiplyAccumulate(modulus[j], multiple, sum[j], reductionCarry);
      sum[j - 1] = sum[j];
    }
    const DoubleLimb carries = DoubleLimb{productCarry} + reductionCarry + top;
    sum[kSize - 1] = static_cast<Limb>(carries);
    top = static_cast<Limb>(carries >> kLimbBits);
  }
  if (kernel::subtract(result, sum, modulus, kSize) > top) std::copy_n(sum, kSize, result);
}

constexpr std::array kFixedProducts{montgomeryProduct<1>, montgomeryProduct<2>, montgomeryProduct<3>,
                                    montgomeryProduct<4>, montgomeryProduct<5>, montgomeryProduct<6>,
                                    montgomeryProduct<7>, montgomeryProduct<8>};

/// The window width that needs the fewest products, table included.
int windowWidth(std::int64_t exponentBits) {
  constexpr std::array<std::int64_t, 6> kLongestExponents{7, 36, 140, 450, 1303, 3529};
  return 2 + static_cast<int>(std::ranges::lower_bound(kLongestExponents, exponentBits) - kLongestExponents.begin());
}

}  // namespace

ResidueRing::ResidueRing(mp_int modulus, Poll poll) : modulus_(std::move(modulus)), size_(modulus_.limbs().size()) {
  if (size_ >= kPollingSize) poll_ = std::move(poll);
  if (modulus_.isOdd() && size_ < kMontgomeryLimit) {
    inverse_ = -wordInverse(modulus_.lowLimb());
    if (size_ <= kFixedProducts.size()) fixedProduct_ = kFixedProducts[size_ - 1];
  }
  one_ = enter(1);
}

ResidueRing::Element ResidueRing::enter(const mp_int& value) const {
  const auto scale = static_cast<std::int64_t>(inverse_ != 0 ? size_ * kLimbBits : 0);
  Element element = floorMod(value << scale, modulus_).limbs();
  element.resize(size_);
  return element;
}

mp_int ResidueRing::leave(const Element& a) const {
  Element unit(size_);
  unit[0] = 1;
  return mp_int::fromLimbs(mul(a, unit));
}

ResidueRing::Element ResidueRing::add(const Element& a, const Element& b) const {
  const Limb* const modulus = modulus_.limbs().data();
  Element sum(size_);
  if (kernel::add(sum.data(), a.data(), b.data(), size_) != 0 || kernel::compare(sum.data(), modulus, size_) >= 0) {
    kernel::subtract(sum.data(), sum.data(), modulus, size_);
  }
  return sum;
}

ResidueRing::Element ResidueRing::sub(const Element& a, const Element& b) const {
  Element difference(size_);
  if (kernel::subtract(difference.data(), a.data(), b.data(), size_) != 0) {
    kernel::add(difference.data(), difference.data(), modulus_.limbs().data(), size_);
  }
  return difference;
}

ResidueRing::Element ResidueRing::mul(const Element& a, const Element& b) const {
  if (fixedProduct_ == nullptr) return mulLong(a, b);
  Element product(size_);
  fixedProduct_(product.data(), a.data(), b.data(), modulus_.limbs().data(), inverse_);
  return product;
}

ResidueRing::Element ResidueRing::mulLong(const Element& a, const Element& b) const {
  if (poll_) poll_();
  const Limb* const modulus = modulus_.limbs().data();
  Limbs product(2 * size_);
  kernel::multiply(product.data(), a.data(), size_, b.data(), size_);
  if (inverse_ == 0) {
    Limbs quotient(size_ + 1);
    Element remainder(size_);
    kernel::divide(quotient.data(), remainder.data(), product.data(), 2 * size_, modulus, size_);
    return remainder;
  }
  // Each row clears one low limb, which then stores the row's carry until all are added to the upper half at once.
  Limb* const low = product.data();
  for (std::size_t i = 0; i < size_; ++i) low[i] = kernel::addProduct(low + i, modulus, size_, low[i] * inverse_);
  if (kernel::add(low, low, low + size_, size_) != 0 || kernel::compare(low, modulus, size_) >= 0) {
    kernel::subtract(low, low, modulus, size_);
  }
  product.resize(size_);
  return product;
}

ResidueRing::Element ResidueRing::pow(const Element& base, const mp_int& exponent) const {
  const int width = windowWidth(exponent.bitLength());
  const Element baseSquared = sqr(base);
  std::vector<Element> oddPowers(std::size_t{1} << (width - 1), base);
  for (std::size_t i = 1; i < oddPowers.size(); ++i) oddPowers[i] = mul(oddPowers[i - 1], baseSquared);

  Element result = one_;
  for (std::int64_t position = exponent.bitLength() - 1; position >= 0;) {
    if (!exponent.bit(position)) {
      result = sqr(result);
      --position;
      continue;
    }
    std::int64_t lowest = std::max<std::int64_t>(position - width + 1, 0);
    while (!exponent.bit(lowest)) ++lowest;
    std::size_t window = 0;
    for (; position >= lowest; --position) {
      result = sqr(result);
      window = 2 * window + exponent.bit(position);
    }
    result = mul(result, oddPowers[window / 2]);
  }
  return result;
}

}  // namespace numbers
