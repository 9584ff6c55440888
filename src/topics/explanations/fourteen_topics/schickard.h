#pragma once

#include <array>

namespace topics::explanations {

/// Six digit positions, units first; the seventh of the adding machine takes a carry out of the sixth.
using Digits = std::array<int, 7>;

/// The calculating machine: the factor a set into the multiplication rods, the factor b kept on its switches, the
/// adding machine and the eight sliders that uncover the rods' rows for the multipliers 2 to 9.
struct SchickardMachine {
  Digits a{};
  Digits b{};
  Digits sum{};
  std::array<bool, 10> slider{};

  /// A digit of a or b turns round without carrying.
  static void plus(Digits& digits, int i) { digits[i] = (digits[i] + 1) % 10; }
  static void minus(Digits& digits, int i) { digits[i] = (digits[i] + 9) % 10; }
  /// The adding machine carries upwards, and does not go below 0.
  void addierwerkplus(int i);
  void addierwerkminus(int i);
  /// The six shown digits of the adding machine as a number.
  int total() const;
};

/// The demonstration of a multiplication of two factors up to 999: one switch click a step, first setting a and b, then
/// for each digit of b from the units the row of its slider carried into the adding machine, units and tens of each rod
/// cell. The hand points at switch `pointer`: 1 to 3 a's digits, 4 to 6 b's, 7 to 12 the adding machine's.
class SchickardDemonstration {
 public:
  SchickardDemonstration(int factorA, int factorB);

  /// One click; false when the multiplication was already complete, and the demonstration ends.
  bool step(SchickardMachine& machine);

  int pointer() const { return pointer_; }
  int rodColumn() const { return rodColumn_; }  ///< the digit of a whose rod cell is carried
  int rodRow() const { return rodRow_; }        ///< the multiplier whose row is carried

 private:
  Digits factorA_{};
  Digits factorB_{};
  int steps_ = 0;
  int pointer_ = 0;
  int rodColumn_ = 0;
  int rodRow_ = 0;
};

}  // namespace topics::explanations
