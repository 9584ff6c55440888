#include <algorithm>
#include <utility>
#include <vector>

#include "numbers/mp/errors.h"
#include "numbers/mp/number_theory.h"
#include "numbers/word/prime_sieve.h"

namespace numbers {
namespace {

/// Multiplies many small factors so that the two sides of each product are about equally long, which is what the fast
/// multiplication methods need.
class BalancedProduct {
 public:
  void include(Limb factor) {
    if (Limb product = 0; !__builtin_mul_overflow(pending_, factor, &product)) {
      pending_ = product;
      return;
    }
    partials_.emplace_back(std::exchange(pending_, factor));
    // Like the carries of a binary counter.
    for (std::uint64_t count = ++limbCount_; count % 2 == 0; count /= 2) mergeTop();
  }

  mp_int finish() && {
    partials_.emplace_back(pending_);
    while (partials_.size() > 1) mergeTop();
    return std::move(partials_.front());
  }

 private:
  void mergeTop() {
    const mp_int top = std::move(partials_.back());
    partials_.pop_back();
    partials_.back() *= top;
  }

  Limb pending_ = 1;
  std::uint64_t limbCount_ = 0;
  std::vector<mp_int> partials_;
};

/// Legendre's formula: the exponent of a prime in n!.
std::int64_t exponentInFactorial(std::int64_t n, std::int64_t prime) {
  std::int64_t exponent = 0;
  while ((n /= prime) > 0) exponent += n;
  return exponent;
}

/// n! / (m! k!) from its prime factors.
mp_int factorialQuotient(std::int64_t n, std::int64_t m, std::int64_t k) {
  const auto exponentOf = [=](std::int64_t prime) {
    return exponentInFactorial(n, prime) - exponentInFactorial(m, prime) - exponentInFactorial(k, prime);
  };
  if (exponentOf(2) < 0) throw MPXBadArg("s_mp_gbinom: negative exponent for p=2");
  BalancedProduct product;
  for (const std::uint64_t prime : PrimeSieve(3, n)) {
    const std::int64_t exponent = exponentOf(static_cast<std::int64_t>(prime));
    if (exponent < 0) throw MPXBadArg("s_mp_gbinom: negative prime exponent");
    for (std::int64_t i = 0; i < exponent; ++i) product.include(prime);
  }
  return std::move(product).finish() << exponentOf(2);
}

/// For 0 <= k <= n.
mp_int plainBinomial(std::int64_t n, std::int64_t k) {
  // Going through all primes up to n only pays if the result has a fair share of them as factors.
  constexpr std::int64_t kSparseRatio = 32;
  k = std::min(k, n - k);
  if (k > n / kSparseRatio) return factorialQuotient(n, n - k, k);

  BalancedProduct numerator;
  for (std::int64_t factor = n - k + 1; factor <= n; ++factor) numerator.include(factor);
  return std::move(numerator).finish() / factorialQuotient(k, 0, 0);
}

}  // namespace

mp_int factorial(std::int32_t n) { return factorialQuotient(std::max(n, 0), 0, 0); }

mp_int primorial(std::int32_t n) {
  BalancedProduct product;
  for (const std::uint64_t prime : PrimeSieve(2, std::max(n, 0))) product.include(prime);
  return std::move(product).finish();
}

mp_int binomial(std::int32_t n, std::int32_t k) {
  if (n >= 0) return k < 0 || k > n ? 0 : plainBinomial(n, k);
  // C(n, k) = C(n, n - k) holds for negative n too, and C(n, j) = (-1)^j C(j - n - 1, j).
  const std::int64_t j = k >= 0 ? k : std::int64_t{n} - k;
  if (j < 0) return 0;
  return plainBinomial(j - n - 1, j) * (j % 2 == 0 ? 1 : -1);
}

void s_mp_gbinom(std::int32_t n, std::int32_t m, std::int32_t k, mp_int& a) {
  if (m < 0 || k < 0 || m > n || k > n) throw MPXBadArg("s_mp_gbinom: invalid arguments");
  a = factorialQuotient(n, m, k);
}

}  // namespace numbers
