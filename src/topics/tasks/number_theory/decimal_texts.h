#pragma once

#include <cstdint>
#include <string>

#include "numbers/mp/mp_int.h"

namespace topics::tasks {

/// √x with 60 decimals, cut and not rounded, and always a decimal comma: "2,645751311...".
std::string rootWith60Decimals(const numbers::mp_int& x);
/// x / y with 60 decimals, cut and not rounded, for x >= 0 and y > 0: "0,666...".
std::string quotientWith60Decimals(const numbers::mp_int& x, const numbers::mp_int& y);

}  // namespace topics::tasks
