#include "numbers/word/divisor_functions.h"

#include <numeric>

#include "platform/checked.h"

namespace numbers {

std::int64_t divisorCount(std::span<const PrimePower> factors) {
  std::int64_t count = 1;
  for (const PrimePower& factor : factors) count *= factor.exponent + 1;
  return count;
}

std::int64_t divisorSum(std::span<const PrimePower> factors) {
  std::int64_t sum = 1;
  for (const auto& [prime, exponent] : factors) {
    std::uint64_t series = 1;
    for (int i = 0; i < exponent; ++i) series = platform::add(platform::multiply(series, prime), 1U);
    sum = platform::multiply(sum, platform::narrow<std::int64_t>(series));
  }
  return sum;
}

std::int64_t totient(std::span<const PrimePower> factors) {
  std::int64_t count = 1;
  for (const auto& [prime, exponent] : factors) count *= valueOf({prime, exponent - 1}) * (prime - 1);
  return count;
}

std::int64_t valueOf(PrimePower power) {
  std::int64_t value = 1;
  for (int i = 0; i < power.exponent; ++i) value *= power.prime;
  return value;
}

std::int64_t carmichaelLambda(std::span<const PrimePower> factors) {
  std::int64_t lambda = 1;
  for (const PrimePower& factor : factors) {
    const bool hasPrimitiveRoot = factor.prime != 2 || factor.exponent < 3;
    lambda = std::lcm(lambda, totient(std::span(&factor, 1)) / (hasPrimitiveRoot ? 1 : 2));
  }
  return lambda;
}

}  // namespace numbers
