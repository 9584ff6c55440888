#include "numbers/factoring/var_int.h"

#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"
#include "numbers/mp/roots.h"

namespace numbers {

TVarInt TVarInt::CreateFromDecimal(std::string_view text) {
  return text.empty() || text == "-" || text == "+" ? mp_int() : mp_int(text);
}

bool TVarInt::DivMod(const mp_int& divisor, TVarInt& rest) {
  if (divisor.isZero()) return false;
  Division division = divRem(*this, divisor);
  *this = std::move(division.quotient);
  rest = absolute(std::move(division.remainder));
  return rest.isZero();
}

void TVarInt::Div(const mp_int& divisor) {
  if (!divisor.isZero()) *this /= divisor;
}

void TVarInt::Mod(const mp_int& divisor) {
  if (!divisor.isZero()) *this %= divisor;
}

std::uint32_t TVarInt::DivCardinalRem(std::uint32_t divisor) {
  return divisor < 2 ? 0 : static_cast<std::uint32_t>(divideInPlace(divisor));
}

std::uint32_t TVarInt::ModCardinal(std::uint32_t divisor) const {
  return divisor < 2 ? 0 : static_cast<std::uint32_t>(remainder(divisor));
}

void TVarInt::PowMod(const mp_int& exponent, const mp_int& modulus) {
  if (!modulus.isZero()) *this = powMod(*this, absolute(exponent), absolute(modulus));
}

void TVarInt::GCD(const mp_int& other) { *this = gcd(*this, other); }

void TVarInt::ModInverse(const mp_int& a, const mp_int& modulus) { *this = invMod(a, modulus).value_or(0); }

bool TVarInt::SquareRoot(TVarInt& rest) {
  if (isNegative()) return false;
  RootAndRemainder result = sqrtRem(*this);
  *this = std::move(result.root);
  rest = std::move(result.remainder);
  return rest.isZero();
}

bool TVarInt::SquareRootExact() {
  TVarInt rest;
  return SquareRoot(rest);
}

bool TVarInt::IsPerfectSquare() const { return mp_is_square(*this); }

bool TVarInt::IsProbablePrime(const Poll& poll) const { return bitLength() < 2 || mp_is_pprime(absolute(*this), poll); }

}  // namespace numbers
