#include "puzzles/figures/figure_game.h"

namespace puzzles {

Figure Figure::fromRows(const std::array<const char*, 3>& rows) {
  Figure figure;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) figure.cells_[column][row] = rows[row][column] == 'X';
  }
  return figure;
}

Figure Figure::random(platform::Random& random) {
  Figure figure;
  do {
    for (auto& column : figure.cells_) {
      for (bool& cell : column) cell = random.below(2) == 1;
    }
  } while (figure.count() < 2 || figure.count() > 8);
  return figure;
}

int Figure::count() const {
  int n = 0;
  for (const auto& column : cells_) {
    for (const bool cell : column) n += cell ? 1 : 0;
  }
  return n;
}

std::array<int, 2> Figure::anchor() const {
  for (int a = 1; a <= 3; ++a) {
    for (int b = 1; b <= 3; ++b) {
      if (at(a, b)) return {a, b};
    }
  }
  return {1, 1};
}

Figure Figure::turned() const {
  Figure result;
  for (int a = 1; a <= 3; ++a) {
    for (int b = 1; b <= 3; ++b) result.cells_[a - 1][b - 1] = at(4 - b, a);
  }
  return result;
}

void FigureBoard::newGame() {
  for (auto& column : squares_) column.fill(Square::Free);
  level_ = 1;
  score_ = 0;
}

bool FigureBoard::fits(const Figure& figure, int column, int row) const {
  const auto [anchorColumn, anchorRow] = figure.anchor();
  for (int a = 1; a <= 3; ++a) {
    for (int b = 1; b <= 3; ++b) {
      if (!figure.at(a, b)) continue;
      const int c = column + a - anchorColumn, r = row + b - anchorRow;
      if (c < 1 || c > kSize || r < 1 || r > kSize || at(c, r) != Square::Free) return false;
    }
  }
  return true;
}

bool FigureBoard::place(const Figure& figure, int column, int row) {
  if (!fits(figure, column, row)) return false;
  const auto [anchorColumn, anchorRow] = figure.anchor();
  score_ += 5;
  int k = 0;
  for (int a = 1; a <= 3; ++a) {
    for (int b = 1; b <= 3; ++b) {
      if (!figure.at(a, b)) continue;
      set(column + a - anchorColumn, row + b - anchorRow, Square::Filled);
      score_ += level_ * ++k;
    }
  }
  return true;
}

int FigureBoard::placements(const Figure& figure) const {
  int count = 0;
  Figure turn = figure;
  for (int k = 0; k < 4; ++k, turn = turn.turned()) {
    for (int column = 1; column <= kSize; ++column) {
      for (int row = 1; row <= kSize; ++row) count += fits(turn, column, row) ? 1 : 0;
    }
  }
  return count;
}

void FigureBoard::nextLevel() {
  ++level_;
  for (auto& column : squares_) {
    for (Square& square : column) {
      if (square == Square::Free) {
        square = Square::Blocked;
      } else if (square == Square::Filled) {
        square = Square::Free;
      }
    }
  }
}

}  // namespace puzzles
