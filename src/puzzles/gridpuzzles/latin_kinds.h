#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "puzzles/gridpuzzles/cages.h"
#include "puzzles/gridpuzzles/grid_kind.h"

namespace puzzles {

/// Kendoku: a Latin square of order n in cages whose label gives the result of an operation on its cells.
struct KendokuGame {
  int n = 0;
  Grid solution;
  Walls walls;
  std::vector<Cage> cages;
};

/// A game on a layout of the list: a shuffled Latin square and random operations, drawn again until the cages
/// leave one solution.
KendokuGame makeKendoku(int n, const TaskList& tasks, platform::Random& random);
/// One draw of the square and the operations on the game's cages; true if they leave one solution.
bool drawKendoku(KendokuGame& game, platform::Random& random);
LatinPuzzle kendokuPuzzle(const KendokuGame& game);

/// Kikagaku: a 6 by 6 Latin square whose six 3 by 2 regions also hold 1..6, in cages with sums and no repeated value.
struct KikagakuGame {
  Grid solution;
  Walls walls;
  std::vector<Cage> cages;
};
inline constexpr int kKikagakuSize = 6;

KikagakuGame readKikagaku(const std::vector<std::string>& lines);
std::vector<std::string> kikagakuLines(const KikagakuGame& game);
/// Exchanges rows and columns within and between the regions' bands, at random; the cages stay.
Grid permuteKikagaku(const Grid& solution, platform::Random& random);
/// A task of the list with its solution permuted until no cage repeats a value and the sums leave one solution.
KikagakuGame makeKikagaku(const TaskList& tasks, int number, platform::Random& random);
Grid kikagakuRegions();
LatinPuzzle kikagakuPuzzle(const KikagakuGame& game);
bool cagesRepeat(const std::vector<Cage>& cages, const Grid& values);

/// Mathrax: a Latin square with circles on inner grid points; a circle's number and operator hold for both
/// diagonal pairs of its four cells, "e" and "o" ask for four even or four odd values.
struct MathraxGame {
  int n = 0;
  Grid givens;
  Grid solution;
  std::map<std::pair<int, int>, std::string> circles;  ///< By grid-line row and column from 0.
};

MathraxGame readMathrax(const std::vector<std::string>& lines, int n);
std::vector<std::string> mathraxLines(const MathraxGame& game);
LatinPuzzle mathraxPuzzle(const MathraxGame& game);
/// The rules of a circle's label at a grid point; nothing for a label it cannot read.
std::vector<CellRule> circleRules(int row, int column, const std::string& label);

std::unique_ptr<GridKind> makeKendokuKind();
std::unique_ptr<GridKind> makeKikagakuKind();
std::unique_ptr<GridKind> makeMathraxKind();

}  // namespace puzzles
