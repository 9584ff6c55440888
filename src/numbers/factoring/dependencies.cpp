#include "numbers/factoring/dependencies.h"

#include <algorithm>
#include <bit>
#include <span>

namespace numbers {
namespace {

constexpr std::size_t kWordBits = 64;

std::uint64_t maskOf(std::size_t bit) { return std::uint64_t{1} << bit % kWordBits; }

}  // namespace

ParityMatrix::ParityMatrix(std::size_t primeCount, std::size_t relationCount)
    : relationCount_(relationCount), rows_(primeCount, Row(relationCount / kWordBits + 1)) {}

void ParityMatrix::flip(std::size_t prime, std::size_t relation) {
  rows_[prime][relation / kWordBits] ^= maskOf(relation);
}

// The largest primes come first: their rows are nearly empty, so the matrix stays sparse for most of the way.
void ParityMatrix::GaussEliminate(const std::function<void(double)>& onProgress) {
  std::vector<bool> isPivot(relationCount_);
  for (std::size_t index = rows_.size(); index-- > 0;) {
    onProgress(1 - static_cast<double>(index) / static_cast<double>(rows_.size()));
    const Row& row = rows_[index];
    const auto leading = std::ranges::find_if(row, [](std::uint64_t word) { return word != 0; });
    if (leading == row.end()) continue;

    const auto firstWord = static_cast<std::size_t>(leading - row.begin());
    const std::size_t relation = firstWord * kWordBits + std::countr_zero(*leading);
    pivots_.push_back({index, relation});
    isPivot[relation] = true;
    for (Row& other : std::span(rows_).first(index)) {
      if ((other[firstWord] & maskOf(relation)) == 0) continue;
      std::transform(leading, row.end(), &other[firstWord], &other[firstWord], std::bit_xor());
    }
  }
  for (std::size_t relation = 0; relation < relationCount_; ++relation) {
    if (!isPivot[relation]) freeRelations_.push_back(relation);
  }
}

// One free unknown is set to 1; substituting backwards, each equation then decides its pivot.
std::vector<std::size_t> ParityMatrix::ExtractDependency(std::size_t index) const {
  std::vector<std::size_t> chosen;
  Row solution(relationCount_ / kWordBits + 1);
  const auto choose = [&](std::size_t relation) {
    chosen.push_back(relation);
    solution[relation / kWordBits] |= maskOf(relation);
  };
  choose(freeRelations_[index]);
  for (auto pivot = pivots_.rbegin(); pivot != pivots_.rend(); ++pivot) {
    std::uint64_t parity = 0;
    for (std::size_t word = 0; word < solution.size(); ++word) parity ^= rows_[pivot->row][word] & solution[word];
    if (std::popcount(parity) % 2 != 0) choose(pivot->relation);
  }
  return chosen;
}

}  // namespace numbers
