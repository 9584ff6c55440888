#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "numbers/factoring/factor_base.h"
#include "numbers/mp/poll.h"

namespace numbers {

/// The polynomial q(x) = a x² + 2b x + c with a = d² and b² - ac = kn. So (a x + b)² ≡ d² q(x) modulo kn.
struct SievePolynomial {
  mp_int d, a, b, c;

  mp_int valueAt(std::int64_t x) const { return (a * x + b + b) * x + c; }
  mp_int rootAt(std::int64_t x) const { return a * x + b; }
};

/// Where a prime divides q: the two first positions, counted from the left end of the sieve interval.
struct SieveStarts {
  std::uint32_t first, second;
};

/// Yields polynomials without end, whose values on [-halfWidth, halfWidth) are as small as they can be.
class PolynomialSource {
 public:
  PolynomialSource(mp_int kn, std::span<const BasePrime> base, std::int64_t halfWidth, const Poll& poll);

  /// Moves on to the next polynomial; this has to be called before the first one is used.
  void NextPolynomial();
  const SievePolynomial& polynomial() const { return batch_[current_]; }
  /// One entry for each prime of the base; that of 2 means nothing.
  std::span<const SieveStarts> starts() const {
    return std::span(starts_).subspan(current_ * base_.size(), base_.size());
  }

 private:
  /// Polynomials are prepared in batches, because then one inversion for each prime serves them all.
  static constexpr std::size_t kBatchSize = 16;

  void NextSievePrime();
  void prepareStarts(std::size_t primeIndex);

  mp_int kn_;
  std::span<const BasePrime> base_;
  std::int64_t halfWidth_;
  const Poll& poll_;
  mp_int d_;
  std::vector<SievePolynomial> batch_;
  std::vector<SieveStarts> starts_;
  std::size_t current_ = kBatchSize - 1;
};

}  // namespace numbers
