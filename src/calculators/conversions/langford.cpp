// Langford's pairings: 1, 1, 2, 2, …, n, n in a row, with k other numbers between the two k.

#include <algorithm>
#include <bit>

#include "calculators/frame/calculator.h"

namespace calculators {
namespace {

/// Beyond this order there are tens of millions of pairings, and only a sample is listed.
constexpr int kLargestCompleteOrder = 12;
constexpr std::size_t kSampleSize = 2000;

class LangfordSearch {
 public:
  LangfordSearch(TRechenkontext& k, int order) : k_(k), order_(order), row_(2 * order, ' ') {}

  /// In ascending order. Of a pairing and its mirror image, the one with the ones further right counts.
  std::vector<std::string> pairings() && {
    fillFirstCell((uint64_t{1} << 2 * order_) - 1, (uint64_t{2} << order_) - 2);
    std::ranges::sort(found_);
    return std::move(found_);
  }

 private:
  /// Both arguments are sets of bits. False ends the search.
  bool fillFirstCell(uint64_t freeCells, uint64_t unusedNumbers) {
    if (freeCells == 0) return record();
    if (++steps_ % 4096 == 0 && !k_.rechnungaktiv()) return false;
    const int cell = std::countr_zero(freeCells);
    uint64_t candidates = unusedNumbers & freeCells >> (cell + 1);
    if (cell < order_ - 1) candidates &= ~uint64_t{2};
    while (candidates != 0) {
      // Large numbers are the hardest to fit in later.
      const uint64_t chosen = std::bit_floor(candidates);
      const int number = std::countr_zero(chosen);
      candidates -= chosen;
      row_[cell] = row_[cell + number + 1] = "0123456789ABCDEFGHIJK"[number];
      if (!fillFirstCell(freeCells - ((2 * chosen + 1) << cell), unusedNumbers - chosen)) return false;
    }
    return true;
  }

  bool record() {
    found_.push_back(row_);
    k_.progress = std::to_string(found_.size());
    return order_ <= kLargestCompleteOrder || found_.size() < kSampleSize;
  }

  TRechenkontext& k_;
  int order_;
  std::string row_;
  std::vector<std::string> found_;
  unsigned steps_ = 0;
};

void langfordPairings(TRechenkontext& k) {
  int order = k.eingabe1begrenzt(3, 20);
  while (order % 4 == 1 || order % 4 == 2) ++order;
  k.eingabe1setzen(order);
  k.lines = LangfordSearch(k, order).pairings();
  k.ausgabeeinfuegen(0,
                     fmt::format("{} {}", order <= kLargestCompleteOrder ? "Anzahl" : "Auswahl von", k.lines.size()));
  k.checkpoint();
}

const Registration registration{{576, langfordPairings}};

}  // namespace
}  // namespace calculators
