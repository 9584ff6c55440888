#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace topics::simulations {

/// One task of the mental arithmetic test: "a op b" and its whole result.
struct ArithmeticTask {
  std::string text;  ///< "17 × 4"
  int result = 0;
};

/// The operations of the test, in the order of its radio group; the last draws one of the four for each task.
enum class Operation : int { kAddition, kSubtraction, kMultiplication, kDivision, kRandom };

/// A task on whole numbers from `low` to `high`: a subtraction puts the larger number first, and a division shows
/// a·b : b with b not 0, so every result is a whole number of at least 0. `below(n)` draws from 0 to n - 1.
ArithmeticTask arithmeticTask(Operation operation, int low, int high, const std::function<int(int)>& below);

/// The rule of three: the one empty cell of a proportion, or nothing unless exactly one cell is empty. Cells are
/// read row by row; an empty cell is one without a value or with 0.
/// Direct proportion, a1 : b1 = a2 : b2.
std::optional<double> directProportion(const std::array<std::optional<double>, 4>& cells);
/// Inverse proportion, a1 · b1 = a2 · b2.
std::optional<double> inverseProportion(const std::array<std::optional<double>, 4>& cells);
/// Three quantities with C proportional to A · B: a1, b1, c1 in the first row, a2, b2, c2 in the second.
std::optional<double> compoundProportion(const std::array<std::optional<double>, 6>& cells);

}  // namespace topics::simulations
