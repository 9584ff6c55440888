#include "topics/simulations/nine_topics/sliding_blocks.h"

#include <stdexcept>

namespace topics::simulations {

namespace {

constexpr ui::Color kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 128, 0}, kLime{0, 255, 0}, kMaroon{128, 0, 0},
    kOrange{255, 128, 64}, kNavy{0, 0, 128}, kMagenta{255, 0, 255}, kTeal{0, 128, 128}, kSilver{192, 192, 192};

const std::array<SlidingPuzzle::Piece, SlidingPuzzle::kPieces> kPieceTable = {{
    {2, 2, kRed, "1"},
    {1, 2, kBlue, "2"},
    {1, 2, kGreen, "3"},
    {1, 1, kLime, "4"},
    {1, 1, kMaroon, "5"},
    {1, 2, kOrange, "6"},
    {1, 2, kNavy, "7"},
    {2, 1, kMagenta, "8"},
    {2, 1, kTeal, "9"},
    {1, 1, kNavy, "7"},
    {1, 1, kSilver, "0"},
    {2, 1, kBlue, "2"},
    {2, 1, kGreen, "3"},
}};

using Layout = std::array<std::array<unsigned char, SlidingPuzzle::kColumns>, SlidingPuzzle::kRows>;

// The start positions by rows, from the top; 0 is an empty cell.
const std::array<Layout, 4> kLayouts = {{
    {{{2, 3, 4, 6, 7}, {2, 3, 5, 6, 7}, {1, 1, 0, 8, 8}, {1, 1, 0, 9, 9}}},
    {{{2, 3, 4, 6, 10}, {2, 3, 5, 6, 11}, {1, 1, 0, 8, 8}, {1, 1, 0, 9, 9}}},
    {{{12, 12, 8, 8, 10}, {1, 1, 6, 4, 0}, {1, 1, 6, 5, 0}, {13, 13, 9, 9, 11}}},
    {{{10, 1, 1, 5, 2}, {11, 1, 1, 6, 2}, {4, 8, 8, 6, 0}, {13, 13, 9, 9, 0}}},
}};

}  // namespace

const SlidingPuzzle::Piece& SlidingPuzzle::piece(int code) {
  if (code < 1 || code > kPieces) throw std::out_of_range("kein Spielstein");
  return kPieceTable[code - 1];
}

void SlidingPuzzle::reset(int start) {
  start_ = start >= 0 && start < static_cast<int>(kLayouts.size()) ? start : 0;
  for (auto& column : feld) column.fill(kWall);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) feld[column][row] = kLayouts[start_][row - 1][column - 1];
  }
}

std::optional<SlidingPuzzle::Cell> SlidingPuzzle::lowerRight(int code) const {
  std::optional<Cell> last;
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      if (feld[column][row] == code) last = Cell{column, row};
    }
  }
  return last;
}

std::optional<SlidingPuzzle::Cell> SlidingPuzzle::topLeft(int code) const {
  const std::optional<Cell> corner = lowerRight(code);
  if (!corner || code < 1 || code > kPieces) return {};
  return Cell{corner->column - piece(code).columns + 1, corner->row - piece(code).rows + 1};
}

bool SlidingPuzzle::shift(int code, int dColumn, int dRow) {
  std::vector<Cell> cells;
  for (int column = 1; column <= kColumns; ++column) {
    for (int row = 1; row <= kRows; ++row) {
      if (feld[column][row] == code) {
        cells.push_back({column, row});
        feld[column][row] = 0;
      }
    }
  }
  for (const Cell cell : cells) feld[cell.column + dColumn][cell.row + dRow] = static_cast<unsigned char>(code);
  return true;
}

bool SlidingPuzzle::click(int code, int x, int y) {
  const std::optional<Cell> corner = lowerRight(code);
  if (!corner) return false;
  const Piece& shape = piece(code);
  if (shape.columns == 2 && shape.rows == 2) return clickSquare(*corner);
  if (shape.rows == 2) return clickUpright(*corner, y);
  if (shape.columns == 2) return clickFlat(*corner, x);
  return clickSingle(*corner, x, y);
}

bool SlidingPuzzle::clickSquare(Cell c) {
  const int code = feld[c.column][c.row];
  if (empty(c.column + 1, c.row) && empty(c.column + 1, c.row - 1)) return shift(code, 1, 0);
  if (empty(c.column - 2, c.row) && empty(c.column - 2, c.row - 1)) return shift(code, -1, 0);
  if (empty(c.column, c.row - 2) && empty(c.column - 1, c.row - 2)) return shift(code, 0, -1);
  if (empty(c.column, c.row + 1) && empty(c.column - 1, c.row + 1)) return shift(code, 0, 1);
  return false;
}

// The lowest quarter moves down, the highest up; anywhere, the piece moves sideways into two empty cells.
bool SlidingPuzzle::clickUpright(Cell c, int y) {
  const int code = feld[c.column][c.row];
  bool moved = false;
  if (y >= 121 && empty(c.column, c.row + 1)) moved = shift(code, 0, 1);
  if (y < 40 && empty(c.column, c.row - 2)) moved = shift(code, 0, -1);
  if (empty(c.column + 1, c.row) && empty(c.column + 1, c.row - 1)) return shift(code, 1, 0);
  if (empty(c.column - 1, c.row) && empty(c.column - 1, c.row - 1)) return shift(code, -1, 0);
  return moved;
}

bool SlidingPuzzle::clickFlat(Cell c, int x) {
  const int code = feld[c.column][c.row];
  bool moved = false;
  if (x >= 121 && empty(c.column + 1, c.row)) moved = shift(code, 1, 0);
  if (x < 40 && empty(c.column - 2, c.row)) moved = shift(code, -1, 0);
  if (empty(c.column, c.row + 1) && empty(c.column - 1, c.row + 1)) return shift(code, 0, 1);
  if (empty(c.column, c.row - 1) && empty(c.column - 1, c.row - 1)) return shift(code, 0, -1);
  return moved;
}

