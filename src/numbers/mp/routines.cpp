#include "numbers/mp/routines.h"

#include <algorithm>
#include <cmath>

#include "numbers/mp/errors.h"

namespace numbers {
namespace {

void shiftByDigits(mp_int& a, std::int32_t count, const char* routine) {
  if (!a.isZero() && mp_used(a) + count > kMaxDigits) throw MPXMaxDigits(routine);
  a <<= std::int64_t{count} * kDigitBits;
}

Limb divideSmall(const mp_int& a, Limb divisor, mp_int* quotient, const char* zeroDivisorMessage) {
  if (divisor == 0) throw MPXRange(zeroDivisorMessage);
  return quotient == nullptr ? a.remainder(divisor) : (*quotient = a).divideInPlace(divisor);
}

}  // namespace

bool mp_is_longint(const mp_int& a, std::int32_t& n) {
  if (mp_used(a) > 1) return false;
  n = mp_get_int(a);
  return true;
}

void s_mp_window(const mp_int& a, std::int64_t lo, std::int64_t hi, mp_int& w) {
  const std::int64_t count = std::min(hi, mp_used(a) - 1) - lo + 1;
  w = (absolute(a) >> lo * kDigitBits).lowBits(count * kDigitBits);
}

void mp_setbit(mp_int& a, std::int64_t n) {
  if (n < 0 || n > MP_MAXBIT) throw MPXRange("mp_setbit: (n<0) or (n>MP_MAXBIT)");
  mp_or(a, mp_int(1) << n, a);
}

void mp_2expt(mp_int& a, std::int64_t n) {
  a = 0;
  mp_setbit(a, n);
}

void mp_or(const mp_int& a, const mp_int& b, mp_int& c) {
  Limbs limbs = a.limbs();
  limbs.resize(std::max(limbs.size(), b.limbs().size()));
  for (std::size_t i = 0; i < b.limbs().size(); ++i) limbs[i] |= b.limbs()[i];
  c = mp_int::fromLimbs(std::move(limbs), a.isNegative() || b.isNegative());
}

void mp_lshd(mp_int& a, std::int32_t n) { shiftByDigits(a, n, "mp_lshd"); }

void mp_lshd2(const mp_int& a, mp_int& b, std::int32_t n) { shiftByDigits(b = a, n, "mp_lshd2"); }

void mp_makeodd(const mp_int& a, mp_int& b, std::int64_t& s) {
  s = a.isZero() ? -1 : a.trailingZeroBits();
  b = a >> s;
}

void mp_div_2k(const mp_int& a, std::int64_t k, mp_int& q, mp_int* r) {
  mp_int low = a.lowBits(k);
  q = a >> k;
  if (r != nullptr) *r = std::move(low);
}

void mp_mod_2k(const mp_int& a, std::int64_t k, mp_int& c) {
  c = a.lowBits(k);
  if (c.isNegative()) c += mp_int(1) << k;
}

void mp_divrem(const mp_int& a, const mp_int& b, mp_int* q, mp_int* r) {
  if (q == nullptr) {
    if (r != nullptr) *r = floorMod(a, b);
    return;
  }
  Division division = divRem(a, b);
  *q = std::move(division.quotient);
  if (r != nullptr) *r = std::move(division.remainder);
}

void s_mp_div_d(const mp_int& a, mp_digit d, mp_int* q, mp_digit& r) {
  r = static_cast<mp_digit>(divideSmall(a, d, q, "s_mp_div_d: b=0"));
}

void mp_div_w(const mp_int& a, std::uint16_t w, mp_int* q, std::uint16_t& r) {
  r = static_cast<std::uint16_t>(divideSmall(a, w, q, "mp_div_w: b=0"));
}

void mp_set_pow(mp_int& a, std::int32_t b, std::int32_t c) {
  const bool isUnit = b == 1 || b == -1;
  a = c >= 0 || isUnit ? power(b, std::abs(std::int64_t{c})) : 0;
}

std::int64_t mp_radix_size(const mp_int& a, int radix) {
  if (radix < 2 || radix > 36) throw MPXRange("mp_radix_size: radix out of range");
  const int signAndTerminator = a.isNegative() ? 2 : 1;
  if (radix == 2) return signAndTerminator + std::max<std::int64_t>(a.bitLength(), 1);
  return signAndTerminator + static_cast<std::int64_t>(static_cast<double>(a.bitLength()) / std::log2(radix)) + 1;
}

void mp_toradix_n(const mp_int& a, std::span<char> buffer, int radix) {
  const std::size_t signLength = a.isNegative() ? 1 : 0;
  if (radix < 2 || radix > 36 || buffer.size() < signLength + 2) {
    throw MPXRange("s_mp_toradix_n: radix out of range or maxlen too small");
  }
  std::string text = a.toString(radix);
  if (text.size() >= buffer.size()) text.erase(signLength, text.size() - buffer.size() + 1);
  std::copy_n(text.c_str(), text.size() + 1, buffer.begin());
}

std::string mp_radix_str(const mp_int& a, int radix) {
  constexpr std::int64_t kShortTextLength = 255;
  return mp_radix_size(a, radix) > kShortTextLength ? std::string() : a.toString(radix);
}

}  // namespace numbers
