#include "numbers/mp/mp_int.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

#include "numbers/mp/errors.h"
#include "numbers/mp/kernel.h"

namespace numbers {
namespace {

void requireDivisor(bool isZero) {
  if (isZero) throw MPXRange("mp_divrem: b=0");
}

/// How many low bits lie below the leading 64.
std::int64_t bitsBelowLeadingLimb(const mp_int& a) { return std::max<std::int64_t>(a.bitLength() - kLimbBits, 0); }

}  // namespace

mp_int mp_int::fromLimbs(Limbs magnitude, bool negative) {
  mp_int result;
  result.limbs_ = std::move(magnitude);
  result.negative_ = negative;
  result.clamp();
  return result;
}

void mp_int::clamp() {
  limbs_.trim();
  if (isZero()) negative_ = false;
}

std::optional<std::int64_t> mp_int::toInt64() const {
  const auto value = static_cast<std::int64_t>(negative_ ? -lowLimb() : lowLimb());
  if (limbs_.size() > 1 || (value < 0) != negative_) return std::nullopt;
  return value;
}

std::optional<std::uint64_t> mp_int::toUint64() const {
  if (limbs_.size() > 1 || negative_) return std::nullopt;
  return lowLimb();
}

long double mp_int::toReal() const {
  const std::int64_t dropped = bitsBelowLeadingLimb(*this);
  return sign() * std::ldexp(static_cast<long double>((*this >> dropped).lowLimb()), static_cast<int>(dropped));
}

std::int64_t mp_int::bitLength() const {
  return isZero() ? 0 : static_cast<std::int64_t>(limbs_.size()) * kLimbBits - std::countl_zero(limbs_.back());
}

std::int64_t mp_int::trailingZeroBits() const {
  for (std::size_t i = 0; i < limbs_.size(); ++i) {
    if (limbs_[i] != 0) return static_cast<std::int64_t>(i) * kLimbBits + std::countr_zero(limbs_[i]);
  }
  return 0;
}

bool mp_int::bit(std::int64_t index) const {
  const auto limb = static_cast<std::size_t>(index) / kLimbBits;
  return limb < limbs_.size() && (limbs_[limb] >> index % kLimbBits & 1) != 0;
}

mp_int mp_int::lowBits(std::int64_t count) const {
  if (count <= 0) return 0;
  if (count >= bitLength()) return *this;
  const auto whole = static_cast<std::size_t>(count / kLimbBits);
  Limbs low(limbs_.data(), whole + 1);
  low[whole] &= (Limb{1} << count % kLimbBits) - 1;
  return fromLimbs(std::move(low), negative_);
}

Limb mp_int::remainder(Limb divisor) const {
  requireDivisor(divisor == 0);
  return kernel::divideByLimb(nullptr, limbs_.data(), limbs_.size(), divisor);
}

Limb mp_int::divideInPlace(Limb divisor) {
  requireDivisor(divisor == 0);
  const Limb rest = kernel::divideByLimb(limbs_.data(), limbs_.data(), limbs_.size(), divisor);
  clamp();
  return rest;
}

int mp_int::compare(const mp_int& a, const mp_int& b) {
  if (a.negative_ != b.negative_) return a.negative_ ? -1 : 1;
  return a.negative_ ? compareMagnitudes(b, a) : compareMagnitudes(a, b);
}

mp_int& mp_int::addSigned(const mp_int& other, bool otherNegative) {
  const std::size_t otherSize = other.limbs_.size();
  if (negative_ == otherNegative) {
    if (limbs_.size() < otherSize) limbs_.resize(otherSize);
    if (kernel::addInto(limbs_.data(), limbs_.size(), other.limbs_.data(), otherSize) != 0) limbs_.push_back(1);
    return *this;
  }
  if (compareMagnitudes(*this, other) >= 0) {
    kernel::subtractFrom(limbs_.data(), limbs_.size(), other.limbs_.data(), otherSize);
  } else {
    limbs_.resize(otherSize);
    kernel::subtract(limbs_.data(), other.limbs_.data(), limbs_.data(), otherSize);
    negative_ = otherNegative;
  }
  clamp();
  return *this;
}

mp_int mp_int::product(const mp_int& a, const mp_int& b) {
  mp_int result;
  if (a.isZero() || b.isZero()) return result;
  result.limbs_.resizeForOverwrite(a.limbs_.size() + b.limbs_.size());
  kernel::multiply(result.limbs_.data(), a.limbs_.data(), a.limbs_.size(), b.limbs_.data(), b.limbs_.size());
  result.negative_ = a.negative_ != b.negative_;
  result.clamp();
  return result;
}

mp_int& mp_int::operator*=(const mp_int& other) {
  if (other.limbs_.size() != 1) return *this = product(*this, other);
  negative_ = negative_ != other.negative_ && !isZero();
  const Limb top = kernel::multiplyByLimb(limbs_.data(), limbs_.data(), limbs_.size(), other.limbs_[0]);
  if (top != 0) limbs_.push_back(top);
  return *this;
}

mp_int& mp_int::operator/=(const mp_int& other) {
  if (other.limbs_.size() != 1) return *this = divRem(*this, other).quotient;
  negative_ = negative_ != other.negative_;
  divideInPlace(other.limbs_[0]);
  return *this;
}

mp_int& mp_int::operator%=(const mp_int& other) {
  if (other.limbs_.size() != 1) return *this = divRem(*this, other).remainder;
  const Limb rest = remainder(other.limbs_[0]);
  return *this = fromLimbs(Limbs(&rest, 1), negative_);
}

mp_int& mp_int::operator<<=(std::int64_t bits) {
  if (bits < 1 || isZero()) return *this;
  if (bits > MP_MAXBIT) throw MPXRange("mp_shl: b>MP_MAXBIT");
  const auto whole = static_cast<std::size_t>(bits / kLimbBits);
  const std::size_t size = limbs_.size();
  limbs_.resizeForOverwrite(size + whole);
  const Limb top = kernel::shiftLeft(limbs_.data() + whole, limbs_.data(), size, static_cast<int>(bits % kLimbBits));
  std::fill_n(limbs_.data(), whole, 0);
  if (top != 0) limbs_.push_back(top);
  return *this;
}

mp_int& mp_int::operator>>=(std::int64_t bits) {
  if (bits < 1) return *this;
  const std::size_t whole = std::min(static_cast<std::size_t>(bits / kLimbBits), limbs_.size());
  const std::size_t size = limbs_.size() - whole;
  kernel::shiftRight(limbs_.data(), limbs_.data() + whole, size, static_cast<int>(bits % kLimbBits));
  limbs_.resizeForOverwrite(size);
  clamp();
  return *this;
}

Division divRem(const mp_int& a, const mp_int& b) {
  requireDivisor(b.isZero());
  const Limbs& dividend = a.limbs();
  const Limbs& divisor = b.limbs();
  if (dividend.size() < divisor.size()) return {0, a};

  Limbs quotient(dividend.size() - divisor.size() + 1);
  Limbs remainder(divisor.size());
  kernel::divide(quotient.data(), remainder.data(), dividend.data(), dividend.size(), divisor.data(), divisor.size());
  return {mp_int::fromLimbs(std::move(quotient), a.isNegative() != b.isNegative()),
          mp_int::fromLimbs(std::move(remainder), a.isNegative())};
}

mp_int floorMod(const mp_int& a, const mp_int& b) {
  if (b.isZero()) throw MPXRange("s_mp_mod_int: b=0");
  mp_int remainder = a % b;
  if (remainder.sign() == -b.sign()) remainder += b;
  return remainder;
}

int compareMagnitudes(const mp_int& a, const mp_int& b) {
  const std::size_t size = a.limbs().size();
  if (size != b.limbs().size()) return size < b.limbs().size() ? -1 : 1;
  return kernel::compare(a.limbs().data(), b.limbs().data(), size);
}

mp_int absolute(mp_int a) {
  if (a.isNegative()) a.negate();
  return a;
}

mp_int power(const mp_int& base, std::int64_t exponent) {
  if (exponent < 0) throw MPXRange("mp_expt_int: b < 0");
  if (exponent == 0) return 1;
  if (base.isZero()) return 0;
  // Refuse at once what would only hit the limit after minutes of squaring.
  if (logarithm(base) * exponent > MP_MAXBIT * std::numbers::ln2_v<long double>) throw MPXMaxDigits("mp_grow");

  const std::int64_t twos = base.trailingZeroBits();
  const mp_int oddPart = base >> twos;
  mp_int result = oddPart;
  for (auto mask = std::bit_floor(static_cast<std::uint64_t>(exponent)) >> 1; mask != 0; mask >>= 1) {
    result = square(result);
    if ((exponent & mask) != 0) result *= oddPart;
  }
  return std::move(result) << twos * exponent;
}

long double logarithm(const mp_int& a) {
  const std::int64_t dropped = bitsBelowLeadingLimb(a);
  return std::log(static_cast<long double>((a >> dropped).lowLimb())) + dropped * std::numbers::ln2_v<long double>;
}

}  // namespace numbers
