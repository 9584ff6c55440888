#include "topics/simulations/playful/duerer.h"

namespace topics::simulations {

const std::array<Colouring, 18> kColourings = {{
    {" ", {"....", "....", "....", "...."}},
    {"vier Spalten", {"1234", "1234", "1234", "1234"}},
    {"vier Reihen", {"1111", "2222", "3333", "4444"}},
    {"zwei Diagonalen", {"1..2", ".12.", ".21.", "2..1"}},
    {"zwei Quadraten", {"1..1", ".22.", ".22.", "1..1"}},
    {"zwei Rechtecken", {".22.", "1..1", "1..1", ".22."}},
    {"zwei schrägen Rechtecken", {".12.", "1..2", "2..1", ".21."}},
    {"zwei Rhomben", {"1..2", ".21.", ".12.", "2..1"}},
    {"zwei rechtsverschobene Quadrate", {".2.2", "1.1.", ".2.2", "1.1."}},
    {"zwei linksverschobene Quadrate", {"1.1.", ".2.2", "1.1.", ".2.2"}},
    {"vier Quadrate", {"1122", "1122", "4433", "4433"}},
    {"zwei Parallelogramme", {"1..2", "1..2", "2..1", "2..1"}},
    {"zwei gedrehte Parallelogramme", {"1122", "....", "....", "2211"}},
    {"zwei gedrehte Quadrate", {".21.", "1..2", "2..1", ".12."}},
    {"zwei links gedrehte Parallelogramme", {"2.21", "1...", "...1", "12.2"}},
    {"zwei rechts gedrehte Parallelogramme", {"12.2", "...1", "1...", "2.21"}},
    {"zwei verschobene Zeilen", {"....", "1122", "2211", "...."}},
    {"zwei verschobene Spalten", {".12.", ".12.", ".21.", ".21."}},
}};

Square4 applySymmetry(const Square4& square, Symmetry symmetry) {
  Square4 result{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      switch (symmetry) {
        case Symmetry::HorizontalLine: result[r][c] = square[3 - r][c]; break;
        case Symmetry::VerticalLine: result[r][c] = square[r][3 - c]; break;
        case Symmetry::QuarterTurn: result[r][c] = square[c][3 - r]; break;
        case Symmetry::MainDiagonal: result[r][c] = square[c][r]; break;
        case Symmetry::OtherDiagonal: result[r][c] = square[3 - c][3 - r]; break;
      }
    }
  }
  return result;
}

std::array<int, 4> groupSums(const Square4& square, const Colouring& colouring) {
  std::array<int, 4> sums{};
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      const char group = colouring.rows[r][c];
      if (group >= '1' && group <= '4') sums[group - '1'] += square[r][c];
    }
  }
  return sums;
}

}  // namespace topics::simulations
