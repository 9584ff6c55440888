#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "numbers/mp/mp_int.h"

// The basic operations of `mp_int` under their names. Results are the last arguments and may be operands as well.
//
// Where a routine speaks of digits it means base 2^31, whatever the size of the limbs in memory.

namespace numbers {

using mp_digit = std::uint32_t;
inline constexpr int kDigitBits = 31;
inline constexpr mp_digit kDigitMask = 0x7fff'ffff;
inline constexpr std::int64_t kMaxDigits = MP_MAXBIT / kDigitBits;

// Setting and asking

inline void mp_zero(mp_int& a) { a = 0; }
inline void mp_set1(mp_int& a) { a = 1; }
/// Only the low 31 bits of d count.
inline void mp_set(mp_int& a, mp_digit d) { a = d & kDigitMask; }
inline void mp_set_int(mp_int& a, std::int32_t n) { a = n; }
inline void mp_copy(const mp_int& a, mp_int& b) { b = a; }
inline void mp_exch(mp_int& a, mp_int& b) { std::swap(a, b); }
inline void mp_abs(const mp_int& a, mp_int& b) { b = absolute(a); }
inline void mp_chs(const mp_int& a, mp_int& b) { b = -a; }

inline bool mp_iszero(const mp_int& a) { return a.isZero(); }
inline bool mp_is0(const mp_int& a) { return a.isZero(); }
inline bool mp_is1(const mp_int& a) { return a == 1; }
inline bool mp_iseven(const mp_int& a) { return a.isEven(); }
inline bool mp_isodd(const mp_int& a) { return a.isOdd(); }
inline bool mp_is_le0(const mp_int& a) { return a.sign() <= 0; }
/// The number of digits; 0 for zero.
inline std::int64_t mp_used(const mp_int& a) { return (a.bitLength() + kDigitBits - 1) / kDigitBits; }
/// The lowest digit with the sign of a.
inline std::int32_t mp_get_int(const mp_int& a) {
  return a.sign() * static_cast<std::int32_t>(a.lowLimb() & kDigitMask);
}
/// Whether |a| < 2^31; only then n receives the value.
bool mp_is_longint(const mp_int& a, std::int32_t& n);
/// w = the digits lo to hi of |a|.
void s_mp_window(const mp_int& a, std::int64_t lo, std::int64_t hi, mp_int& w);

// Adding and comparing

inline void mp_add(const mp_int& a, const mp_int& b, mp_int& c) { &a == &c ? c += b : c = a + b; }
inline void mp_sub(const mp_int& a, const mp_int& b, mp_int& c) { &a == &c ? c -= b : c = a - b; }
inline void mp_add_d(const mp_int& a, mp_digit d, mp_int& c) { mp_add(a, d, c); }
inline void mp_sub_d(const mp_int& a, mp_digit d, mp_int& c) { mp_sub(a, d, c); }
inline void mp_add_int(const mp_int& a, std::int32_t n, mp_int& c) { mp_add(a, n, c); }
inline void mp_inc(mp_int& a) { ++a; }
inline void mp_dec(mp_int& a) { --a; }

/// The comparisons give -1, 0 or 1.
inline int mp_cmp(const mp_int& a, const mp_int& b) { return a < b ? -1 : a != b; }
inline int mp_cmp_d(const mp_int& a, mp_digit d) { return mp_cmp(a, d); }
inline int mp_cmp_int(const mp_int& a, std::int32_t n) { return mp_cmp(a, n); }
inline int mp_cmp_mag(const mp_int& a, const mp_int& b) { return compareMagnitudes(a, b); }
inline int mp_cmp_mag_d(const mp_int& a, mp_digit d) { return compareMagnitudes(a, d); }
inline bool mp_is_eq(const mp_int& a, const mp_int& b) { return a == b; }
inline bool mp_is_ne(const mp_int& a, const mp_int& b) { return a != b; }
inline bool mp_is_lt(const mp_int& a, const mp_int& b) { return a < b; }
inline bool mp_is_ge(const mp_int& a, const mp_int& b) { return a >= b; }

// Bits and shifts: they work on the magnitude and keep the sign

inline std::int64_t mp_bitsize(const mp_int& a) { return a.bitLength(); }
inline std::int64_t mp_cnt_lsb(const mp_int& a) { return a.trailingZeroBits(); }
inline bool mp_isbit(const mp_int& a, std::int64_t n) { return a.bit(n); }
void mp_setbit(mp_int& a, std::int64_t n);
/// a = 2^n.
void mp_2expt(mp_int& a, std::int64_t n);
/// |c| = |a| OR |b|, negative if either is.
void mp_or(const mp_int& a, const mp_int& b, mp_int& c);

inline void mp_shl(const mp_int& a, std::int64_t n, mp_int& b) { (b = a) <<= n; }
inline void mp_shr(const mp_int& a, std::int64_t n, mp_int& b) { (b = a) >>= n; }
inline void mp_shl1(mp_int& a) { a <<= 1; }
inline void mp_shr1(mp_int& a) { a >>= 1; }
inline void mp_mul_2(const mp_int& a, mp_int& b) { mp_shl(a, 1, b); }
inline void mp_div_2(const mp_int& a, mp_int& b) { mp_shr(a, 1, b); }
/// Shifts by n whole digits.
void mp_lshd(mp_int& a, std::int32_t n);
void mp_lshd2(const mp_int& a, mp_int& b, std::int32_t n);
inline void mp_rshd(mp_int& a, std::int32_t n) { a >>= std::int64_t{n} * kDigitBits; }
/// a = b * 2^s with b odd; zero gives s = -1.
void mp_makeodd(const mp_int& a, mp_int& b, std::int64_t& s);
/// Truncating division by 2^k; r may be null.
void mp_div_2k(const mp_int& a, std::int64_t k, mp_int& q, mp_int* r);
/// The low k bits with the sign of a.
inline void s_mp_mod_2k(const mp_int& a, std::int64_t k, mp_int& c) { c = a.lowBits(k); }
/// a mod 2^k, never negative.
void mp_mod_2k(const mp_int& a, std::int64_t k, mp_int& c);

// Multiplying and dividing

inline void mp_mul(const mp_int& a, const mp_int& b, mp_int& c) { &a == &c ? c *= b : c = a * b; }
inline void mp_mul_d(const mp_int& a, mp_digit d, mp_int& c) { mp_mul(a, d, c); }
inline void mp_mul_int(const mp_int& a, std::int32_t n, mp_int& c) { mp_mul(a, n, c); }
inline void mp_sqr(const mp_int& a, mp_int& b) { b = square(a); }
/// The product of the magnitudes: never negative.
inline void mp_karatsuba_mul(const mp_int& a, const mp_int& b, mp_int& c) { c = absolute(a * b); }

/// Truncating division; either result may be null. Without q, r is the floored remainder of `mp_mod`.
void mp_divrem(const mp_int& a, const mp_int& b, mp_int* q, mp_int* r);
inline void mp_div(const mp_int& a, const mp_int& b, mp_int& c) { c = a / b; }
/// The remainder with the sign of b.
inline void mp_mod(const mp_int& a, const mp_int& b, mp_int& c) { c = floorMod(a, b); }
inline void mp_mod_int(const mp_int& a, std::int32_t b, std::int32_t& r) { r = mp_get_int(floorMod(a, b)); }
/// q = a / d, truncated (q may be null), and r = |a| mod d.
void s_mp_div_d(const mp_int& a, mp_digit d, mp_int* q, mp_digit& r);
void mp_div_w(const mp_int& a, std::uint16_t w, mp_int* q, std::uint16_t& r);

// Powers

inline void mp_expt_int(const mp_int& a, std::int32_t n, mp_int& c) { c = power(a, n); }
/// a = b^c, truncated to a whole number for c < 0.
void mp_set_pow(mp_int& a, std::int32_t b, std::int32_t c);
inline void mp_expt_d(mp_digit b, std::int32_t n, mp_int& a) { mp_set_pow(a, static_cast<std::int32_t>(b), n); }

// Text

/// An upper bound for the characters of a, with sign and terminating zero.
std::int64_t mp_radix_size(const mp_int& a, int radix);
/// Writes a zero-terminated text; if the buffer is too short, the lowest digits that fit.
void mp_toradix_n(const mp_int& a, std::span<char> buffer, int radix);
inline std::string mp_radix_astr(const mp_int& a, int radix) { return a.toString(radix); }
inline std::string mp_adecimal(const mp_int& a) { return a.toString(); }
/// Empty when `mp_radix_size` exceeds 255.
std::string mp_radix_str(const mp_int& a, int radix);
inline std::string mp_decimal(const mp_int& a) { return mp_radix_str(a, 10); }
inline void mp_read_radix(mp_int& a, std::string_view text, int radix) { a = mp_int(text, radix); }
inline void mp_read_decimal_astr(mp_int& a, std::string_view text) { a = mp_int(text); }

}  // namespace numbers
