#include "numbers/mp/limbs.h"

#include <new>

#include "numbers/mp/errors.h"

namespace numbers {

void Limbs::grow(std::size_t size) {
  // Two spare limbs let an operation at the limit write its carry before it is trimmed.
  constexpr std::size_t kMaxSize = MP_MAXBIT / kLimbBits + 2;
  if (size > kMaxSize) throw MPXMaxDigits("mp_grow");

  const std::size_t capacity = std::clamp<std::size_t>(capacity_ + capacity_ / 2, size, kMaxSize);
  Limb* grown = new (std::nothrow) Limb[capacity];
  if (grown == nullptr) throw MPXMemory("mp_grow: realloc");
  std::copy_n(data_, size_, grown);
  release();
  data_ = grown;
  capacity_ = static_cast<std::uint32_t>(capacity);
}

}  // namespace numbers
