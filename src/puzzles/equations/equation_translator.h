#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace puzzles {

/// One token of an equation in postfix order: a variable by its index, a constant, or an operator. The operators are
/// + - * / ** and the unary minus "~", and the relations = and >.
struct TOpObj {
  enum Kind : std::uint8_t { Variable, Constant, Operator };

  Kind kind = Constant;
  std::string op;          ///< For an operator.
  std::int64_t value = 0;  ///< A variable's index, or the constant.
};

using Postfix = std::vector<TOpObj>;

/// The translated lines: the variables in the order in which they first appear, and one postfix list an equation.
struct EquationSet {
  static constexpr int kMaxEquations = 40;
  static constexpr int kMaxVariables = 40;
  static constexpr int kMaxValues = 40;
  static constexpr int kMaxDepth = 40;

  std::vector<std::string> variables;
  std::vector<Postfix> equations;
};

/// What a translation gives: the equations, and the messages of what was wrong, in German. It failed if there is a
/// message.
struct Translation {
  EquationSet set;
  std::vector<std::string> errors;

  bool ok() const { return errors.empty(); }
};

/// Rewrites a run of capitals as a decimal number of one-digit variables: ABC becomes (((A)*10+B)*10+C).
std::string lettersAsDigits(const std::string& line);

/// Translates the lines; empty ones and those that begin with ";" are skipped. With `singleLetters` every capital is
/// a digit variable. A line with wrong brackets or without exactly one relation is left out and reported.
Translation translateEquations(const std::vector<std::string>& lines, bool singleLetters);

/// The possible values, separated by commas: at most 40; a part that is no number is reported and skipped.
std::vector<std::int64_t> readValues(const std::string& text, std::vector<std::string>& errors);

/// More variables than values cannot all have values of their own, unless several variables may have one value.
std::optional<std::string> variableCountError(const EquationSet& set, std::size_t values, bool valuesMayRepeat);

/// Whether the equation holds when each variable has the value at its index. A division by zero or a negative
/// exponent makes it fail; a value beyond 64 bits throws `platform::MathError`, since it can neither confirm nor
/// refute the equation.
bool gleichungpruefen(const Postfix& equation, const std::int64_t* values);

}  // namespace puzzles
