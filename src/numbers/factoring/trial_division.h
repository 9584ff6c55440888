#pragma once

#include <cstdint>
#include <string>

#include "numbers/factoring/var_int.h"

namespace numbers {

/// Divides a non-zero v by 2 and by `blocks` times 480 odd primes of the shared table, and leaves the cofactor in v.
/// Returns the factors found, each followed by a dot: "2^3 · 3^2 · 5 · ".
std::string TrialDivisionText(TVarInt& v, int blocks, const Poll& poll = {});

struct PerfectPower {
  mp_int root;
  std::int64_t exponent = 1;
};

/// n >= 2 as a power with the largest possible exponent, which is 1 for most numbers.
PerfectPower asPerfectPower(const mp_int& n, const Poll& poll = {});

/// "(3^12)".
std::string PerfectPowerText(const PerfectPower& power);

}  // namespace numbers
