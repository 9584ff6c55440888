#pragma once

#include <cstdint>

#include "numbers/mp/mp_int.h"
#include "numbers/mp/poll.h"

// Primality tests and combinatorial numbers.

namespace numbers {

/// The Baillie-PSW test: trial division up to `fmax`, a strong test to base 2 and a strong Lucas test. Exact below
/// 2^64, and no composite is known to pass it.
bool mp_is_pprime_ex(const mp_int& n, std::uint32_t fmax, const Poll& poll = {});
/// The same with as much trial division as pays for a number of this length.
bool mp_is_pprime(const mp_int& n, const Poll& poll = {});

/// The strong probable-prime test of an odd n to a base >= 2.
bool mp_is_spsp(const mp_int& n, const mp_int& base, const Poll& poll = {});
inline bool mp_is_spsp_d(const mp_int& n, std::uint32_t base) { return mp_is_spsp(n, base); }
/// The strong Lucas probable-prime test.
bool mp_is_slpsp(const mp_int& n, const Poll& poll = {});
/// Fermat's test to base 2; false for every even n.
bool mp_is_psp2(const mp_int& n);

/// The smallest prime in [first, last] that divides a non-zero n, or 0.
std::uint32_t smallestPrimeFactor(const mp_int& n, std::uint32_t first, std::uint32_t last);
/// f = the smallest prime factor of a in [f0, fmax], or 0. fmax is capped at 32767, and a search that starts at 3 or
/// below goes at least to 23.
void mp_small_factor(const mp_int& a, std::uint32_t f0, std::uint32_t fmax, std::uint32_t& f);

/// v = V_k(p, 1) mod n, the Lucas sequence 2, p, p² - 2, ...
void mp_lucasv(const mp_int& p, const mp_int& n, const mp_int& k, mp_int& v);

/// n!; 1 for n < 2.
mp_int factorial(std::int32_t n);
/// The product of the primes up to n.
mp_int primorial(std::int32_t n);
/// The binomial coefficient, continued to negative arguments.
mp_int binomial(std::int32_t n, std::int32_t k);
inline void mp_binomial(std::int32_t n, std::int32_t k, mp_int& a) { a = binomial(n, k); }
/// a = n! / (m! k!), which must be whole.
void s_mp_gbinom(std::int32_t n, std::int32_t m, std::int32_t k, mp_int& a);

}  // namespace numbers
