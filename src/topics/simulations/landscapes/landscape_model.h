#pragma once

#include <array>
#include <cstdint>

#include "platform/random.h"

/// A fractal landscape made by random midpoint displacement on a triangle: the triangle is divided again and again
/// into four, and each new edge midpoint gets the mean height of its edge plus a displacement that halves with each
/// level. Coordinates are 16-bit integers in a world of 5000 units.
namespace topics::simulations {

/// x to the right, y into the depth, z the height.
struct WorldPoint {
  std::int16_t x = 0, y = 0, z = 0;

  friend bool operator==(WorldPoint, WorldPoint) = default;
};

/// A place in the mesh, i + j + k = the number of segments on an edge.
struct MeshIndex {
  int i = 0, j = 0, k = 0;
};

MeshIndex indexmitte(MeshIndex p, MeshIndex q);
/// r1 + r2 - a with r1 and r2 drawn from 0 to a - 1: from -a to a - 2, most often near 0.
int verschiebung(platform::Random& random, int amplitude);

class FractalLandscape {
 public:
  static constexpr int kMaxDepth = 8;
  static constexpr int kWorldSize = 5000;
  static constexpr int kMaxEdge = 1 << (kMaxDepth - 1);
  static constexpr int kMaxPoints = (kMaxEdge + 1) * (kMaxEdge + 2) / 2;  // 8385

  /// A new landscape of the full depth with `seaLevel` as its sea level.
  void create(int seaLevel, platform::Random& random);

  int seaLevel() const { return seaLevel_; }
  bool computed(MeshIndex p) const { return points_[number(p)].x != kUnset; }
  WorldPoint point(MeshIndex p) const { return points_[number(p)]; }

  /// The corners at the front, at the back left and at the back right. A coarser mesh has the same corners and
  /// leaves points out.
  static constexpr MeshIndex eckeA{0, kMaxEdge, 0};
  static constexpr MeshIndex eckeB{0, 0, kMaxEdge};
  static constexpr MeshIndex eckeC{kMaxEdge, 0, 0};
  /// The place of a point in the table, row i = 0 first.
  static int punktnummer(MeshIndex p);

 private:
  static constexpr std::int16_t kUnset = -30000;

  void kantenmitte(MeshIndex& m, int amplitude, MeshIndex p, MeshIndex q, platform::Random& random);
  void dreieckteilen(int level, MeshIndex p1, MeshIndex p2, MeshIndex p3, platform::Random& random);
  static int number(MeshIndex p) { return punktnummer(p); }

  std::array<WorldPoint, kMaxPoints> points_{};
  int seaLevel_ = 100;
};

}  // namespace topics::simulations
