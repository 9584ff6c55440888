#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace topics::analysis {

/// The twelve diagrams, in the order of the page's buttons.
enum class DiagramType {
  primeGap,
  divisorCount,
  properDivisorSum,
  primesPer100,
  twinsPer500,
  goldbachSummand,
  andrica,
  totient,
  cototient,
  nthPrime,
  collatz,
  goldbachCount,
};

struct DiagramTypeInfo {
  std::string_view caption;     ///< of the button
  std::string_view startLabel;  ///< what the start value counts
  std::string_view title;       ///< written above the diagram
  std::int64_t mostStart;       ///< the largest start value
};
extern const std::array<DiagramTypeInfo, 12> kDiagramTypes;

/// One value per column, and the number that each column stands for: the prime's index, the number, the even number,
/// or the end of the block counted.
struct NumberDiagram {
  std::vector<std::int64_t> values;
  std::vector<std::int64_t> numbers;
  std::int64_t max = 1;
  std::int64_t labelEvery = 100;  ///< the numbers that the x axis names are multiples of this
  bool hundredths = false;        ///< the values are hundredths
};

/// The diagram from start value n (brought into 1 .. mostStart) over so many columns.
NumberDiagram numberDiagram(DiagramType type, std::int64_t n, int columns);

/// The steps from k to 1 by k/2 and 3k + 1; 0 for k < 2.
std::int64_t collatzLength(std::uint64_t k);
/// The decompositions of an even number into two odd primes p <= q.
std::int64_t goldbachCount(std::int64_t even);

}  // namespace topics::analysis
