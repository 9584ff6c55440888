#include "numbers/mp/constants.h"

#include <cmath>

#include "numbers/mp/roots.h"

namespace numbers {
namespace {

/// A stretch of a series whose terms have rational quotients p/q; it adds up to t/q.
struct Stretch {
  mp_int p, q, t;
};

/// Binary splitting of the terms `first` to `end` - 1: factors of equal length meet, where multiplication is fastest.
Stretch sumSeries(std::int64_t first, std::int64_t end, Stretch (*term)(std::int64_t)) {
  if (end - first == 1) return term(first);
  const Stretch left = sumSeries(first, (first + end) / 2, term);
  const Stretch right = sumSeries((first + end) / 2, end, term);
  return {left.p * right.p, left.q * right.q, left.t * right.q + left.p * right.t};
}

Stretch chudnovskyTerm(std::int64_t k) {
  constexpr std::int64_t kCubeOver24 = 640320LL * 640320 * 640320 / 24;
  const mp_int p = k == 0 ? 1 : mp_int(5 - 6 * k) * (2 * k - 1) * (6 * k - 1);
  const mp_int q = k == 0 ? 1 : power(k, 3) * kCubeOver24;
  return {p, q, p * (13'591'409 + 545'140'134 * k)};
}

}  // namespace

mp_int scaledPi(const mp_int& scale) {
  constexpr int kBitsPerTerm = 47;
  const Stretch sum = sumSeries(0, scale.bitLength() / kBitsPerTerm + 2, chudnovskyTerm);
  return 426'880 * isqrt(10'005 * square(scale)) * sum.q / sum.t;
}

mp_int scaledE(const mp_int& scale) {
  std::int64_t end = 2;
  for (double bits = 0; bits <= static_cast<double>(scale.bitLength()); ++end) bits += std::log2(end);
  const Stretch sum = sumSeries(1, end, [](std::int64_t k) { return Stretch{1, k, 1}; });
  return scale + scale * sum.t / sum.q;
}

}  // namespace numbers
