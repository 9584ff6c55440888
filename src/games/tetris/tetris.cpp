#include "games/tetris/tetris.h"

#include <algorithm>
#include <string_view>

namespace games {
namespace {

/// The shapes: for each kind its four rotations, each as four rows of the box from the top.
using Shape = std::array<std::string_view, Tetromino::kBox>;
constexpr std::array<std::array<Shape, Tetromino::kRotations>, Tetromino::kKinds> kShapes{{
    {{{"X...", "X...", "X...", "X..."},
      {"XXXX", "....", "....", "...."},
      {"X...", "X...", "X...", "X..."},
      {"....", "XXXX", "....", "...."}}},
    {{{"X...", "X...", "XX..", "...."},
      {"..X.", "XXX.", "....", "...."},
      {"XX..", ".X..", ".X..", "...."},
      {"XXX.", "X...", "....", "...."}}},
    {{{".X..", ".X..", "XX..", "...."},
      {"XXX.", "..X.", "....", "...."},
      {"XX..", "X...", "X...", "...."},
      {"X...", "XXX.", "....", "...."}}},
    {{{"X...", "XX..", ".X..", "...."},
      {".XX.", "XX..", "....", "...."},
      {"X...", "XX..", ".X..", "...."},
      {".XX.", "XX..", "....", "...."}}},
    {{{".X..", "XX..", "X...", "...."},
      {"XX..", ".XX.", "....", "...."},
      {".X..", "XX..", "X...", "...."},
      {"XX..", ".XX.", "....", "...."}}},
    {{{".X..", "XXX.", "....", "...."},
      {".X..", "XX..", ".X..", "...."},
      {"XXX.", ".X..", "....", "...."},
      {"X...", "XX..", "X...", "...."}}},
    {{{"XX..", "XX..", "....", "...."},
      {"XX..", "XX..", "....", "...."},
      {"XX..", "XX..", "....", "...."},
      {"XX..", "XX..", "....", "...."}}},
}};

}  // namespace

Tetromino Tetromino::random(platform::Random& random) {
  const int kind = random.below(kKinds);
  const int rotation = random.below(kRotations);
  return {kind, rotation, random.between(1, kColors)};
}

bool Tetromino::filled(int row, int column) const {
  return kShapes[static_cast<std::size_t>(kind)][static_cast<std::size_t>(rotation)][static_cast<std::size_t>(row)]
                [static_cast<std::size_t>(column)] == 'X';
}

Tetris::Tetris(platform::Random& random) : falling_(Tetromino::random(random)), next_(Tetromino::random(random)) {}

Tetris::Tetris(Tetromino falling, Tetromino next) : falling_(falling), next_(next) {}

void Tetris::replaceFalling(Tetromino piece) {
  falling_ = piece;
  row_ = -kAbove;
  column_ = kStartColumn;
  landed_ = false;
}

int Tetris::settled(int row, int column) const { return well_[index(row, column)]; }

void Tetris::settle(int row, int column, int color) { well_[index(row, column)] = color; }

int Tetris::at(int row, int column) const {
  const int r = row - row_, c = column - column_;
  const bool inBox = r >= 0 && r < Tetromino::kBox && c >= 0 && c < Tetromino::kBox;
  return inBox && falling_.filled(r, c) ? falling_.color : settled(row, column);
}

bool Tetris::fits(const Tetromino& piece, int row, int column) const {
  if (row < -kAbove || column < 0) return false;
  for (int r = 0; r < Tetromino::kBox; ++r) {
    for (int c = 0; c < Tetromino::kBox; ++c) {
      if (!piece.filled(r, c)) continue;
      if (row + r >= kRows || column + c >= kColumns || settled(row + r, column + c) != 0) return false;
    }
  }
  return true;
}

bool Tetris::move(TetrisMove move) {
  if (over_ || landed_) return false;
  switch (move) {
    case TetrisMove::Left:
      if (!fits(falling_, row_, column_ - 1)) return false;
      --column_;
      return true;
    case TetrisMove::Right:
      if (!fits(falling_, row_, column_ + 1)) return false;
      ++column_;
      return true;
    case TetrisMove::Down:
      if (!fits(falling_, row_ + 1, column_)) {
        landed_ = true;
        return false;
      }
      ++row_;
      return true;
    case TetrisMove::Rotate:
      if (!fits(falling_.rotated(), row_, column_)) return false;
      falling_ = falling_.rotated();
      return true;
  }
  return false;
}

int Tetris::settleLanded(platform::Random& random) {
  if (!landed_ || over_) return 0;
  for (int r = 0; r < Tetromino::kBox; ++r) {
    for (int c = 0; c < Tetromino::kBox; ++c) {
      if (falling_.filled(r, c)) settle(row_ + r, column_ + c, falling_.color);
    }
  }
  if (row_ < 0) {
    over_ = true;
    return 0;
  }
  const int rows = removeFullRows();
  addPoints(rows);
  falling_ = next_;
  next_ = Tetromino::random(random);
  row_ = -kAbove;
  column_ = kStartColumn;
  landed_ = false;
  return rows;
}

int Tetris::removeFullRows() {
  // From the bottom up, every row that is not full is copied down to the lowest row not yet filled by the walk.
  int target = kRows - 1, removed = 0;
  for (int row = kRows - 1; row >= -kAbove; --row) {
    bool full = true;
    for (int column = 0; column < kColumns; ++column) full = full && settled(row, column) != 0;
    if (full && row >= 0) {
      ++removed;
      continue;
    }
    for (int column = 0; column < kColumns; ++column) settle(target, column, settled(row, column));
    --target;
  }
  for (; target >= -kAbove; --target) {
    for (int column = 0; column < kColumns; ++column) settle(target, column, 0);
  }
  return removed;
}

void Tetris::addPoints(int rows) {
  if (rows == 0) return;
  score_ += tetrisPoints(rows);
  lines_ += rows;
  if ((level_ + 1) * kPointsPerLevel <= score_) {
    ++level_;
    interval_ = std::max(kShortestInterval, interval_ - kIntervalStep);
  }
}

int tetrisPoints(int rows) { return rows <= 0 ? 0 : 10 * rows + 20 * (rows - 1); }

}  // namespace games
