#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "numbers/factoring/polynomials.h"
#include "numbers/factoring/sieve_parameters.h"

namespace numbers {

/// The congruence x² ≡ y² · (product of the factors) modulo kn.
struct Relation {
  mp_int x;
  mp_int y;
  /// Indices into the factor base, with repetition. The index just past the base stands for -1.
  std::vector<std::uint32_t> factors;
};

/// Collects relations by sieving one polynomial after another for values that split over the factor base. Two values
/// that leave the same large prime over also make a relation.
class RelationSieve {
 public:
  RelationSieve(const mp_int& kn, std::span<const BasePrime> base, const SieveParameters& parameters, const Poll& poll);

  void sieveNextPolynomial();
  const std::vector<Relation>& relations() const { return relations_; }

 private:
  /// Tests divisibility of a 32-bit number by one multiplication.
  struct Divisor {
    std::uint32_t prime, inverse, largestQuotient;
  };

  void chooseThreshold(const mp_int& kn);
  void sieveBlock();
  void scanBlock(std::uint32_t blockStart);
  void examine(std::uint32_t position, std::uint8_t counter);
  void divideOut(mp_int& value, std::uint32_t position, std::size_t firstIndex, std::size_t endIndex);
  void store(Relation relation, std::uint64_t largePrime);

  std::span<const BasePrime> base_;
  SieveParameters parameters_;
  const Poll& poll_;
  PolynomialSource source_;
  std::uint64_t largePrimeBound_;

  double logScale_ = 0;            ///< counter units for one unit of the natural logarithm
  std::uint8_t counterStart_ = 0;  ///< chosen so that a counter's top bit is set when it passes the threshold
  std::vector<std::uint8_t> logs_;
  std::vector<Divisor> divisors_;
  std::vector<SieveStarts> nextHits_;
  std::vector<std::uint8_t> counters_;

  std::vector<std::uint32_t> factors_;
  std::vector<Relation> relations_;
  std::unordered_map<std::uint64_t, Relation> partials_;
};

}  // namespace numbers
