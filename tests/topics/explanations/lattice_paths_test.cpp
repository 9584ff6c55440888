#include "topics/explanations/explanation/lattice_paths.h"

#include <gtest/gtest.h>

namespace topics::explanations {
namespace {

TEST(LatticePaths, FreeGridsGiveTheDelannoySchroederAndBinomialNumbers) {
  struct Case {
    int X, Y;
    PathKind kind;
    std::int64_t paths;
  };
  // Central Delannoy numbers, large Schröder numbers and central binomial coefficients.
  for (const Case& c :
       {Case{3, 3, PathKind::Delannoy, 63}, Case{3, 3, PathKind::Schroeder, 22}, Case{3, 3, PathKind::NoDiagonals, 20},
        Case{8, 8, PathKind::Delannoy, 265729}, Case{8, 8, PathKind::Schroeder, 41586},
        Case{8, 8, PathKind::NoDiagonals, 12870}, Case{26, 26, PathKind::Delannoy, 8970232353223635949},
        Case{2, 3, PathKind::Schroeder, 0}, Case{5, 2, PathKind::NoDiagonals, 21}}) {
    Lattice lattice;
    lattice.X = c.X;
    lattice.Y = c.Y;
    EXPECT_EQ(countLatticePaths(lattice, c.kind)[c.X][c.Y], c.paths) << c.X << "x" << c.Y;
  }
}

TEST(LatticePaths, BlockedCrossingsCutOffWhatLiesBehindThem) {
  Lattice lattice;
  lattice.X = lattice.Y = 2;
  lattice.blocked[1][0] = true;
  const PathCounts counts = countLatticePaths(lattice, PathKind::NoDiagonals);
  EXPECT_EQ(counts[2][0], 0);  // the bottom row is reached only from the left
  EXPECT_EQ(counts[2][2], 3);  // of the six paths three pass (1, 0)
  lattice.blocked[0][0] = true;
  EXPECT_EQ(countLatticePaths(lattice, PathKind::NoDiagonals)[0][0], 1);
  lattice.blocked[2][2] = true;
  EXPECT_EQ(countLatticePaths(lattice, PathKind::Delannoy)[2][2], 0);
}

}  // namespace
}  // namespace topics::explanations
