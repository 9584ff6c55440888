#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/backtracking.h"
#include "platform/text.h"
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"

namespace puzzles {

/// One of the twelve pentominoes as the window moves it: a polygon through cell corners (y pointing up) about its
/// own centre, and its place in cells (y pointing down).
struct PentominoPiece {
  std::string name;
  int tag = 0;  ///< kept with the piece in its list, nothing more
  ui::Color color;
  std::vector<ui::Point> vertices;
  double x = 0;
  double y = 0;

  /// A quarter turn clockwise about the centre.
  void turn();
  /// Mirrored at the vertical through the centre.
  void mirror();
};

/// The shape of a pentomino as five cells (column, row; rows counted downwards), with its letter and colour.
struct PentominoShape {
  char letter;
  std::vector<ui::Point> cells;
  ui::Color color;
};

/// The twelve pentominoes F, I, L, N, P, T, U, V, W, X, Y, Z, each standing upright in a box of at most 3 × 5.
const std::vector<PentominoShape>& pentominoShapes();

/// The outline of a connected set of cells without holes, counter-clockwise with y pointing up, corners only.
std::vector<ui::Point> outlineOf(const std::vector<ui::Point>& cells);

/// Moves the vertices so that the rounded mean of their coordinates is the origin; turning and mirroring act
/// about that point.
void centre(std::vector<ui::Point>& vertices);

/// The list "pento": the number of pieces, then for each its name, tag, red, green, blue, vertex count, the
/// vertices' x and y, and its start place; one number a line. Reading throws on a line that is no number, on a
/// count out of range and on a list that ends early; it centres the vertices.
platform::Lines pieceLines(const std::vector<PentominoPiece>& pieces);
std::vector<PentominoPiece> readPieces(const platform::Lines& lines);

/// The pieces at their start places, as the list "pento" holds them: upright in three rows of four, in the twelve
/// columns left of the region.
std::vector<PentominoPiece> startPieces();

/// A region to cover: rows of "#" for a square of the region and anything else for an empty place.
struct PentominoTask {
  std::string name;
  std::string picture;  ///< the solution picture, if there is one
  std::vector<std::string> rows;

  int width() const;
  int squares() const;
};

/// The list "pentx": a line for each task (name, and a tab and the solution picture's name if it has one) up to
/// the first line that begins with "[", then a section "[" + name with the rows of each region.
platform::Lines taskLines(const std::vector<PentominoTask>& tasks);
/// The tasks of that list; a task whose section is missing or empty, or a region wider or higher than 64, is
/// refused with an error.
std::vector<PentominoTask> readTasks(const platform::Lines& lines);

/// A covering of a region: for each of its squares, row by row, the index of the shape that covers it.
using PentominoTiling = std::vector<int>;

/// Counts the coverings of the region with the twelve pentominoes, each used once, and keeps the first. Coverings
/// that a turn or a reflection of the region carries into each other count once. Nothing if the region does not
/// have 60 squares.
struct PentominoCount {
  long long coverings = 0;  ///< all of them, turned and mirrored ones apart
  int symmetries = 1;       ///< how many of the eight motions of the square map the region onto itself
  long long distinct() const { return coverings / symmetries; }
  std::optional<PentominoTiling> first;
  bool stopped = false;
};
PentominoCount countCoverings(const PentominoTask& task, long long limit = -1, const base::StopCheck& stop = {});

/// The first covering found, or none.
std::optional<PentominoTiling> solveRegion(const PentominoTask& task);

}  // namespace puzzles
