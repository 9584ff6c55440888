#pragma once

#include <cstddef>

#include "numbers/mp/limbs.h"

/// Arithmetic on bare magnitudes: arrays of limbs, least significant first. Every big-number type rests on it.
/// The linear routines may write over an operand; products and quotients need room of their own.
namespace numbers::kernel {

/// Lengths in limbs from which the next faster method takes over, found by measuring.
inline constexpr std::size_t kKaratsubaCutoff = 32;
inline constexpr std::size_t kToomCutoff = 240;
inline constexpr std::size_t kRecursiveDivisionCutoff = 40;

/// -1, 0 or 1 as a is below, equal to or above b.
inline int compare(const Limb* a, const Limb* b, std::size_t size) {
  while (size-- > 0) {
    if (a[size] != b[size]) return a[size] < b[size] ? -1 : 1;
  }
  return 0;
}

/// result = a + b; returns the carry.
inline Limb add(Limb* result, const Limb* a, const Limb* b, std::size_t size) {
  Limb carry = 0;
  for (std::size_t i = 0; i < size; ++i) {
    Limb sum = 0;
    const bool overflow = __builtin_add_overflow(a[i], b[i], &sum);
    carry = Limb{overflow} + __builtin_add_overflow(sum, carry, &sum);
    result[i] = sum;
  }
  return carry;
}

/// result = a - b; returns the borrow.
inline Limb subtract(Limb* result, const Limb* a, const Limb* b, std::size_t size) {
  Limb borrow = 0;
  for (std::size_t i = 0; i < size; ++i) {
    Limb difference = 0;
    const bool overflow = __builtin_sub_overflow(a[i], b[i], &difference);
    borrow = Limb{overflow} + __builtin_sub_overflow(difference, borrow, &difference);
    result[i] = difference;
  }
  return borrow;
}

/// a += b for aSize >= bSize; returns the carry.
Limb addInto(Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize);
/// a -= b for aSize >= bSize; returns the borrow.
Limb subtractFrom(Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize);

/// result = a * 2^bits for 0 <= bits < 64; returns the bits pushed out. `result` may lie at or above `a`.
Limb shiftLeft(Limb* result, const Limb* a, std::size_t size, int bits);
/// result = a / 2^bits for 0 <= bits < 64. `result` may lie at or below `a`.
void shiftRight(Limb* result, const Limb* a, std::size_t size, int bits);

/// result = a * factor + carry; returns the top limb.
Limb multiplyByLimb(Limb* result, const Limb* a, std::size_t size, Limb factor, Limb carry = 0);
/// result += a * factor; returns the top limb.
Limb addProduct(Limb* result, const Limb* a, std::size_t size, Limb factor);
/// result -= a * factor; returns what is left to subtract from the next limb.
Limb subtractProduct(Limb* result, const Limb* a, std::size_t size, Limb factor);

/// Writes the aSize + bSize limbs of a * b. Both sizes are at least 1. Passing one operand twice squares, which is
/// faster.
void multiply(Limb* result, const Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize);

/// quotient = a / divisor; returns the remainder. `quotient` may be `a`, or null if only the remainder is wanted.
Limb divideByLimb(Limb* quotient, const Limb* a, std::size_t size, Limb divisor);

/// Writes aSize - bSize + 1 limbs of quotient and bSize limbs of remainder. Needs aSize >= bSize >= 1 and a non-zero
/// top limb of b.
void divide(Limb* quotient, Limb* remainder, const Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize);

}  // namespace numbers::kernel
