#pragma once

#include <array>
#include <functional>
#include <string>

namespace topics::simulations {

/// The stone game Klicks: a click removes a stone with the stones of its colour joined to it, if they are two or more;
/// the stones above fall down and empty columns close up. The board has 10 rows and 5 to 17 columns, from 1, rows
/// counted from the top.
class Klicks {
 public:
  static constexpr int kRows = 10;
  static constexpr int kMaxColumns = 21;

  /// Deals `columns` x 10 stones of `colours` colours: stone m takes the colour of a shuffled number, so each colour
  /// has about the same share. `below(n)` draws from 0 to n - 1.
  void deal(int columns, int colours, const std::function<int(int)>& below);

  int columns() const { return columns_; }
  int colours() const { return colours_; }
  /// 0 for an empty cell or one outside the board, else the colour 1 to 8.
  int at(int column, int row) const;
  void set(int column, int row, int colour) { board_[column][row] = colour; }
  void setColumns(int columns) { columns_ = columns; }
  int stonesLeft() const;

  /// The stones that a click on this stone removes; fewer than 2 means none. The group is searched from the clicked
  /// stone outwards only: left of it to the left, right of it to the right, above it upwards and below it downwards,
  /// each visited stone flagging its neighbours of the colour.
  int groupSize(int column, int row) const;
  /// Removes the group of the stone, if it has two or more stones; returns the number removed, else 0.
  int remove(int column, int row);
  /// Whether some stone has a group of two.
  bool hasMove() const;

 private:
  using Flags = std::array<std::array<bool, kRows + 2>, kMaxColumns + 1>;
  Flags group(int column, int row) const;

  std::array<std::array<int, kRows + 2>, kMaxColumns + 1> board_{};  ///< with a border of empty cells
  int columns_ = 0;
  int colours_ = 4;
};

/// The name of the high-score list: "Klicks 10", with " / 5 Farben" for other than four colours.
std::string klicksGameName(int columns, int colours);

}  // namespace topics::simulations
