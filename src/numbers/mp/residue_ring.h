#pragma once

#include <cstddef>

#include "numbers/mp/mp_int.h"
#include "numbers/mp/poll.h"

namespace numbers {

/// The integers modulo m, for long runs of products. An odd modulus uses Montgomery's form, which needs no division.
/// Elements have as many limbs as m and are equal exactly if their values are.
class ResidueRing {
 public:
  using Element = Limbs;

  /// For a positive modulus. If it is so long that a power takes noticeable time, each product calls `poll`.
  explicit ResidueRing(mp_int modulus, Poll poll = {});

  const mp_int& modulus() const { return modulus_; }
  const Element& one() const { return one_; }
  Element enter(const mp_int& value) const;
  /// The value in [0, m).
  mp_int leave(const Element& a) const;

  Element add(const Element& a, const Element& b) const;
  Element sub(const Element& a, const Element& b) const;
  Element mul(const Element& a, const Element& b) const;
  Element sqr(const Element& a) const { return mul(a, a); }
  /// base^|exponent|, by a sliding window.
  Element pow(const Element& base, const mp_int& exponent) const;

 private:
  using FixedProduct = void (*)(Limb* result, const Limb* a, const Limb* b, const Limb* modulus, Limb inverse);

  Element mulLong(const Element& a, const Element& b) const;

  mp_int modulus_;
  std::size_t size_;
  Poll poll_;
  Limb inverse_ = 0;                     ///< -1/m modulo 2^64; 0 if elements are held as they are
  FixedProduct fixedProduct_ = nullptr;  ///< an unrolled product, if there is one for this length
  Element one_;
};

}  // namespace numbers
