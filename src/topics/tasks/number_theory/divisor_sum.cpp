#include "topics/tasks/number_theory/divisor_sum.h"

namespace topics::tasks {

std::int64_t teilersumme(std::int64_t n) {
  std::int64_t r = n;
  std::int64_t sigma = 1;
  for (std::int64_t p = 2; r > 1; p += p == 2 ? 1 : 2) {
    if (p * p > r) p = r;  // what is left is the last prime factor
    std::int64_t power = 1;
    std::int64_t sum = 1;
    while (r % p == 0) {
      r /= p;
      power *= p;
      sum += power;
    }
    sigma *= sum;
  }
  return sigma;
}

}  // namespace topics::tasks
