#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace topics::recreation {

/// The number of the factor tree and the Hasse diagram from the whole number typed into its field: 2 for anything
/// below 2, and at most one million.
int diagramNumber(std::int64_t typed);

/// The prime factors in ascending order, each as often as it divides n.
std::vector<int> primeFactors(int n);

/// All divisors of n in ascending order.
std::vector<int> divisorsOf(int n);

/// The rows of the factor tree: n, then row by row the prime factors split off so far and the cofactor left. A prime
/// gives [n] and [n, 1].
std::vector<std::vector<int>> factorTreeRows(int n);

/// A divisor in the Hasse diagram, with the 0-based indices of the nodes of the level above that it hangs from.
struct HasseNode {
  int value = 0;
  std::vector<int> parents;

  friend bool operator==(const HasseNode&, const HasseNode&) = default;
};

/// The levels of the Hasse diagram of the divisors of n: n, then the divisors with one prime factor less, down to 1;
/// each divisor in the order in which a division by a prime first reaches it.
std::vector<std::vector<HasseNode>> hasseLevels(int n);

}  // namespace topics::recreation
