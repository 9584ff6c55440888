#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace puzzles {

/// What an element of a shape draws: a whole block (three rhombi) or one of its faces.
enum class Faces { Block, Left, Right, Top };

/// An element's place relative to its piece: dx lattice columns to the right, dy half rows down.
struct Element {
  int dx = 0, dy = 0;
  friend bool operator==(const Element&, const Element&) = default;
  friend auto operator<=>(const Element&, const Element&) = default;
};

struct Shape {
  Faces faces = Faces::Block;
  std::vector<Element> elements;
};

/// Reads a shape text: an optional "N", "B" or "A", then groups of four characters, sign and digit of dx, sign and
/// digit of dy; "-" makes a value negative, any other sign leaves it positive, and an incomplete group is ignored.
Shape parseShape(std::string_view text);
/// The text of a shape of whole blocks; offsets must lie in −9 … 9.
std::string shapeText(const std::vector<Element>& elements);

/// A piece or a part of the figure: its anchor on the lattice and its shape text.
struct Placed {
  int column = 0, row = 0;
  std::string shape;
  friend bool operator==(const Placed&, const Placed&) = default;
};

struct EscherTask {
  std::vector<Placed> pieces, figure;
};

/// The task names: the lines before the first that begins with "[".
std::vector<std::string> escherTaskNames(const std::vector<std::string>& lines);
/// Task `index` of the list; a missing or damaged task raises platform::Error.
EscherTask readEscherTask(const std::vector<std::string>& lines, int index);

/// An anchor's height on the lattice in half rows: odd columns lie half a row lower.
inline int halfRows(int column, int row) { return 2 * row + (column % 2 != 0 ? 1 : 0); }

/// How far a piece let go after a drag of (x, y) pixels moves on a board `height` pixels high with `rows` rows:
/// whole columns, and rows so that the piece stays on the lattice when its column changes parity.
std::array<int, 2> snapMove(int x, int y, int height, int rows, int column);

/// A block of a figure in space: x to the right and back, y to the left and back, z up.
struct Cube {
  int x = 0, y = 0, z = 0;
};
/// Where the block appears, relative to the block at the origin.
inline Element elementOf(const Cube& cube) { return {cube.x - cube.y, -cube.x - cube.y - 2 * cube.z}; }
/// Blocks ordered so that drawing them in turn hides what lies behind.
std::vector<Cube> backToFront(std::vector<Cube> cubes);

/// The list "escher": figures of blocks, each cut into at most ten pieces that lie scattered on the left.
std::vector<std::string> makeEscherList();

/// Whether the pieces, moved on the lattice, cover the figure exactly, every block once.
bool piecesCoverFigure(const EscherTask& task);

}  // namespace puzzles
