#include "puzzles/cube/cube_model.h"

#include <cmath>
#include <map>
#include <numbers>

namespace puzzles {
namespace {

constexpr std::array<base::Vec3, 8> kCornerOffsets = {
    {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}, {0, 0, 2}, {0, 2, 2}, {2, 2, 2}, {2, 0, 2}}};

// The outer sides in the order of the faces: front, top, right, back, bottom, left.
constexpr std::array<ui::Color, 6> kSideColors = {ui::Color{255, 255, 0},  ui::Color{255, 0, 0},
                                                  ui::Color{0, 0, 255},    ui::Color{240, 240, 240},
                                                  ui::Color{255, 165, 18}, ui::Color{0, 128, 0}};

/// The two coordinates that a turn about `axis` changes, as members of a point.
struct Pair {
  double base::Vec3::*a;
  double base::Vec3::*b;
};

Pair pairOf(CubeAxis axis) {
  switch (axis) {
    case CubeAxis::K: return {&base::Vec3::x, &base::Vec3::y};
    case CubeAxis::J: return {&base::Vec3::y, &base::Vec3::z};
    case CubeAxis::I: break;
  }
  return {&base::Vec3::x, &base::Vec3::z};
}

void rotate(base::Vec3& point, Pair pair, double cosine, double sine) {
  const double a = point.*pair.a, b = point.*pair.b;
  point.*pair.a = a * cosine - b * sine;
  point.*pair.b = a * sine + b * cosine;
}

/// The index triple (i, j, k) as the point of the cubie's centre in units of one cubie: i is y, j is x, k is z.
struct Slot {
  int i, j, k;
};

int codeCount(int size) { return size == 4 ? 12 : 9; }
int layersPerAxis(int size) { return size == 4 ? 4 : 3; }

}  // namespace

int layersOf(CubeKind kind) {
  switch (kind) {
    case CubeKind::Pocket: return 2;
    case CubeKind::Master: return 4;
    case CubeKind::Rubik:
    case CubeKind::Cylinder: break;
  }
  return 3;
}

double usersAngle(CubeAxis axis) { return axis == CubeAxis::K ? std::numbers::pi / 2 : -std::numbers::pi / 2; }

CubePuzzle::CubePuzzle(CubeKind kind)
    : kind_(kind), size_(layersOf(kind)), cubies_(static_cast<std::size_t>(size_ * size_ * size_)) {
  const int n = size_;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      for (int k = 1; k <= n; ++k) {
        Cubie& cubie = slot(i, j, k);
        const base::Vec3 lowest{2.0 * (j - 1) - n, 2.0 * (i - 1) - n, 2.0 * (k - 1) - n};
        for (std::size_t p = 0; p < 8; ++p) cubie.corners[p] = lowest + kCornerOffsets[p];
        const std::array<bool, 6> outside = {k == 1, i == n, j == n, k == n, i == 1, j == 1};
        for (std::size_t f = 0; f < 6; ++f) cubie.colors[f] = outside[f] ? kSideColors[f] : ui::kBlack;
        if (kind == CubeKind::Cylinder && j != 2 && k != 2) {
          cubie.shape = j == 3 ? (k == 1 ? CubieShape::FrontRight : CubieShape::BackRight)
                               : (k == 1 ? CubieShape::FrontLeft : CubieShape::BackLeft);
        }
      }
    }
  }
}

std::size_t CubePuzzle::index(int i, int j, int k) const {
  return static_cast<std::size_t>(((i - 1) * size_ + (j - 1)) * size_ + (k - 1));
}

void CubePuzzle::rotateLayer(CubeAxis axis, int layer, double angle) {
  const Pair pair = pairOf(axis);
  const double cosine = std::cos(angle), sine = std::sin(angle);
  for (int u = 1; u <= size_; ++u) {
    for (int v = 1; v <= size_; ++v) {
      Cubie& cubie = axis == CubeAxis::I   ? slot(layer, u, v)
                     : axis == CubeAxis::J ? slot(u, layer, v)
                                           : slot(u, v, layer);
      for (base::Vec3& corner : cubie.corners) rotate(corner, pair, cosine, sine);
    }
  }
}

