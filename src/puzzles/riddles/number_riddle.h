#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace puzzles {

/// One task of a number riddle: a + b = c, or a − b = c.
struct RiddleTask {
  int a = 0;
  int b = 0;
  int c = 0;
  int sign = 0;  ///< 0 for an addition, 1 for a subtraction

  friend bool operator==(const RiddleTask&, const RiddleTask&) = default;
};

/// Ten tasks whose digits are hidden behind symbols. The operands have one or two digits.
struct RiddleSet {
  static constexpr int kTasks = 10;

  int digits1 = 1;  ///< digits of the first operand, 1 or 2
  int digits2 = 1;
  std::array<RiddleTask, kTasks> tasks{};

  /// The largest result.
  int largest() const;
  friend bool operator==(const RiddleSet&, const RiddleSet&) = default;
};

/// The digits of a number, from the highest.
std::vector<int> digitsOf(int number);
/// Whether the set is one that the generator may give: results not negative, every digit 0 to 9 somewhere, no task
/// twice, no number 0, and the operands within their digits.
bool validRiddleSet(const RiddleSet& set);
/// Draws tasks until they form a valid set.
RiddleSet generateRiddleSet(int digits1, int digits2, platform::Random& random);

/// The 42 lines of a task file: the digits of both operands as the index of their choice (0 for one, 1 for two),
/// then a, b, c and the sign of each task.
std::vector<std::string> riddleLines(const RiddleSet& set);
/// Reads those lines; a damaged file gives a German message and no set.
std::optional<RiddleSet> readRiddleLines(const std::vector<std::string>& lines, std::string& error);

}  // namespace puzzles
