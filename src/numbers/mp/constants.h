#pragma once

#include "numbers/mp/mp_int.h"

// Constants to any number of places. Each routine gives the constant times `scale`, too small or too large by at most
// one or two, so a scale of 10^n yields n decimals of which the last is uncertain.

namespace numbers {

mp_int scaledPi(const mp_int& scale);
mp_int scaledE(const mp_int& scale);

}  // namespace numbers
