#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/backtracking.h"
#include "platform/random.h"

namespace puzzles {

/// A cross-number cryptogram: nine numbers in three rows and three columns, each row and column an equation
/// "first op second = third". In the numbers the letters A to J stand for digits, one digit a letter.
struct Cryptogram {
  static constexpr int kMaxLength = 8;

  std::array<std::string, 9> numbers;  ///< Row by row.
  std::array<char, 3> rowOperators{};  ///< '+', '-', '*' or ':'.
  std::array<char, 3> columnOperators{};

  friend bool operator==(const Cryptogram&, const Cryptogram&) = default;
};

/// The digit of each letter A to J; none for a letter without one.
using LetterDigits = std::array<std::optional<int>, 10>;

/// A German message for numbers that are empty, too long or hold other characters, and for unknown operators.
std::optional<std::string> cryptogramError(const Cryptogram& task);
/// The letters that occur in the numbers, as a mask with bit 0 for A.
int lettersUsed(const Cryptogram& task);
/// Every letter that occurs has a digit of its own and no other letter has one, and all six equations hold; a
/// quotient holds only when it is exact.
bool solves(const Cryptogram& task, const LetterDigits& digits);

/// The fifteen lines of a task file, the grid read row by row: first number, operator, second number, third number,
/// the three column operators, and so on.
std::vector<std::string> cryptogramLines(const Cryptogram& task);
/// Throws a platform::Error that says what is wrong with the lines; blanks around an entry are ignored.
Cryptogram cryptogramFromLines(const std::vector<std::string>& lines);

/// Every assignment that solves the task until `visit` returns false.
base::Solutions<struct CryptogramSearch> solveCryptogram(const Cryptogram& task,
                                                         const std::function<bool(const LetterDigits&)>& visit,
                                                         const base::StopCheck& stop = {});

/// A new task with its solution: an addition grid or a product grid, turned and mirrored at random, the digits
/// lettered in the order in which they first appear.
std::pair<Cryptogram, LetterDigits> makeCryptogram(platform::Random& random);

/// The examples are generated tasks, numbered from 1, the same on every run.
inline constexpr int kCryptogramExamples = 18;
std::pair<Cryptogram, LetterDigits> cryptogramExample(int number);

/// The search behind `solveCryptogram`: letters get digits one after the other, and an equation is checked as soon
/// as its numbers are known.
struct CryptogramSearch {
  struct Step {
    int letter;
    int digit;
  };

  bool complete() const;
  std::vector<Step> nextSteps() const;
  void apply(const Step& step) { digits[step.letter] = step.digit; }
  void undo(const Step& step) { digits[step.letter].reset(); }

  const Cryptogram* task = nullptr;
  std::vector<int> letters;  ///< The letters that occur, in order.
  LetterDigits digits;
};

}  // namespace puzzles
