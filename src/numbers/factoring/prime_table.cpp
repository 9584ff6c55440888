#include "numbers/factoring/prime_table.h"

#include <algorithm>

#include "numbers/word/prime_sieve.h"

namespace numbers {
namespace {

constexpr std::uint64_t kGrowthStep = 510'510;

std::vector<std::uint32_t> table{0};
std::uint64_t coveredLimit = 0;

}  // namespace

void BuildPrimeTable(std::int32_t limit) {
  const std::uint64_t wanted = (std::max(limit, 1) + kGrowthStep - 1) / kGrowthStep * kGrowthStep;
  if (wanted <= coveredLimit) return;
  for (const std::uint64_t prime : PrimeSieve(coveredLimit, wanted)) table.push_back(static_cast<std::uint32_t>(prime));
  coveredLimit = wanted;
}

const std::vector<std::uint32_t>& PrimeTable() {
  BuildPrimeTable(1);
  return table;
}

}  // namespace numbers
