#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace topics::science {

/// A Roman hand abacus: seven integer columns (ones to millions) and twelfths left over by a division.
struct RomanAbacus {
  using Register = std::array<int, 7>;  ///< digit 0 is the ones

  Register solutio{}, memoria{};
  int rest = 0;  ///< twelfths, 0 to 11

  static Register digitsOf(std::int64_t value);  ///< the lowest seven digits; negative values count as 0
  /// The lowest seven digits of |value|: the abacus holds no sign, so a typed -25 is laid as 25.
  static Register magnitudeDigitsOf(std::int64_t value);
  static std::int64_t valueOf(const Register& r);
  /// Purely additive: IIII for 4, VIIII for 9; the millions are written |x| and |D|.
  static std::string romanNumeral(const Register& r);

  /// A bead button of a column (0 = ones): one or five more, modulo 10, without carry.
  void addBead(int column, int amount);
  void add();
  void subtract();
  void multiply();  ///< exact, then the lowest seven digits
  /// Throws `platform::Error` for a memory of 0.
  void divide();
  void clear();
  void memorize();  ///< MEM
  void recall();    ///< REM
  void swap();      ///< MUTA

  int semis() const { return rest >= 6; }
  int quadrans() const { return rest % 6 >= 3; }
  int unciae() const { return rest % 6 % 3; }
};

}  // namespace topics::science
