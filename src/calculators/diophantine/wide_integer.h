#pragma once

#include <climits>

#include "calculators/frame/context.h"

namespace calculators {

/// Holds any product of four inputs.
using Wide = __int128;

constexpr Wide magnitude(Wide n) { return n < 0 ? -n : n; }

/// An input of either sign, clamped to 32 bits.
inline int signedInput(TRechenkontext& k, int input) { return k.eingabebegrenzt(input, -INT_MAX, INT_MAX); }

}  // namespace calculators
