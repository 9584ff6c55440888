#pragma once

#include <array>
#include <cstdint>

namespace puzzles {

/// Runs through all selections of R items out of the items 1 to N, one call at a time, and knows how many there are.
/// The kinds, each in its order (for N = 4, R = 2):
///
///   0  combinations, ascending                     12 13 14 23 24 34
///   1  arrangements of distinct items, ascending   12 13 14 21 23 ... 43
///   2  combinations, descending                    34 24 23 14 13 12
///   3  arrangements, descending                    43 42 41 34 ... 12
///   4  combinations by their last item, ascending  12 13 23 14 24 34
///   5  combinations by their last item, descending 34 24 14 23 13 12
///   6, 7  sequences with repetition, ascending     11 12 13 14 21 ... 44
///   8  sequences with repetition, descending       44 43 ... 11
///   9, 10  non-decreasing sequences, ascending     11 12 13 14 22 23 24 33 34 44
///   11 non-decreasing sequences, descending        44 34 33 24 ... 11
///
///   TComboSet orders;
///   orders.Init(towns, towns, 1);
///   while (orders.Next()) visit(orders.Selected);  // positions 1 to R
class TComboSet {
 public:
  static constexpr int kMaxItems = 100;

  /// Starts over. N is brought down to 100 except for the combinations (kinds 0, 2, 4, 5), and R to N for kinds 0 to
  /// 5; a kind above 11 has no selections.
  void Init(int r, int n, int kind);
  /// The next selection into `Selected`; false, with `Selected` as it was, once the last one has been produced.
  bool Next();
  /// The step of the arrangements, whatever the kind.
  bool NextPermutation();
  /// How many selections there are; the largest 64-bit number for a count that does not fit.
  std::int64_t Count() const { return count_; }
  int SelectionSize() const { return r_; }

  /// The current selection in positions 1 to R; every other position holds 0.
  std::array<int, kMaxItems + 2> Selected{};

 private:
  void first();
  bool advance(int kind);
  bool nextArrangement(bool ascending);

  int n_ = 0;
  int r_ = 0;
  int kind_ = 0;
  std::int64_t count_ = 0;
  bool started_ = false;
  bool finished_ = false;
};

/// The binomial coefficient, rounded from extended precision, and saturated where it does not fit.
std::int64_t binomialCount(int n, int k);

}  // namespace puzzles
