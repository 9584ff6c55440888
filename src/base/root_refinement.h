#pragma once

#include <complex>
#include <vector>

#include "platform/checked.h"

namespace base {

/// The roots that a solver found for c[0]·xⁿ + … + c[n] (the highest power first, c[0] not 0), in their order,
/// made as exact as the doubles of the coefficients allow. Rounding spreads a k-fold root into k roots on a small
/// circle; each such cluster becomes its mean, real where the real axis lies within its spread, as often as it
/// counts. Newton steps sharpen every root first, and a multiple one as the simple root of a derivative.
std::vector<std::complex<extended>> refinedRoots(const std::vector<extended>& c,
                                                 std::vector<std::complex<extended>> roots);

}  // namespace base
