#include "topics/recreation/recreations/divisor_diagrams.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "base/arithmetic.h"
#include "base/number_text.h"

namespace topics::recreation {
namespace {

constexpr int kLargest = 1'000'000;

}  // namespace

int diagramNumber(std::int64_t typed) { return static_cast<int>(std::clamp<std::int64_t>(typed, 2, kLargest)); }

std::vector<int> primeFactors(int n) {
  std::vector<int> factors;
  int m = n;
  while (m > 1 && m % 2 == 0) {
    factors.push_back(2);
    m /= 2;
  }
  const int limit = static_cast<int>(std::nearbyint(std::sqrt(m) + 1));
  for (int p = 3; m > 1 && p < limit; p += 2) {
    if (!base::istprim(static_cast<std::uint32_t>(p))) continue;
    while (m % p == 0) {
      factors.push_back(p);
      m /= p;
    }
  }
  if (m > 1) factors.push_back(m);
  return factors;
}

std::vector<int> divisorsOf(int n) {
  std::set<int> divisors{1};
  for (const int p : primeFactors(n)) {
    std::set<int> multiples;
    for (const int d : divisors) multiples.insert(d * p);
    divisors.insert(multiples.begin(), multiples.end());
  }
  return {divisors.begin(), divisors.end()};
}

std::vector<std::vector<int>> factorTreeRows(int n) {
  const std::vector<int> factors = primeFactors(n);
  std::vector<std::vector<int>> rows{{n}};
  const int splits = std::max<int>(1, static_cast<int>(factors.size()) - 1);
  int cofactor = n;
  for (int j = 1; j <= splits; ++j) {
    cofactor /= factors[j - 1];
    std::vector<int> row(factors.begin(), factors.begin() + j);
    row.push_back(cofactor);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::vector<HasseNode>> hasseLevels(int n) {
  std::vector<int> primes = primeFactors(n);
  primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
  std::vector<std::vector<HasseNode>> levels{{{n, {}}}};
  while (levels.back().front().value > 1) {
    std::vector<HasseNode> next;
    const std::vector<HasseNode>& current = levels.back();
    for (int i = 0; i < std::ssize(current); ++i) {
      for (const int p : primes) {
        if (current[i].value % p != 0) continue;
        const int q = current[i].value / p;
        const auto found = std::ranges::find(next, q, &HasseNode::value);
        if (found != next.end()) {
          found->parents.push_back(i);
        } else {
          next.push_back({q, {i}});
        }
      }
    }
    levels.push_back(std::move(next));
  }
  return levels;
}

}  // namespace topics::recreation
