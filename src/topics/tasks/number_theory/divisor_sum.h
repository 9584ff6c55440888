#pragma once

#include <cstdint>

namespace topics::tasks {

/// σ(n), the sum of all positive divisors of n >= 1, by trial division. 64 bits hold it for every n below 2^53.
std::int64_t teilersumme(std::int64_t n);

}  // namespace topics::tasks
