#pragma once

#include <complex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "numbers/calculators/complex_entry.h"

namespace numbers {

/// A pocket calculator for complex numbers, with precedence, brackets and one memory. A failing operation gives 0 and
/// sets `failed`.
class ComplexCalculator {
 public:
  using Complex = std::complex<extended>;
  enum class Part { kReal, kImaginary };
  enum class Operator { kAdd, kSubtract, kMultiply, kDivide };
  enum class Function { kSquare, kSquareRoot, kReciprocal, kSin, kCos, kExp, kLn };

  /// The number in the display.
  Complex value() const { return {real_.value(), imaginary_.value()}; }
  const EntryPart& entry(Part part) const { return part == Part::kReal ? real_ : imaginary_; }
  Complex memory() const { return memory_; }
  bool failed() const { return failed_; }
  /// Whether the last key has opened a bracket.
  bool bracketJustOpened() const { return bracketJustOpened_; }

  /// The part that takes the typing.
  Part selected = Part::kReal;

  void typeDigit(int digit);
  void typePoint();
  void beginExponent();
  void changeSign();
  /// Enters a complete number, as if it had been typed.
  void enter(Complex number);

  void press(Operator op);
  void apply(Function function);
  void openBracket();
  /// Without an open bracket, the same as `equals`.
  void closeBracket();
  void equals();

  void storeInMemory();
  void addToMemory();
  void exchangeWithMemory();

  /// Keeps open brackets and pending operations.
  void clearEntry();
  /// Drops open brackets and pending operations, and keeps the entry.
  void clearPending();

  /// Both parts with 15 digits and ";" between them: " 3.00000000000000E+0000;-4.00000000000000E+0000".
  std::string copyText() const;
  /// Enters "re;im" or "re" and tells whether it could; text that is neither changes nothing.
  bool paste(std::string_view text);

 private:
  /// An operator with its left operand.
  struct Pending {
    Operator op;
    Complex left;
  };

  /// What waits inside one pair of brackets.
  struct Level {
    std::optional<Pending> sum;
    std::optional<Pending> product;
  };

  EntryPart& selectedEntry() { return selected == Part::kReal ? real_ : imaginary_; }
  /// Makes a shown result the left operand of the operator just pressed, and starts a new number.
  void commit();
  /// Applies a pending operation to the entry.
  void resolve(std::optional<Pending>& pending);
  /// Shows a finished number; one that is missing or not finite is a failure.
  void show(std::optional<Complex> number);

  EntryPart real_{0};
  EntryPart imaginary_{0};
  bool fresh_ = true;  ///< the entry is a finished number, and the next digit starts a new one
  bool failed_ = false;
  bool bracketJustOpened_ = false;
  std::optional<Operator> pressed_;  ///< its left operand is still in the display, where keys may change it
  std::vector<Level> levels_{1};
  Complex memory_;
};

}  // namespace numbers
