#include "topics/explanations/explanation/lattice_paths.h"

namespace topics::explanations {

PathCounts countLatticePaths(const Lattice& lattice, PathKind kind) {
  PathCounts c{};
  const auto& [X, Y, blocked] = lattice;
  c[0][0] = 1;
  for (int i = 1; i <= X; ++i) c[i][0] = lattice.free(i, 0) ? c[i - 1][0] : 0;
  // A Schröder path never rises above the diagonal, so the left column beyond A is out of reach.
  for (int j = 1; j <= Y; ++j) c[0][j] = lattice.free(0, j) && kind != PathKind::Schroeder ? c[0][j - 1] : 0;
  for (int i = 1; i <= X; ++i) {
    for (int j = 1; j <= Y; ++j) {
      if (!lattice.free(i, j) || (kind == PathKind::Schroeder && i < j)) {
        c[i][j] = 0;
      } else {
        c[i][j] = c[i - 1][j] + c[i][j - 1] + (kind == PathKind::NoDiagonals ? 0 : c[i - 1][j - 1]);
      }
    }
  }
  return c;
}

}  // namespace topics::explanations
