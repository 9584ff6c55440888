#include "base/exact_sum.h"

#include <cmath>
#include <cstddef>

namespace base {

void ExactSum::add(double x) {
  long double carried = x;
  std::size_t kept = 0;
  for (long double p : partials_) {
    // Knuth's two-sum: high + low is exactly carried + p.
    const long double high = carried + p;
    const long double back = high - carried;
    const long double low = (carried - (high - back)) + (p - back);
    if (low != 0) partials_[kept++] = low;
    carried = high;
  }
  partials_.resize(kept);
  partials_.push_back(carried);
}

long double ExactSum::value() const {
  // From the largest down: each partial lies below the last place of the ones above it, so this rounds but slightly.
  long double total = 0;
  for (auto p = partials_.rbegin(); p != partials_.rend(); ++p) total += *p;
  return total;
}

}  // namespace base
