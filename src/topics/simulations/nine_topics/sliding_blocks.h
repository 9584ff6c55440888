#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/color.h"

namespace topics::simulations {

/// A sliding-block puzzle on 5 columns and 4 rows: the pieces move one cell a click, into the cells left empty.
class SlidingPuzzle {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 4;
  static constexpr int kPieces = 13;
  static constexpr unsigned char kWall = 255;

  /// A piece by its code 1 to 13: its size in cells, its colour and the label on it.
  struct Piece {
    int columns;
    int rows;
    ui::Color colour;
    std::string_view label;
  };
  static const Piece& piece(int code);

  /// The start positions: their captions, and their titles.
  static constexpr std::array<std::string_view, 4> kStarts = {"Originalspiel", "Loyds Puzzle 2", "Flemings Puzzle",
                                                              "Super Century"};
  static constexpr std::array<std::string_view, 4> kTitles = {"Loyds Puzzle", "Loyds Puzzle (Variante)",
                                                              "Flemings Puzzle", "Super Century"};

  /// A cell from (1, 1) at the top left to (5, 4).
  struct Cell {
    int column;
    int row;
    friend bool operator==(const Cell&, const Cell&) = default;
  };

  explicit SlidingPuzzle(int start = 0) { reset(start); }
  void reset(int start);
  int start() const { return start_; }

  /// The code of the piece on a cell, 0 for an empty one and kWall around the board.
  int at(int column, int row) const { return feld[column][row]; }
  /// The top left cell of a piece, or none if this start position does not use it.
  std::optional<Cell> topLeft(int code) const;

  /// A click at (x, y) in the picture of a piece, measured as if a cell had 80 pixels: moves it one cell if the rule
  /// for its shape allows. Returns whether it moved.
  bool click(int code, int x, int y);

 private:
  /// The lower right cell of a piece: the last that holds its code, by columns and then rows.
  std::optional<Cell> lowerRight(int code) const;
  bool empty(int column, int row) const { return feld[column][row] == 0; }
  bool clickSquare(Cell c);
  bool clickUpright(Cell c, int y);
  bool clickFlat(Cell c, int x);
  bool clickSingle(Cell c, int x, int y);
  /// Moves the piece on these cells by one cell.
  bool shift(int code, int dColumn, int dRow);

  std::array<std::array<unsigned char, kRows + 2>, kColumns + 2> feld{};
  int start_ = 0;
};

/// A block of a sample solution: its label, its column and row from 1, its size in cells and its colour.
struct SolutionBlock {
  char label;
  int column;
  int row;
  int columns;
  int rows;
  ui::Color colour;
};

/// A stored solution of a sliding-block puzzle: the blocks at the start and the moves, each a direction ("u" up, "d"
/// down, "l" left, "r" right) and the label of the block that moves one cell.
struct SampleSolution {
  std::string_view name;
  std::vector<SolutionBlock> blocks;
  std::string_view moves;

  int moveCount() const { return static_cast<int>(moves.size() / 2); }
  /// The block that a label names: "1" the first, "0" the tenth.
  static int blockIndex(char label) { return label == '0' ? 9 : label - '1'; }
};

/// Loyds Puzzle, Loyds Puzzle 2, Flemings Puzzle and Super Century.
const std::array<SampleSolution, 4>& sampleSolutions();

}  // namespace topics::simulations
