#pragma once

#include <array>
#include <string_view>

namespace topics::simulations {

/// A square of order 4, by row from the top and column from the left.
using Square4 = std::array<std::array<int, 4>, 4>;

/// The magic square of Dürer's engraving of 1514.
inline constexpr Square4 kDuererSquare = {{{16, 3, 2, 13}, {5, 10, 11, 8}, {9, 6, 7, 12}, {4, 15, 14, 1}}};

enum class Symmetry {
  HorizontalLine,  ///< reflection at the horizontal middle line
  VerticalLine,    ///< reflection at the vertical middle line
  QuarterTurn,     ///< a quarter turn counter-clockwise
  MainDiagonal,    ///< reflection at the diagonal from top left to bottom right
  OtherDiagonal,   ///< reflection at the diagonal from top right to bottom left
};

Square4 applySymmetry(const Square4& square, Symmetry symmetry);

/// A colouring: its name and, by row from the top, the group 1 to 4 of each cell, "." for none.
struct Colouring {
  std::string_view name;
  std::array<std::string_view, 4> rows;
};

/// The colourings of the page: the first without colour, then seventeen patterns of groups of four cells.
extern const std::array<Colouring, 18> kColourings;

/// The sums of the cells of groups 1 to 4 of a colouring; 0 for a group that it lacks.
std::array<int, 4> groupSums(const Square4& square, const Colouring& colouring);

}  // namespace topics::simulations
