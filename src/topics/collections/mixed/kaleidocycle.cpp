#include "topics/collections/mixed/kaleidocycle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace topics::collections {
namespace {

constexpr double kRingRadius = 200;

base::Vec3 tilted(const base::Vec3& p, double beta) {
  return {p.x * std::cos(beta) + p.z * std::sin(beta), p.y, -p.x * std::sin(beta) + p.z * std::cos(beta)};
}

}  // namespace

Kaleidocycle kaleidocycle(int n, double a, double alpha) {
  Kaleidocycle ring;
  ring.n = n;
  for (int i = 0; i < n; ++i) {
    const double phi = 2 * std::numbers::pi * i / n + std::numbers::pi / 32;
    const base::Vec3 r{std::cos(phi), std::sin(phi), 0};
    const bool even = i % 2 == 0;
    const double c = even ? a * std::cos(alpha) : a * std::sin(alpha);
    const double e = even ? a * std::sin(alpha) : a * std::cos(alpha);
    ring.points.push_back((kRingRadius - c) * r + base::Vec3{0, 0, even ? e : -e});
    ring.points.push_back((kRingRadius + c) * r + base::Vec3{0, 0, even ? -e : e});
  }
  for (int k = 0; k <= 8; ++k) ring.points.push_back(ring.points[k % (2 * n)]);
  for (int i = 0; i < n; ++i) {
    const int b = 2 * i;
    if (i % 2 == 0) {
      ring.faces.insert(ring.faces.end(),
                        {{b, b + 2, b + 1}, {b, b + 1, b + 3}, {b, b + 3, b + 2}, {b + 1, b + 2, b + 3}});
    } else {
      ring.faces.insert(ring.faces.end(),
                        {{b, b + 1, b + 2}, {b, b + 3, b + 1}, {b, b + 2, b + 3}, {b + 1, b + 3, b + 2}});
    }
  }
  return ring;
}

std::vector<ShadedFace> visibleFaces(const Kaleidocycle& ring, double beta, double zoom, int cx, int cy) {
  std::vector<base::Vec3> points;
  for (const base::Vec3& p : ring.points) points.push_back(tilted(p, beta));
  const auto screen = [&](const base::Vec3& p) {
    return ui::Point{static_cast<int>(std::nearbyint(p.y / zoom + cx)),
                     static_cast<int>(std::nearbyint(cy - p.z / zoom))};
  };
  // The depth of a face is the farthest of the points halfway between each corner and the middle of its other side.
  const int count = static_cast<int>(ring.faces.size());
  std::vector<std::pair<double, int>> order;
  for (int f = 0; f < count; ++f) {
    const auto& [a, b, c] = ring.faces[f];
    const base::Vec3 &A = points[a], &B = points[b], &C = points[c];
    const double depth = std::max({(2 * A.x + B.x + C.x) / 4, (A.x + 2 * B.x + C.x) / 4, (A.x + B.x + 2 * C.x) / 4});
    order.emplace_back(depth, f);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& p, const auto& q) { return p.first < q.first; });
  std::vector<ShadedFace> faces;
  for (int j = 0; j < count; ++j) {
    const auto& [a, b, c] = ring.faces[order[j].second];
    const base::Vec3 &A = points[a], &B = points[b], &C = points[c];
    if ((B.y - A.y) * (C.z - A.z) - (B.z - A.z) * (C.y - A.y) < 0) continue;
    faces.push_back({{screen(A), screen(B), screen(C)}, 255 - (count - j) * (102 / count)});
  }
  return faces;
}

}  // namespace topics::collections
