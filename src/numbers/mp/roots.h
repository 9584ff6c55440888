#pragma once

#include <optional>

#include "numbers/mp/mp_int.h"

namespace numbers {

struct RootAndRemainder {
  mp_int root;
  mp_int remainder;
};

/// The integer square root of n >= 0, and n minus its square.
RootAndRemainder sqrtRem(const mp_int& n);
/// The square root of a >= 0, rounded down.
mp_int isqrt(const mp_int& a);
/// The root of a >= 0 for a degree >= 1, rounded down.
mp_int iroot(const mp_int& a, int degree);
/// The root of n if n is a perfect square.
std::optional<mp_int> exactSqrt(const mp_int& n);

inline void mp_sqrt(const mp_int& a, mp_int& b) { b = isqrt(a); }
void s_mp_sqrt(const mp_int& a, mp_int& b);
/// s and r must be two different numbers.
void mp_sqrtrem(const mp_int& n, mp_int& s, mp_int& r);
inline bool mp_is_square(const mp_int& n) { return exactSqrt(n).has_value(); }
/// Also stores the root of a square, unless `root` is null.
bool mp_is_square2(const mp_int& n, mp_int* root);

}  // namespace numbers
