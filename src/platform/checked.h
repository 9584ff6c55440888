#pragma once

// Arithmetic that throws a MathError where plain C++ would crash, wrap or yield a silent NaN.

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "platform/error.h"

using extended = long double;

namespace platform {

[[noreturn]] void throwDivisionByZero();
[[noreturn]] void throwOverflow();
[[noreturn]] void throwInvalidOperation();

/// Rounds half to even.
int roundToInt(extended value);
std::int64_t roundToInt64(extended value);
/// Cuts towards zero.
int truncToInt(extended value);
std::int64_t truncToInt64(extended value);
int floorToInt(extended value);
std::int64_t floorToInt64(extended value);
int ceilToInt(extended value);

/// Rounds half to even into `low`..`high` and never throws; NaN gives `low`. Meant for pixel coordinates.
int roundClamped(extended value, int low = -1'000'000'000, int high = 1'000'000'000);

/// The quotient, cut towards zero.
template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> divide(A dividend, B divisor) {
  using Result = std::common_type_t<A, B>;
  if (divisor == 0) throwDivisionByZero();
  if constexpr (std::is_signed_v<Result> && std::is_signed_v<B>) {
    if (divisor == -1 && Result{dividend} == std::numeric_limits<Result>::min()) throwOverflow();
  }
  return dividend / divisor;
}

/// The remainder of `divide`; it has the dividend's sign.
template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> remainder(A dividend, B divisor) {
  if (divisor == 0) throwDivisionByZero();
  if constexpr (std::is_signed_v<B>) {
    if (divisor == -1) return 0;
  }
  return dividend % divisor;
}

/// The remainder with the divisor's sign: floorMod(-1, 7) is 6.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> floorMod(A dividend, B divisor) {
  const auto rest = platform::remainder(dividend, divisor);
  return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

/// The quotient, rounded down: floorDiv(-1, 7) is -1.
template <std::signed_integral A, std::signed_integral B>
constexpr std::common_type_t<A, B> floorDiv(A dividend, B divisor) {
  const auto quotient = divide(dividend, divisor);
  return dividend % divisor != 0 && (dividend < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> add(A a, B b) {
  std::common_type_t<A, B> sum{};
  if (__builtin_add_overflow(a, b, &sum)) throwOverflow();
  return sum;
}

template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> subtract(A a, B b) {
  std::common_type_t<A, B> difference{};
  if (__builtin_sub_overflow(a, b, &difference)) throwOverflow();
  return difference;
}

template <std::integral A, std::integral B>
constexpr std::common_type_t<A, B> multiply(A a, B b) {
  std::common_type_t<A, B> product{};
  if (__builtin_mul_overflow(a, b, &product)) throwOverflow();
  return product;
}

/// `value` as another integer type, which must be able to hold it.
template <std::integral To, std::integral From>
constexpr To narrow(From value) {
  To result{};
  if (__builtin_add_overflow(value, 0, &result)) throwOverflow();
  return result;
}

/// `value` itself, unless it is infinite or NaN.
template <std::floating_point Real>
Real finite(Real value) {
  if (__builtin_isnan(value)) throwInvalidOperation();
  if (__builtin_isinf(value)) throwOverflow();
  return value;
}

}  // namespace platform
