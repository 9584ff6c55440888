#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/color.h"

namespace puzzles {

/// The colour of pipe colour c (1 … 11).
ui::Color flowColour(int colour);

/// The built-in levels, one text line each: "[" and the number, the board size n, a number that is not used, then n
/// lines of n characters, line i for column i. "A" … "K" is a dot of colour 1 … 11, "1" … ";" a pipe field of colour
/// 1 … 11 in the solution. A line "[" ends the list.
std::string_view flowLevelText();
inline constexpr int kFlowLevels = 7;

/// A flow board of n × n fields, counted from 1 in both directions, column first.
class FlowBoard {
 public:
  /// Level `number` (1 … 7) as stored, with every pipe field empty.
  static FlowBoard level(int number);

  int size() const { return size_; }
  /// The colour of the dot on a field, or 0.
  int dot(int column, int row) const { return dots_[index(column, row)]; }
  int solution(int column, int row) const { return solution_[index(column, row)]; }
  int pipe(int column, int row) const { return pipes_[index(column, row)]; }
  bool contains(int column, int row) const { return column >= 1 && column <= size_ && row >= 1 && row <= size_; }

  /// The three images of which a new game applies each with even chance: x and y exchanged; the rows and the columns
  /// run the other way.
  void transpose();
  void mirrorRows();
  void mirrorColumns();

  void setPipe(int column, int row, int colour) { pipes_[index(column, row)] = colour; }
  /// Empties every field of that colour but its dots.
  void deletePipe(int colour);
  /// Every field carries the colour of the stored solution.
  bool solved() const { return pipes_ == solution_; }

 private:
  std::size_t index(int column, int row) const { return static_cast<std::size_t>((column - 1) * size_ + row - 1); }
  template <class Map>
  void remap(Map map);

  int size_ = 0;
  std::vector<int> dots_, solution_, pipes_;
};

}  // namespace puzzles
