#pragma once

#include <array>
#include <vector>

namespace games {

/// The signs of a logic grid: 15 by 15 cells, column x and row y from 0. Columns 0-4 are the items of group I,
/// 5-9 of group II, 10-14 of group III; rows 0-4 the subjects, 5-9 group III, 10-14 group II. Of the nine blocks
/// of 5 by 5 the six in the top left half are used.
class LogicGrid {
 public:
  enum Sign : char { Blank = 0, Plus = 1, Minus = 2 };
  static constexpr int kSize = 15;

  Sign at(int x, int y) const { return signs_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
  void set(int x, int y, Sign sign) { signs_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = sign; }
  /// Blank, then "+", then "-", then blank again.
  void cycle(int x, int y);
  void clear() { signs_ = {}; }
  static bool used(int x, int y) { return x / 5 + y / 5 <= 2; }

  /// The assistant: draws conclusions pass by pass until a pass changes nothing, and gives the number of passes,
  /// the last included.
  int conclude();

  friend bool operator==(const LogicGrid&, const LogicGrid&) = default;

 private:
  using Line = std::vector<std::pair<int, int>>;
  void pass();
  void concludeAt(int x, int y);
  void mergeLinesOf(int x, int y);
  static void merge(LogicGrid& grid, const Line& from, const Line& to);

  std::array<std::array<Sign, kSize>, kSize> signs_{};
};

}  // namespace games
