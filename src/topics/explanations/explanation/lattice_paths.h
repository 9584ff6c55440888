#pragma once

#include <array>
#include <cstdint>

namespace topics::explanations {

/// Which steps a path from A (lower left) to Z (upper right) may take.
enum class PathKind {
  Delannoy,     ///< right, up and diagonally up to the right
  Schroeder,    ///< the same, never above the diagonal
  NoDiagonals,  ///< right and up
};

constexpr int kLatticeCrossings = 27;  ///< crossings 0 to 26 in each direction

/// A grid of X by Y cells whose crossings may be blocked; blocked crossings outside the grid stay blocked.
struct Lattice {
  int X = 8, Y = 8;
  std::array<std::array<bool, kLatticeCrossings>, kLatticeCrossings> blocked{};  ///< [i][j], i to the right

  bool free(int i, int j) const { return !blocked[i][j]; }
};

/// The number of paths from A to each crossing [i][j]; 0 for blocked ones, but A always counts 1. Even the Delannoy
/// count of 26 by 26 free cells, 8970232353223635949, stays below 2^63.
using PathCounts = std::array<std::array<std::int64_t, kLatticeCrossings>, kLatticeCrossings>;

PathCounts countLatticePaths(const Lattice& lattice, PathKind kind);

}  // namespace topics::explanations
