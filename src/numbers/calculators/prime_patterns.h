#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "numbers/mp/mp_int.h"

// The search for primes and patterns of primes from a start value of any length.

namespace numbers {

/// In the order of `primePatternCaptions`.
enum class PrimePattern {
  SemiprimeQuadruple,
  Prime,
  PrimeOneModuloFour,
  PrimeThreeModuloFour,
  Quadruplet,
  Triplet,
  Twins,
  SexyPair,
  SophieGermainFirstKind,
  SophieGermainSecondKind,
  CunninghamFirstKind,
  CunninghamSecondKind,
  LongCunninghamFirstKind,
  LongCunninghamSecondKind,
  Landau,
};

std::vector<std::string> primePatternCaptions();

struct PatternRequest {
  PrimePattern pattern = PrimePattern::Prime;
  mp_int start;  ///< the first number of a result is at least this
  int count = 1;
  /// The range of the small factor of a semiprime.
  std::uint32_t smallestFactor = 3;
  std::uint32_t largestFactor = 10'000;
};

struct PatternListener {
  /// Receives the lines of one result.
  std::function<void(const std::vector<std::string>&)> onResult;
  /// Asked many times a second with the number of candidates tested so far; false stops the search.
  std::function<bool(std::int64_t steps)> keepGoing;
};

/// Reports results in ascending order until there are as many as requested. Returns the number of candidates tested.
std::int64_t searchPrimePattern(const PatternRequest& request, const PatternListener& listener);

}  // namespace numbers
