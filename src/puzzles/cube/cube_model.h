#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/vector3.h"
#include "platform/random.h"
#include "platform/ui/color.h"

namespace puzzles {

/// The four twisting puzzles of the cube window.
enum class CubeKind { Rubik, Pocket, Master, Cylinder };

/// The axes of the turns, by the slot index that names a layer: i runs upwards (y), j to the right (x) and k away from
/// the viewer (z).
enum class CubeAxis { I = 1, J = 2, K = 3 };

/// The shape of a cubie. The cylinder's four vertical edge columns are prisms cut off by a bevel; the number is the
/// column's place at the start.
enum class CubieShape { BackLeft = 2, FrontLeft = 3, BackRight = 4, FrontRight = 5, Block = 6 };

/// One small cube: its eight corners in model units and a colour for each of its six faces. The corners are
/// offsets (0,0,0), (0,2,0), (2,2,0), (2,0,0), (0,0,2), (0,2,2), (2,2,2), (2,0,2) from its lowest corner at the start;
/// they turn with the cubie, and so do its faces.
struct Cubie {
  std::array<base::Vec3, 8> corners;
  CubieShape shape = CubieShape::Block;
  std::array<ui::Color, 6> colors;
};

/// The corners of each face, from 0, in drawing order: front (z low), top, right, back, bottom, left.
inline constexpr std::array<std::array<int, 4>, 6> kCubieFaces = {
    {{0, 1, 2, 3}, {1, 2, 6, 5}, {2, 3, 7, 6}, {4, 5, 6, 7}, {0, 3, 7, 4}, {0, 1, 5, 4}}};

/// The number of layers on each axis: 3, 2, 4 or 3.
int layersOf(CubeKind kind);

/// A puzzle as the user turns it. Its state is the geometry alone: every slot (i, j, k), from 1 to N on each axis,
/// holds the cubie that is there now, and its corners say how it is turned.
class CubePuzzle {
 public:
  /// The solved puzzle, filling −N … N on each axis around the origin.
  explicit CubePuzzle(CubeKind kind = CubeKind::Rubik);

  CubeKind kind() const { return kind_; }
  int size() const { return size_; }
  const Cubie& at(int i, int j, int k) const { return cubies_[index(i, j, k)]; }

  /// Turns the corners of layer `layer` about `axis` by `angle` radians, leaving every cubie in its slot: one frame
  /// of a turn. Positive angles turn (x, y), (y, z) and (x, z) counter-clockwise.
  void rotateLayer(CubeAxis axis, int layer, double angle);
  /// A quarter turn of one layer, exactly, with its cubies moved to their new slots. In the user's direction the
  /// front layers turn counter-clockwise as seen from the front, the tops of the j layers move to the front and the
  /// fronts of the i layers to the left.
  void turn(CubeAxis axis, int layer, bool usersDirection = true);
  /// Whether each of the six sides shows one colour, however the whole puzzle has been turned.
  bool looksSolved() const;

 private:
  std::size_t index(int i, int j, int k) const;
  Cubie& slot(int i, int j, int k) { return cubies_[index(i, j, k)]; }

  CubeKind kind_;
  int size_;
  std::vector<Cubie> cubies_;
};

/// The angle of a turn in the user's direction: +π/2 for the k layers, −π/2 for the others.
double usersAngle(CubeAxis axis);

/// A turn as the move record writes it.
struct LayerTurn {
  CubeAxis axis = CubeAxis::I;
  int layer = 1;
  friend bool operator==(const LayerTurn&, const LayerTurn&) = default;
};

/// The character of a quarter turn in the user's direction: "1" … "9" for the puzzles of two and three layers, "1" …
/// "<" (the characters after "9") for the one of four.
char moveCode(int size, LayerTurn turn);
/// The turn of a code, if the puzzle has such a layer.
bool decodeMove(int size, char code, LayerTurn& turn);
/// The codes that undo a turn in the user's direction: the same code three times.
std::string undoCodes(int size, LayerTurn turn);
/// The codes that undo a whole-puzzle turn on an axis: every layer's code three times, layer by layer.
std::string wholeTurnCodes(int size, CubeAxis axis);

/// Turns of parallel layers commute, so a phase of them keeps its effect when each code is counted modulo 4 and the
/// codes are written in order, the highest first: three "7" and one "2" become "7772".
std::string shortenPhase(std::string_view phase, int size);
/// Takes out full turns: for each code in ascending order, as long as it stands four times in a row somewhere, the
/// first such run.
std::string dropFullTurns(std::string record, int size);

/// Turns random layers of `cube` about one axis, without animation, as one phase of a scramble, and returns the
/// codes that undo them, shortened.
std::string scramblePhase(CubePuzzle& cube, CubeAxis axis, platform::Random& random);

}  // namespace puzzles
