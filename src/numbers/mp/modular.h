#pragma once

#include <cstdint>
#include <optional>

#include "numbers/mp/mp_int.h"

// Greatest common divisors and modular arithmetic. Many products modulo one number are faster in a `ResidueRing`.

namespace numbers {

/// Never negative; gcd(0, 0) is 0.
mp_int gcd(const mp_int& a, const mp_int& b);

/// a * u + b * v = gcd.
struct Bezout {
  mp_int gcd;
  mp_int u;
  mp_int v;
};
Bezout extendedGcd(const mp_int& a, const mp_int& b);

/// The inverse of a in [0, modulus), if there is one and the modulus is positive.
std::optional<mp_int> invMod(const mp_int& a, const mp_int& modulus);

/// base^exponent in [0, modulus) for a positive modulus. A negative exponent needs an invertible base.
mp_int powMod(const mp_int& base, const mp_int& exponent, const mp_int& modulus);

/// The Jacobi symbol (a/n) for an odd n > 0: -1, 0 or 1.
int jacobi(const mp_int& a, const mp_int& n);

inline void mp_gcd(const mp_int& a, const mp_int& b, mp_int& c) { c = gcd(a, b); }
inline void mp_gcd_m(const mp_int& a, const mp_int& b, mp_int& c) { c = gcd(a, b); }
/// Also tells whether the divisor is 1.
inline bool mp_gcd1(const mp_int& a, const mp_int& b, mp_int& c) { return (c = gcd(a, b)) == 1; }
/// a * u + b * v = g; each result may be null.
void mp_xgcd(const mp_int& a, const mp_int& b, mp_int* u, mp_int* g, mp_int* v);
/// Returns false and leaves c alone if there is no inverse.
bool mp_invmodf(const mp_int& a, const mp_int& b, mp_int& c);
/// Throws `MPXUndef` if there is no inverse.
void mp_invmod(const mp_int& a, const mp_int& b, mp_int& c);
inline void mp_exptmod(const mp_int& a, const mp_int& b, const mp_int& c, mp_int& d) { d = powMod(a, b, c); }
inline void mp_exptmod_d(const mp_int& a, std::int32_t b, const mp_int& c, mp_int& d) { d = powMod(a, b, c); }
inline void mp_mulmod(const mp_int& a, const mp_int& b, const mp_int& c, mp_int& d) { d = floorMod(a * b, c); }
inline void mp_sqrmod(const mp_int& a, const mp_int& c, mp_int& d) { d = floorMod(square(a), c); }
/// The Jacobi symbol for an odd n >= 3.
int mp_jacobi_lm(std::int32_t a, const mp_int& n);

}  // namespace numbers
