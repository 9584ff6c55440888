#include <cstring>

#include "numbers/mp/kernel.h"

namespace numbers::kernel {

Limb addInto(Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize) {
  Limb carry = add(a, a, b, bSize);
  for (std::size_t i = bSize; carry != 0 && i < aSize; ++i) carry = ++a[i] == 0;
  return carry;
}

Limb subtractFrom(Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize) {
  Limb borrow = subtract(a, a, b, bSize);
  for (std::size_t i = bSize; borrow != 0 && i < aSize; ++i) borrow = a[i]-- == 0;
  return borrow;
}

Limb shiftLeft(Limb* result, const Limb* a, std::size_t size, int bits) {
  if (size == 0 || bits == 0) {
    std::memmove(result, a, size * sizeof(Limb));
    return 0;
  }
  const Limb pushedOut = a[size - 1] >> (kLimbBits - bits);
  for (std::size_t i = size - 1; i > 0; --i) result[i] = a[i] << bits | a[i - 1] >> (kLimbBits - bits);
  result[0] = a[0] << bits;
  return pushedOut;
}

void shiftRight(Limb* result, const Limb* a, std::size_t size, int bits) {
  if (size == 0 || bits == 0) {
    std::memmove(result, a, size * sizeof(Limb));
    return;
  }
  for (std::size_t i = 0; i + 1 < size; ++i) result[i] = a[i] >> bits | a[i + 1] << (kLimbBits - bits);
  result[size - 1] = a[size - 1] >> bits;
}

Limb multiplyByLimb(Limb* result, const Limb* a, std::size_t size, Limb factor, Limb carry) {
  for (std::size_t i = 0; i < size; ++i) {
    const DoubleLimb product = DoubleLimb{a[i]} * factor;
    Limb low = 0;
    carry = static_cast<Limb>(product >> kLimbBits) + __builtin_add_overflow(static_cast<Limb>(product), carry, &low);
    result[i] = low;
  }
  return carry;
}

Limb addProduct(Limb* result, const Limb* a, std::size_t size, Limb factor) {
  Limb carry = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const DoubleLimb product = DoubleLimb{a[i]} * factor;
    Limb low = static_cast<Limb>(product);
    const Limb high = static_cast<Limb>(product >> kLimbBits) + __builtin_add_overflow(low, result[i], &low);
    carry = high + __builtin_add_overflow(low, carry, &low);
    result[i] = low;
  }
  return carry;
}

Limb subtractProduct(Limb* result, const Limb* a, std::size_t size, Limb factor) {
  Limb borrow = 0;
  for (std::size_t i = 0; i < size; ++i) {
    const DoubleLimb product = DoubleLimb{a[i]} * factor;
    Limb low = static_cast<Limb>(product);
    const Limb high = static_cast<Limb>(product >> kLimbBits) + __builtin_sub_overflow(result[i], low, &low);
    borrow = high + __builtin_sub_overflow(low, borrow, &low);
    result[i] = low;
  }
  return borrow;
}

}  // namespace numbers::kernel
