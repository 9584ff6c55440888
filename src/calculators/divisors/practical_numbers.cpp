#include "calculators/divisors/practical_numbers.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "numbers/word/divisor_functions.h"

namespace calculators {
namespace {

using Numbers = std::vector<std::int64_t>;

constexpr std::size_t kMostPartialSums = 200'000;

/// A sum of candidates, and the candidate that first made it reachable.
struct PartialSum {
  std::int64_t sum, lastTerm;
};
using PartialSums = std::vector<PartialSum>;

PartialSums withTerm(const PartialSums& sums, std::int64_t term, std::int64_t limit) {
  PartialSums shifted, all;
  for (const PartialSum& partial : sums) {
    if (partial.sum + term <= limit) shifted.push_back({partial.sum + term, term});
  }
  std::ranges::set_union(sums, shifted, std::back_inserter(all), {}, &PartialSum::sum, &PartialSum::sum);
  return all;
}

Numbers termsOf(const PartialSums& sums, std::int64_t sum) {
  Numbers terms;
  for (; sum > 0; sum -= terms.front()) {
    terms.insert(terms.begin(), std::ranges::lower_bound(sums, sum, {}, &PartialSum::sum)->lastTerm);
  }
  return terms;
}

Numbers greedyTerms(const Numbers& candidates, std::int64_t target) {
  Numbers terms;
  for (const std::int64_t candidate : candidates) {
    if (candidate > target) continue;
    terms.push_back(candidate);
    target -= candidate;
  }
  return target == 0 ? terms : Numbers{};
}

}  // namespace

// Stewart's criterion: no prime factor exceeds the divisor sum of the part before it by more than 1.
bool isPractical(std::int64_t n) {
  const auto factors = numbers::factorize64(n);
  for (std::size_t i = 0; i < factors.size(); ++i) {
    const auto reach = static_cast<std::uint64_t>(numbers::divisorSum(std::span(factors).first(i)));
    if (factors[i].prime > reach + 1) return false;
  }
  return true;
}

Numbers divisorsAddingUpTo(std::int64_t n, std::int64_t target) {
  const auto divisors = numbers::divisors64(n);
  const Numbers candidates(divisors.rbegin(), divisors.rend());
  PartialSums sums{{0, 0}};
  for (const std::int64_t candidate : candidates) {
    sums = withTerm(sums, candidate, target);
    if (sums.back().sum == target) return termsOf(sums, target);
    if (sums.size() > kMostPartialSums) return greedyTerms(candidates, target);
  }
  return {};
}

}  // namespace calculators