// The edges of a single cell point where it goes; its middle does nothing.
bool SlidingPuzzle::clickSingle(Cell c, int x, int y) {
  const int code = feld[c.column][c.row];
  if (x < 20) return empty(c.column - 1, c.row) && shift(code, -1, 0);
  if (x >= 61) return empty(c.column + 1, c.row) && shift(code, 1, 0);
  if (y < 20) return empty(c.column, c.row - 1) && shift(code, 0, -1);
  if (y >= 61) return empty(c.column, c.row + 1) && shift(code, 0, 1);
  return false;
}

const std::array<SampleSolution, 4>& sampleSolutions() {
  static const std::array<SampleSolution, 4> solutions = {{
      {"Loyds Puzzle",
       {{'1', 1, 3, 2, 2, kRed},
        {'2', 1, 1, 1, 2, kBlue},
        {'3', 2, 1, 1, 2, kGreen},
        {'4', 3, 1, 1, 1, kLime},
        {'5', 3, 2, 1, 1, kMaroon},
        {'6', 4, 1, 1, 2, kOrange},
        {'7', 5, 1, 1, 2, kNavy},
        {'8', 4, 3, 2, 1, kMagenta},
        {'9', 4, 4, 2, 1, kTeal}},
       "r1d2d2l3l5u5u1l9l9d8d6r4d7r4r5r5u1u9l8l8d6d5l4u7r6d5d5d4d4r1r3u2l8l5d4r9u2u8l5l4l5l4d9r8r8d3u5l4d3r2u5u4u5u4l3"
       "d2r5u4u3l9l9d8d1r5r5r4r4u2u3u9l8l8d1d5l5l7u6u6r1"},
      {"Loyds Puzzle 2",
       {{'1', 1, 3, 2, 2, kRed},
        {'2', 1, 1, 1, 2, kBlue},
        {'3', 2, 1, 1, 2, kGreen},
        {'4', 3, 1, 1, 1, kLime},
        {'5', 3, 2, 1, 1, kMaroon},
        {'6', 4, 1, 1, 2, kOrange},
        {'7', 5, 1, 1, 1, kNavy},
        {'8', 4, 3, 2, 1, kMagenta},
        {'9', 4, 4, 2, 1, kTeal},
        {'0', 5, 2, 1, 1, kSilver}},
       "d5d5d4d4l6l0u0u8u9r5r5d4r4d6d6l0d0l7l7u8u9u5r4r6r1d2d2l3l7l8d7l8u9u5u4l5u4r6r1d7d7l0d0l5l5l4l4d9r8u5l4l9u6u6r"
       "1"},
      {"Flemings Puzzle",
       {{'1', 1, 2, 2, 2, kRed},
        {'2', 1, 1, 2, 1, kBlue},
        {'3', 1, 4, 2, 1, kGreen},
        {'4', 4, 2, 1, 1, kLime},
        {'5', 4, 3, 1, 1, kMaroon},
        {'6', 3, 2, 1, 2, kOrange},
        {'7', 5, 1, 1, 1, kNavy},
        {'8', 3, 1, 2, 1, kMagenta},
        {'9', 3, 4, 2, 1, kTeal},
        {'0', 5, 4, 1, 1, kSilver}},
       "d7r8r5u6u9l0d5r9d6d6l4l7u4l7u9u0r0r6d7d7d4d4l9l8u0u5u0u5r6r7d4d9l5d0l5l0u6u6r9u4l7d9r4r4d0d5d8r2r2u1l5u7l5l7"
       "l0l4l9d6d6r8r2r1u5l7u5l0u7l0d1l2l2u8u6r9r3d0d7d5l2l8u6r4r1r7d5d2l8l8u1r7r5u0l3l9d4r7r7d1r8r8u2u5u0u3l9l9d1r5"
       "r5r0r0d2l8u5l8l5l6u7u4u7u4r1d0d0d5d5l6l7u4u1"},
      {"Super Century",
       {{'1', 2, 1, 2, 2, kRed},
        {'2', 1, 1, 1, 1, kBlue},
        {'3', 1, 2, 1, 1, kGreen},
        {'4', 1, 3, 1, 1, kLime},
        {'5', 1, 4, 2, 1, kMaroon},
        {'6', 3, 4, 2, 1, kOrange},
        {'7', 2, 3, 2, 1, kNavy},
        {'8', 4, 1, 1, 1, kMagenta},
        {'9', 4, 2, 1, 2, kTeal},
        {'0', 5, 1, 1, 2, kSilver}},
       "r6d0r5r8d4u9d3r7d2r3d2l1l9l8u0r7r3r2u4l5d3l7d0r8r9r1u4l2u4u2l7l7u3r3r7d2r5d2d4d4l1l9l8u0r3d8d8r9r1u4u2u4u2l7"
       "l8l3l5l6d0d0r9u3r8u3u8r7r7d2r2d4d4l1l8u8u7u6r5d4l2l6l0d9d9r3d3r8r8u7l3l3u0u9r5r5d6r2r2d1l7u0r2d3l7l0l8u9u2u5"
       "r6r6d3d0l3d0l2d8r7r7u1u3l3l0l5d9l6d9r8r7r2r1u3u4u3u4l0l5d2l8u9r6d5d1r3u4l7u0u9l5r2l6d2d8r8r1d3r4u0u5l6l6d1r3"
       "d4l7l9u8u2u8u2r1d3d3r5d0l7l9l2u2u1"},
  }};
  return solutions;
}

}  // namespace topics::simulations
