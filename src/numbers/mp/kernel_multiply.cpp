#include <algorithm>
#include <optional>
#include <utility>

#include "numbers/mp/kernel.h"

namespace numbers::kernel {
namespace {

void multiplySchoolbook(Limb* result, const Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize) {
  result[aSize] = multiplyByLimb(result, a, aSize, b[0]);
  for (std::size_t i = 1; i < bSize; ++i) result[aSize + i] = addProduct(result + i, a, aSize, b[i]);
}

/// Forms each cross product once, doubles their sum and adds the squares of the limbs.
void squareSchoolbook(Limb* result, const Limb* a, std::size_t size) {
  std::fill_n(result, 2 * size, 0);
  for (std::size_t i = 0; i + 1 < size; ++i) {
    result[size + i] = addProduct(result + 2 * i + 1, a + i + 1, size - i - 1, a[i]);
  }
  Limb diagonal[2 * kKaratsubaCutoff];
  for (std::size_t i = 0; i < size; ++i) diagonal[2 * i + 1] = multiplyByLimb(diagonal + 2 * i, a + i, 1, a[i]);
  shiftLeft(result, result, 2 * size, 1);
  add(result, result, diagonal, 2 * size);
}

/// Writes the aSize limbs of |a - b| for aSize >= bSize and tells whether a < b.
bool absoluteDifference(Limb* result, const Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize) {
  const bool negative =
      std::all_of(a + bSize, a + aSize, [](Limb limb) { return limb == 0; }) && compare(a, b, bSize) < 0;
  std::copy_n(a, aSize, result);
  if (negative) {
    subtract(result, b, a, bSize);
  } else {
    subtractFrom(result, aSize, b, bSize);
  }
  return negative;
}

/// Scratch limbs for `multiplyKaratsuba`: four half lengths on each level of the recursion.
constexpr std::size_t kKaratsubaScratch = 4 * kToomCutoff + 64;

/// a0 b1 + a1 b0 = a0 b0 + a1 b1 - (a0 - a1)(b0 - b1): three half-length products in place of four.
void multiplyKaratsuba(Limb* result, const Limb* a, const Limb* b, std::size_t size, Limb* scratch) {
  const bool squaring = a == b;
  if (size < kKaratsubaCutoff)
    return squaring ? squareSchoolbook(result, a, size) : multiplySchoolbook(result, a, size, b, size);

  const std::size_t low = (size + 1) / 2;
  const std::size_t high = size - low;
  Limb* const crossProduct = scratch;
  Limb* const aDifference = scratch + 2 * low;
  Limb* const bDifference = squaring ? aDifference : aDifference + low;
  Limb* const deeper = scratch + 4 * low;

  const bool aNegative = absoluteDifference(aDifference, a, low, a + low, high);
  const bool bNegative = squaring ? aNegative : absoluteDifference(bDifference, b, low, b + low, high);
  multiplyKaratsuba(crossProduct, aDifference, bDifference, low, deeper);
  multiplyKaratsuba(result, a, b, low, deeper);
  multiplyKaratsuba(result + 2 * low, a + low, b + low, high, deeper);

  Limb* const middle = aDifference;  // the differences are spent
  std::copy_n(result, 2 * low, middle);
  Limb top = addInto(middle, 2 * low, result + 2 * low, 2 * high);
  if (aNegative == bNegative) {
    top -= subtract(middle, middle, crossProduct, 2 * low);
  } else {
    top += add(middle, middle, crossProduct, 2 * low);
  }
  addInto(result + low, 2 * size - low, middle, 2 * low);
  addInto(result + 3 * low, 2 * size - 3 * low, &top, 1);
}

/// An operand read as the polynomial a0 + a1 x + a2 x², at the points 1, -1 and 2.
struct ToomValues {
  ToomValues(const Limb* a, std::size_t third, std::size_t top) : atOne(a, third), atMinusOne(third + 1) {
    const std::size_t size = third + 1;
    atOne.push_back(0);
    addInto(atOne.data(), size, a + 2 * third, top);
    negativeAtMinusOne = absoluteDifference(atMinusOne.data(), atOne.data(), size, a + third, third);
    addInto(atOne.data(), size, a + third, third);

    atTwo = atOne;  // 2 (a(1) + a2) - a0
    addInto(atTwo.data(), size, a + 2 * third, top);
    shiftLeft(atTwo.data(), atTwo.data(), size, 1);
    subtractFrom(atTwo.data(), size, a, third);
  }

