#pragma once

#include "numbers/mp/routines.h"

// Three ways of reducing by one modulus m of k digits without dividing. Each has a setup routine for its constant.

namespace numbers {

/// Barrett's constant mu = 2^(62k) / m.
void mp_reduce_setup(mp_int& mu, const mp_int& m);
/// x = x mod m; fastest for 0 <= x < m².
void mp_reduce(mp_int& x, const mp_int& m, const mp_int& mu);

/// Montgomery's constant rho = -1/m mod 2^31 for an odd m.
void mp_montgomery_setup(const mp_int& m, mp_digit& rho);
/// r = R mod m for Montgomery's radix R = 2^(31k).
void mp_montgomery_calcnorm(mp_int& r, const mp_int& m);
/// x = x / R mod m for 0 <= x < m R.
void mp_montgomery_reduce(mp_int& x, const mp_int& m, mp_digit rho);

/// Whether m = 2^p - d for a digit d.
bool mp_reduce_is_2k(const mp_int& m);
void mp_reduce_2k_setup(const mp_int& m, mp_digit& d);
/// x = x mod m for m = 2^p - d.
void mp_reduce_2k(mp_int& x, const mp_int& m, mp_digit d);

}  // namespace numbers