bool CubePuzzle::looksSolved() const {
  // A face is on the outside where its centre lies on a side of the puzzle, at −N or N on the axis it faces. Between
  // turns every corner is on the grid, so the comparisons are exact up to the last bit.
  std::map<std::pair<int, int>, ui::Color> sides;  // axis and sign, and the first colour seen there
  for (const Cubie& cubie : cubies_) {
    for (std::size_t f = 0; f < 6; ++f) {
      base::Vec3 centre;
      for (const int p : kCubieFaces[f]) centre = centre + 0.25 * cubie.corners[static_cast<std::size_t>(p)];
      const std::array<double, 3> coordinates = {centre.x, centre.y, centre.z};
      for (int axis = 0; axis < 3; ++axis) {
        const double c = coordinates[static_cast<std::size_t>(axis)];
        if (std::abs(std::abs(c) - size_) > 1e-6) continue;
        const auto [side, first] = sides.try_emplace({axis, c > 0 ? 1 : -1}, cubie.colors[f]);
        if (side->second != cubie.colors[f]) return false;
      }
    }
  }
  return true;
}

void CubePuzzle::turn(CubeAxis axis, int layer, bool usersDirection) {
  // A quarter turn has the cosine 0 and the sine ±1 exactly, so the corners stay on the grid.
  const double sine = (usersAngle(axis) > 0) == usersDirection ? 1 : -1;
  const Pair pair = pairOf(axis);
  const std::vector<Cubie> before = cubies_;
  const int n = size_;
  for (int u = 1; u <= n; ++u) {
    for (int v = 1; v <= n; ++v) {
      // The slot whose centre the turn carries this one's to, by the same rotation on the centres 2n − 1 − N.
      Slot from = axis == CubeAxis::I ? Slot{layer, u, v} : axis == CubeAxis::J ? Slot{u, layer, v} : Slot{u, v, layer};
      base::Vec3 centre{2.0 * from.j - 1 - n, 2.0 * from.i - 1 - n, 2.0 * from.k - 1 - n};
      rotate(centre, pair, 0, sine);
      const auto indexOf = [n](double c) { return static_cast<int>(std::lround((c + 1 + n) / 2)); };
      Cubie& target = slot(indexOf(centre.y), indexOf(centre.x), indexOf(centre.z));
      target = before[index(from.i, from.j, from.k)];
      for (base::Vec3& corner : target.corners) rotate(corner, pair, 0, sine);
    }
  }
}

char moveCode(int size, LayerTurn turn) {
  return static_cast<char>('0' + (static_cast<int>(turn.axis) - 1) * layersPerAxis(size) + turn.layer);
}

bool decodeMove(int size, char code, LayerTurn& turn) {
  const int m = code - '0';
  if (m < 1 || m > codeCount(size)) return false;
  const int per = layersPerAxis(size);
  const int layer = (m - 1) % per + 1;
  if (layer > size) return false;
  turn = {static_cast<CubeAxis>((m - 1) / per + 1), layer};
  return true;
}

std::string undoCodes(int size, LayerTurn turn) { return std::string(3, moveCode(size, turn)); }

std::string wholeTurnCodes(int size, CubeAxis axis) {
  std::string codes;
  for (int layer = 1; layer <= size; ++layer) codes += undoCodes(size, {axis, layer});
  return codes;
}

std::string shortenPhase(std::string_view phase, int size) {
  std::array<int, 13> counts{};
  for (const char code : phase) {
    const int m = code - '0';
    if (m >= 1 && m <= codeCount(size)) ++counts[static_cast<std::size_t>(m)];
  }
  std::string shortened;
  for (int m = codeCount(size); m >= 1; --m) shortened.append(static_cast<std::size_t>(counts[m] % 4), '0' + m);
  return shortened;
}

std::string dropFullTurns(std::string record, int size) {
  for (int m = 1; m <= codeCount(size); ++m) {
    const std::string run(4, static_cast<char>('0' + m));
    for (auto at = record.find(run); at != std::string::npos; at = record.find(run)) record.erase(at, 4);
  }
  return record;
}

std::string scramblePhase(CubePuzzle& cube, CubeAxis axis, platform::Random& random) {
  // The cube turns its i and j layers against the user's direction, the others turn with it; the cylinder turns its
  // horizontal layers more often, as they are what sets it apart from the cube.
  const bool againstUser = (cube.kind() == CubeKind::Rubik || cube.kind() == CubeKind::Cylinder) && axis != CubeAxis::K;
  const int picks =
      cube.kind() == CubeKind::Cylinder && axis == CubeAxis::I ? random.below(30) + 10 : random.below(20) + 5;
  std::string phase;
  for (int pick = 0; pick < picks; ++pick) {
    const LayerTurn turn{axis, random.below(cube.size()) + 1};
    phase.insert(0, againstUser ? 1 : 3, moveCode(cube.size(), turn));
    cube.turn(axis, turn.layer, !againstUser);
  }
  return shortenPhase(phase, cube.size());
}

}  // namespace puzzles
