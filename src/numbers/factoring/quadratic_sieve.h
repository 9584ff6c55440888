#pragma once

#include <functional>

#include "numbers/mp/mp_int.h"
#include "numbers/mp/poll.h"

namespace numbers {

enum class SieveStage { sieving, elimination };

/// Receives the share of a stage that is done, from 0 to 1.
using SieveProgress = std::function<void(SieveStage stage, double share)>;

/// A proper factor of n, which must be composite and, if it has more than 64 bits, no perfect power. It is found by the
/// multiple-polynomial quadratic sieve with one large prime. Both callbacks are called often and may not be empty.
mp_int splitByQuadraticSieve(const mp_int& n, const SieveProgress& onProgress, const Poll& poll);

}  // namespace numbers
