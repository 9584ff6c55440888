#pragma once

#include <bit>
#include <cstdint>

// Number theory on machine words.

namespace numbers {

/// a * b mod m for m > 0.
inline std::uint64_t mulMod64(std::uint64_t a, std::uint64_t b, std::uint64_t m) {
  const auto product = static_cast<unsigned __int128>(a) * b;
  if (product >> 64 == 0) return static_cast<std::uint64_t>(product) % m;
  return static_cast<std::uint64_t>(product % m);
}

/// base^exponent mod m; a modulus of 0 throws `platform::Error`.
std::uint64_t powMod64(std::uint64_t base, std::uint64_t exponent, std::uint64_t m);

/// The inverse of a modulo m in [1, m), or 0 if there is none.
std::uint64_t invMod64(std::uint64_t a, std::uint64_t m);

/// The Jacobi symbol (a/n) for an odd n: -1, 0 or 1.
int jacobi64(std::uint64_t a, std::uint64_t n);

/// The square root, rounded down.
std::uint64_t isqrt64(std::uint64_t n);

/// The inverse of an odd number modulo 2^64.
constexpr std::uint64_t wordInverse(std::uint64_t odd) {
  std::uint64_t inverse = odd;  // right in 3 bits; each Newton step doubles that
  for (int step = 0; step < 5; ++step) inverse *= 2 - odd * inverse;
  return inverse;
}

/// Arithmetic modulo one odd number without division. A value x is held as x * 2^64 mod m.
class Montgomery64 {
 public:
  explicit Montgomery64(std::uint64_t modulus)
      : modulus_(modulus), inverse_(wordInverse(modulus)), one_(-modulus % modulus) {}

  std::uint64_t one() const { return one_; }
  std::uint64_t enter(std::uint64_t x) const { return mulMod64(x, one_, modulus_); }
  std::uint64_t leave(std::uint64_t x) const { return mul(x, 1); }

  std::uint64_t sub(std::uint64_t a, std::uint64_t b) const { return a - b + (a < b ? modulus_ : 0); }
  std::uint64_t mul(std::uint64_t a, std::uint64_t b) const {
    const auto product = static_cast<unsigned __int128>(a) * b;
    const auto multiple = static_cast<unsigned __int128>(static_cast<std::uint64_t>(product) * inverse_) * modulus_;
    return sub(static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(multiple >> 64));
  }
  std::uint64_t pow(std::uint64_t base, std::uint64_t exponent) const {
    std::uint64_t result = one_;
    for (; exponent != 0; exponent >>= 1, base = mul(base, base))
      result = mul(result, (exponent & 1) != 0 ? base : one_);
    return result;
  }

 private:
  std::uint64_t modulus_;
  std::uint64_t inverse_;
  std::uint64_t one_;
};

/// The greatest common divisor of |a| and |b|; gcd32(0, 0) is 0.
std::int32_t gcd32(std::int32_t a, std::int32_t b);
/// The inverse of a modulo b in [1, b), or 0 if there is none.
std::int32_t invmod32(std::int32_t a, std::int32_t b);
/// The square root of |n|, rounded down.
std::int32_t isqrt32(std::int32_t n);
/// The cube root, rounded toward zero.
std::int32_t icbrt32(std::int32_t n);
/// Whether n is a perfect square; only then `root` is written.
bool is_square32ex(std::int32_t n, std::int32_t& root);
/// The Jacobi symbol (a/b) for an odd b > 0.
int jacobi32(std::int32_t a, std::int32_t b);

inline int bitsize32(std::uint32_t x) { return static_cast<int>(std::bit_width(x)); }
inline int popcount32(std::uint32_t x) { return std::popcount(x); }

}  // namespace numbers
