#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace demos {

class Scene;

/// Takes over the number that the user has typed into a cell, which is within ±2000.
using CellReader = std::function<void(Scene&, double value)>;

/// What the table below the picture shows. Row 0 is the header; every paint writes the other rows anew.
class ValueTable {
 public:
  static constexpr int kColumns = 9;
  static constexpr int kLeastRows = 6;
  /// A typed cell holds a number from -kLargestInput to kLargestInput, or nothing.
  static constexpr double kLargestInput = 2000;

  struct Cell {
    std::string text;
    CellReader read;       ///< Set for the coloured cells.
    int point = -1;        ///< The point that this cell can bring into being, if any.
    bool removes = false;  ///< Whether emptying the cell removes that point.
  };

  int rows() const { return static_cast<int>(rows_.size()); }
  const Cell& at(int column, int row) const { return rows_.at(row).at(column); }
  /// Adds rows as needed.
  Cell& at(int column, int row);
  /// Whether a cell can be typed into.
  bool takesInput() const;
  /// Empties all but the header.
  void clear();
  /// A line for each row, every cell followed by a tab.
  std::string toText() const;

 private:
  std::vector<std::array<Cell, kColumns>> rows_{kLeastRows};
};

}  // namespace demos