  Limbs atOne, atMinusOne, atTwo;
  bool negativeAtMinusOne;
};

Limbs product(const Limbs& a, const Limbs& b) {
  Limbs result(a.size() + b.size());
  multiply(result.data(), a.data(), a.size(), b.data(), b.size());
  return result;
}

/// Five third-length products, interpolated in Bodrato's order, in which no intermediate value is negative.
void multiplyToom(Limb* result, const Limb* a, const Limb* b, std::size_t size) {
  const std::size_t third = (size + 2) / 3;
  const std::size_t top = size - 2 * third;
  const ToomValues x(a, third, top);
  const auto ownValues = a == b ? std::nullopt : std::make_optional<ToomValues>(b, third, top);
  const ToomValues& y = ownValues ? *ownValues : x;

  Limb* const c0 = result;
  Limb* const c4 = result + 4 * third;
  multiply(c0, a, third, b, third);
  multiply(c4, a + 2 * third, top, b + 2 * third, top);
  Limbs c1 = product(x.atMinusOne, y.atMinusOne);
  Limbs c2 = product(x.atOne, y.atOne);
  Limbs c3 = product(x.atTwo, y.atTwo);

  const std::size_t length = c1.size();
  const auto minusValueAtMinusOne = x.negativeAtMinusOne != y.negativeAtMinusOne ? add : subtract;
  minusValueAtMinusOne(c3.data(), c3.data(), c1.data(), length);
  divideByLimb(c3.data(), c3.data(), length, 3);
  minusValueAtMinusOne(c1.data(), c2.data(), c1.data(), length);
  shiftRight(c1.data(), c1.data(), length, 1);
  subtractFrom(c2.data(), length, c0, 2 * third);
  subtract(c3.data(), c3.data(), c2.data(), length);
  shiftRight(c3.data(), c3.data(), length, 1);
  subtract(c2.data(), c2.data(), c1.data(), length);
  subtractFrom(c2.data(), length, c4, 2 * top);
  for (int twice = 0; twice < 2; ++twice) subtractFrom(c3.data(), length, c4, 2 * top);
  subtract(c1.data(), c1.data(), c3.data(), length);

  std::fill(result + 2 * third, c4, 0);
  std::size_t offset = 0;
  for (Limbs* coefficient : {&c1, &c2, &c3}) {
    offset += third;
    coefficient->trim();
    addInto(result + offset, 2 * size - offset, coefficient->data(), coefficient->size());
  }
}

/// Cuts the longer operand into blocks as long as the shorter one, so that the fast methods see equal lengths.
void multiplyBlockwise(Limb* result, const Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize) {
  std::fill_n(result, aSize + bSize, 0);
  Limbs partial(2 * bSize);
  for (std::size_t offset = 0; offset < aSize; offset += bSize) {
    const std::size_t blockSize = std::min(bSize, aSize - offset);
    multiply(partial.data(), a + offset, blockSize, b, bSize);
    add(result + offset, result + offset, partial.data(), blockSize + bSize);
  }
}

}  // namespace

void multiply(Limb* result, const Limb* a, std::size_t aSize, const Limb* b, std::size_t bSize) {
  constexpr std::size_t kSquaringCutoff = 8;
  if (aSize < bSize) {
    std::swap(a, b);
    std::swap(aSize, bSize);
  }
  if (bSize < kKaratsubaCutoff) {
    if (a == b && aSize == bSize && aSize >= kSquaringCutoff) return squareSchoolbook(result, a, aSize);
    return multiplySchoolbook(result, a, aSize, b, bSize);
  }
  if (aSize != bSize) return multiplyBlockwise(result, a, aSize, b, bSize);
  if (aSize >= kToomCutoff) return multiplyToom(result, a, b, aSize);

  Limb scratch[kKaratsubaScratch];
  multiplyKaratsuba(result, a, b, aSize, scratch);
}

}  // namespace numbers::kernel
