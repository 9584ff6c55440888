#include "numbers/bignum/gross_int.h"

#include <algorithm>

#include "numbers/mp/modular.h"
#include "numbers/mp/number_theory.h"
#include "numbers/word/primes32.h"
#include "platform/checked.h"
#include "platform/format.h"
#include "platform/random.h"
#include "platform/text.h"

namespace numbers {
namespace {

constexpr int kLargestRandomStart = 9972;  // the next prime, 9973, is the last one below 10,000

Division euclideanDivision(const mp_int& a, const mp_int& b) {
  if (b.isZero()) platform::throwDivisionByZero();
  Division result = divRem(a, b);
  if (result.remainder.isNegative()) {
    result.quotient -= b.sign();
    result.remainder += absolute(b);
  }
  return result;
}

}  // namespace

TGrossInt operator/(const TGrossInt& a, const TGrossInt& b) {
  return TGrossInt(euclideanDivision(a.value_, b.value_).quotient);
}
TGrossInt operator%(const TGrossInt& a, const TGrossInt& b) {
  return TGrossInt(euclideanDivision(a.value_, b.value_).remainder);
}

void Base10StringToGrossInt(std::string_view s, TGrossInt& a) {
  const std::string_view number = s.substr(std::min(s.find_first_of("-0123456789"), s.size()));
  const std::string_view digits = number.substr(number.starts_with('-') ? 1 : 0);
  if (digits.empty() || !std::ranges::all_of(digits, platform::isDigit)) {
    throw platform::ConversionError(fmt::format("„{}“ ist keine ganze Zahl.", platform::characters(s, 0, 40)));
  }
  a = TGrossInt(mp_int(number));
}

void Base2TextToGrossInt(std::string_view s, TGrossInt& a) {
  std::string bits = "0";
  for (const char c : s) bits += c == '1' ? '1' : '0';
  a = TGrossInt(mp_int(bits, 2));
}

MagnitudeOrder GrossIntCompareAbs(const TGrossInt& a, const TGrossInt& b) {
  const int order = compareMagnitudes(a.value(), b.value());
  return order > 0 ? kLargerMagnitude : order < 0 ? kSmallerMagnitude : kEqualMagnitude;
}

void GrossIntDivMod(const TGrossInt& a, const TGrossInt& b, TGrossInt& q, TGrossInt& r) {
  auto [quotient, remainder] = euclideanDivision(a.value(), b.value());
  q = TGrossInt(std::move(quotient));
  r = TGrossInt(std::move(remainder));
}

void GrossIntModByInt(const TGrossInt& a, std::uint32_t d, std::uint32_t& r) {
  r = static_cast<std::uint32_t>((a % d).value().lowLimb());
}

void GrossIntDivByIntBis(TGrossInt& a, std::uint32_t d, std::uint32_t& r) {
  if (d == 0) platform::throwDivisionByZero();
  mp_int quotient = a.value();
  r = static_cast<std::uint32_t>(quotient.divideInPlace(d));
  a = TGrossInt(std::move(quotient));
}

void GrossIntGCD(const TGrossInt& a, const TGrossInt& b, TGrossInt& g) {
  const TGrossInt divisor(gcd(a.value(), b.value()));
  if (GrossIntCompareAbs(a, divisor) == kEqualMagnitude) {
    g = a;
  } else {
    g = GrossIntCompareAbs(b, divisor) == kEqualMagnitude ? b : divisor;
  }
}

void GrossIntInverseMod(const TGrossInt& a, const TGrossInt& m, TGrossInt& r) {
  if (std::optional<mp_int> inverse = invMod(a.value(), m.value())) r = TGrossInt(*std::move(inverse));
}

void GrossIntPowerMod(const TGrossInt& a, const TGrossInt& e, const TGrossInt& m, TGrossInt& r) {
  r = a % m == 0 ? TGrossInt() : TGrossInt(powMod(a.value(), e.value(), m.value()));
}

void GrossIntRabinMiller(const TGrossInt& n, int trials, bool& ok) {
  ok = n == 2 || (n > 2 && n.value().isOdd());
  for (int trial = 0; ok && n > 3 && trial < trials; ++trial) {
    const std::uint32_t base = nextprime32(platform::randomSource().between(3, kLargestRandomStart));
    ok = n == base || mp_is_spsp(n.value(), base);  // a small prime says nothing about itself
  }
}

}  // namespace numbers
