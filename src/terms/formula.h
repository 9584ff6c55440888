#pragma once

// Term texts as values. Not for use outside this folder.

#include <string>
#include <string_view>

namespace terms {

/// A term text that knows how tightly it holds together. Its operators set the brackets that the value needs and
/// leave out summands 0 and factors 1.
class Formula {
 public:
  /// A number without sign, or a name.
  explicit Formula(std::string atom) : text_(std::move(atom)) {}

  /// A number with ten decimals (more for small ones), trailing zeros cut.
  static Formula number(double value);
  static Formula call(std::string_view function, const Formula& argument);

  /// The text as a whole term.
  std::string text() const { return negative_ ? '-' + text_ : text_; }

  bool isZero() const { return text_ == "0"; }
  bool isOne() const { return text_ == "1" && !negative_; }
  bool isQuotient() const { return level_ == Level::kQuotient; }
  bool operator==(const Formula&) const = default;

  /// In brackets, unless it is a single value.
  Formula grouped() const;
  Formula raisedTo(const Formula& exponent) const;

  friend Formula operator-(Formula a);
  friend Formula operator+(const Formula& a, const Formula& b);
  friend Formula operator-(const Formula& a, const Formula& b);
  friend Formula operator*(const Formula& a, const Formula& b);
  friend Formula operator/(const Formula& a, const Formula& b);

 private:
  /// The loosest operator outside brackets.
  enum class Level { kSum, kProduct, kQuotient, kPower, kAtom };

  Formula(std::string text, Level level, bool negative = false)
      : text_(std::move(text)), level_(level), negative_(negative) {}

  std::string bracketed() const;
  /// The text as an operand that must hold together at least at `level`.
  std::string operand(Level level) const;
  /// The same for the left operand of a product or quotient, which takes over its sign.
  std::string leadingOperand() const;

  std::string text_;
  Level level_ = Level::kAtom;
  bool negative_ = false;  ///< a minus sign in front of all of `text_`; never set for a sum
};

}  // namespace terms
