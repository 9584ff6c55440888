#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/random.h"

namespace puzzles {

/// Which numbers and operators a pyramid uses.
enum class PyramidKind { NaturalSums, IntegerSums, Differences, Mixed };
/// How a cell follows from its two lower neighbours, the left one first.
enum class PyramidOperator { Plus, Minus, Times };

/// A pyramid of 21 cells in six rows, counted from 0 at the top and from the left in each row. Every cell above the
/// bottom row is its two lower neighbours under its operator; a triangle is such a cell with its two neighbours.
struct NumberPyramid {
  static constexpr int kRows = 6;
  static constexpr int kCells = 21;
  static constexpr int kUpperCells = 15;

  std::array<long long, kCells> values{};
  std::array<PyramidOperator, kUpperCells> operators{};
  std::array<bool, kCells> given{};
};

using PyramidEntries = std::array<std::optional<long long>, NumberPyramid::kCells>;

/// The row of a cell, from 0 at the top, and its place in that row.
int pyramidRow(int cell);
int pyramidColumn(int cell);
/// The left and the right lower neighbour of a cell above the bottom row.
std::pair<int, int> cellsBelow(int cell);

/// Throws platform::MathError where the result leaves the 64-bit numbers.
long long applyOperator(PyramidOperator op, long long left, long long right);
std::string operatorText(PyramidOperator op);

/// Whether the given cells fix all others when any two cells of a triangle give the third, and no triangle is given
/// whole.
bool determinesAll(const std::array<bool, NumberPyramid::kCells>& given);
/// The cells that follow from the known ones, a triangle at a time, as long as each step has one answer: a factor
/// cannot be found beside a zero, nor where the division leaves a remainder.
PyramidEntries deduce(const NumberPyramid& task, PyramidEntries known);
/// Whether the entries fill the pyramid by its rules and keep the given cells.
bool fillsByTheRules(const NumberPyramid& task, const PyramidEntries& entries);

/// A new task with one solution: just enough given cells that the others follow, and numbers by the kind.
NumberPyramid makePyramid(PyramidKind kind, platform::Random& random);

}  // namespace puzzles
