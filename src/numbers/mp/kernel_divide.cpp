#include <algorithm>
#include <bit>

#include "numbers/mp/kernel.h"

namespace numbers::kernel {
namespace {

constexpr Limb kOne = 1;

/// Divides two limbs by one with its top bit set, by multiplying with the reciprocal (Möller and Granlund, 2011).
class LimbDivisor {
 public:
  explicit LimbDivisor(Limb divisor) : divisor_(divisor), reciprocal_(static_cast<Limb>(~DoubleLimb{0} / divisor)) {}

  /// Returns (remainder, low) / divisor and leaves the new remainder. Needs remainder < divisor.
  Limb step(Limb& remainder, Limb low) const {
    const DoubleLimb estimate = DoubleLimb{reciprocal_} * remainder + (DoubleLimb{remainder} << kLimbBits | low);
    Limb quotient = static_cast<Limb>(estimate >> kLimbBits) + 1;
    remainder = low - quotient * divisor_;
    const Limb tooLarge = -Limb{remainder > static_cast<Limb>(estimate)};
    quotient += tooLarge;
    remainder += tooLarge & divisor_;
    if (remainder >= divisor_) [[unlikely]] {
      ++quotient;
      remainder -= divisor_;
    }
    return quotient;
  }

 private:
  Limb divisor_;
  Limb reciprocal_;
};

// The three routines below share one contract. `b` has its top bit set and at least two limbs; `a` has
// bSize + qSize limbs and keeps the remainder in its lowest bSize. The quotient's bit above qSize limbs is returned.

/// Knuth's algorithm D.
Limb divideSchoolbook(Limb* quotient, std::size_t qSize, Limb* a, const Limb* b, std::size_t bSize) {
  const bool topBit = compare(a + qSize, b, bSize) >= 0;
  if (topBit) subtract(a + qSize, a + qSize, b, bSize);

  const LimbDivisor leading(b[bSize - 1]);
  for (std::size_t i = qSize; i-- > 0;) {
    Limb* const window = a + i;
    Limb digit = ~Limb{0};
    if (Limb rest = window[bSize]; rest < b[bSize - 1]) {
      digit = leading.step(rest, window[bSize - 1]);
      digit -= DoubleLimb{digit} * b[bSize - 2] > (DoubleLimb{rest} << kLimbBits | window[bSize - 2]);
    }
    // The estimate is never too small, and rarely too large.
    Limb top = window[bSize] - subtractProduct(window, b, bSize, digit);
    for (; top != 0; --digit) top += add(window, window, b, bSize);
    quotient[i] = digit;
  }
  return topBit;
}

Limb divideRecursively(Limb* quotient, std::size_t qSize, Limb* a, const Limb* b, std::size_t bSize);

/// For qSize < bSize: divides by the leading qSize limbs of b only, then accounts for the others.
Limb divideByLeadingPart(Limb* quotient, std::size_t qSize, Limb* a, const Limb* b, std::size_t bSize) {
  const std::size_t ignored = bSize - qSize;
  Limb topBit = divideRecursively(quotient, qSize, a + ignored, b + ignored, qSize);

  Limbs excess(bSize);
  multiply(excess.data(), quotient, qSize, b, ignored);
  Limb borrow = subtract(a, a, excess.data(), bSize);
  if (topBit != 0) borrow += subtract(a + qSize, a + qSize, b, ignored);
  while (borrow != 0) {
    topBit -= subtractFrom(quotient, qSize, &kOne, 1);
    borrow -= add(a, a, b, bSize);
  }
  return topBit;
}

/// Burnikel and Ziegler's method: the two halves of the quotient, the upper one first.
Limb divideRecursively(Limb* quotient, std::size_t qSize, Limb* a, const Limb* b, std::size_t bSize) {
  if (std::min(qSize, bSize) < kRecursiveDivisionCutoff) return divideSchoolbook(quotient, qSize, a, b, bSize);
  if (qSize < bSize) return divideByLeadingPart(quotient, qSize, a, b, bSize);

  const std::size_t lower = qSize / 2;
  const Limb topBit = divideRecursively(quotient + lower, qSize - lower, a + lower, b, bSize);
  divideRecursively(quotient, lower, a, b, bSize);
  return topBit;
}

}  // namespace

Limb divideByLimb(Limb* quotient, const Limb* a, std::size_t size, Limb divisor) {
  if (size == 0) return 0;
  if (size == 1) {
    const Limb remainder = a[0] % divisor;
    if (quotient != nullptr) quotient[0] = a[0] / divisor;
    return remainder;
  }
  const int shift = std::countl_zero(divisor);
  const auto spill = [shift](Limb limb) { return limb >> 1 >> (kLimbBits - 1 - shift); };
  const LimbDivisor normalised(divisor << shift);
  Limb remainder = spill(a[size - 1]);
  for (std::size_t i = size; i-- > 0;) {
    const Limb digit = normalised.step(remainder, a[i] << shift | (i > 0 ? spill(a[i - 1]) : 0));
    if (quotient != nullptr) quotient[i] = digit;
  }
  return remainder >> shift;
}

void divide(Limb* quotient, Limb* remainder, const Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize) {
  if (bSize == 1) {
    remainder[0] = divideByLimb(quotient, a, aSize, b[0]);
    return;
  }
  const int shift = std::countl_zero(b[bSize - 1]);
  Limbs divisor(bSize);
  Limbs dividend(aSize + 1);
  shiftLeft(divisor.data(), b, bSize, shift);
  dividend[aSize] = shiftLeft(dividend.data(), a, aSize, shift);
  divideRecursively(quotient, aSize - bSize + 1, dividend.data(), divisor.data(), bSize);
  shiftRight(remainder, dividend.data(), bSize, shift);
}

}  // namespace numbers::kernel
