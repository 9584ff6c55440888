#include "numbers/mp/reduction.h"

#include "numbers/mp/errors.h"
#include "numbers/word/arithmetic.h"

namespace numbers {
namespace {

std::int64_t radixBits(const mp_int& m) { return mp_used(m) * kDigitBits; }

mp_int distanceToPowerOfTwo(const mp_int& m) { return (mp_int(1) << m.bitLength()) - m; }

}  // namespace

void mp_reduce_setup(mp_int& mu, const mp_int& m) { mu = (mp_int(1) << 2 * radixBits(m)) / m; }

void mp_reduce(mp_int& x, const mp_int& m, const mp_int& mu) {
  const std::int64_t bits = radixBits(m);
  if (x.isNegative() || x.bitLength() > 2 * bits) return mp_mod(x, m, x);
  // The estimated quotient is at most 2 too small.
  x -= ((x >> (bits - kDigitBits)) * mu >> (bits + kDigitBits)) * m;
  while (x >= m) x -= m;
}

void mp_montgomery_setup(const mp_int& m, mp_digit& rho) {
  if (m.isEven()) throw MPXBadArg("mp_montgomery_setup: n is even");
  rho = -wordInverse(m.lowLimb()) & kDigitMask;
}

void mp_montgomery_calcnorm(mp_int& r, const mp_int& m) { r = (mp_int(1) << radixBits(m)) % m; }

void mp_montgomery_reduce(mp_int& x, const mp_int& m, mp_digit rho) {
  for (std::int64_t digit = 0; digit < mp_used(m); ++digit) {
    x += m * (x.lowLimb() * rho & kDigitMask);
    x >>= kDigitBits;
  }
  if (x >= m) x -= m;
}

bool mp_reduce_is_2k(const mp_int& m) { return m.sign() > 0 && mp_used(distanceToPowerOfTwo(m)) == 1; }

void mp_reduce_2k_setup(const mp_int& m, mp_digit& d) {
  if (m.sign() <= 0) throw MPXRange("mp_reduce_2k_setup: a<=0");
  d = mp_get_int(distanceToPowerOfTwo(m));
}

void mp_reduce_2k(mp_int& x, const mp_int& m, mp_digit d) {
  if (m.sign() <= 0) throw MPXRange("mp_reduce_2k: n<=0");
  // 2^p is d modulo m, so the upper part folds onto the lower one.
  const std::int64_t p = m.bitLength();
  while (x.bitLength() > p) x = (x >> p) * d + x.lowBits(p);
  while (x.isNegative()) x += m;
  if (x >= m) x -= m;
}

}  // namespace numbers
