#include "topics/simulations/landscapes/landscape_model.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace topics::simulations {
namespace {

constexpr int kHeightRange = 3000;
constexpr double kFrontAngle = -1.4959965017094254;  // radians, so that the first corner lies at the front

int triangleNumber(int v) { return (v * v + v) / 2; }

std::int16_t narrow(int value) { return static_cast<std::int16_t>(value); }

/// The displacement of a level: 3000 halved once for each level below the top, and once more.
int amplitude(int level) { return kHeightRange >> (FractalLandscape::kMaxDepth - level + 1); }

}  // namespace

MeshIndex indexmitte(MeshIndex p, MeshIndex q) { return {(p.i + q.i) / 2, (p.j + q.j) / 2, (p.k + q.k) / 2}; }

int verschiebung(platform::Random& random, int amplitude) {
  if (amplitude < 1) return 0;
  const int r1 = random.below(amplitude);
  const int r2 = random.below(amplitude);
  return r1 + r2 - amplitude;
}

int FractalLandscape::punktnummer(MeshIndex p) {
  constexpr int kEdgePoints = kMaxEdge + 1;
  return kMaxPoints - triangleNumber(kEdgePoints - p.i) + p.j;
}

void FractalLandscape::create(int seaLevel, platform::Random& random) {
  seaLevel_ = seaLevel;
  points_.fill({kUnset, kUnset, kUnset});
  const int half = kWorldSize / 2;
  std::array<WorldPoint, 3> corners;
  for (int n = 0; n < 3; ++n) {
    const double angle = kFrontAngle + n * 2 * std::numbers::pi / 3;
    corners[n] = {narrow(half + int(std::nearbyint(half * std::cos(angle)))),
                  narrow(half + int(std::nearbyint(half * std::sin(angle)))),
                  narrow(verschiebung(random, kHeightRange) + seaLevel)};
  }
  const auto below = [&](const WorldPoint& point) { return point.z < seaLevel; };
  if (below(corners[0]) && below(corners[1]) && below(corners[2])) {
    do {
      corners[1].z = narrow(verschiebung(random, kHeightRange) + seaLevel);
    } while (corners[1].z <= seaLevel);
  }
  // The front corner is the lowest, so that the landscape rises towards the back.
  if (corners[0].z > corners[1].z) std::swap(corners[0].z, corners[1].z);
  if (corners[0].z > corners[2].z) std::swap(corners[0].z, corners[2].z);
  points_[number(eckeA)] = corners[0];
  points_[number(eckeB)] = corners[1];
  points_[number(eckeC)] = corners[2];
  dreieckteilen(kMaxDepth, eckeA, eckeB, eckeC, random);
}

void FractalLandscape::kantenmitte(MeshIndex& m, int amplitude, MeshIndex p, MeshIndex q, platform::Random& random) {
  m = indexmitte(p, q);
  if (computed(m)) return;
  const WorldPoint a = point(p);
  const WorldPoint b = point(q);
  points_[number(m)] = {narrow(a.x + (b.x - a.x) / 2), narrow(a.y + (b.y - a.y) / 2),
                        narrow(a.z + (b.z - a.z) / 2 + verschiebung(random, amplitude))};
}

void FractalLandscape::dreieckteilen(int level, MeshIndex p1, MeshIndex p2, MeshIndex p3, platform::Random& random) {
  if (level <= 1) return;
  const int a = amplitude(level);
  MeshIndex ma, mb, mc;
  kantenmitte(ma, a, p1, p2, random);
  kantenmitte(mb, a, p2, p3, random);
  kantenmitte(mc, a, p3, p1, random);
  dreieckteilen(level - 1, mc, mb, p3, random);
  dreieckteilen(level - 1, ma, p2, mb, random);
  dreieckteilen(level - 1, mb, mc, ma, random);
  dreieckteilen(level - 1, p1, ma, mc, random);
}

}  // namespace topics::simulations
