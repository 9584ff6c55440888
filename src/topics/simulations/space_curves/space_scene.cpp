#include "topics/simulations/space_curves/space_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "base/number_text.h"

namespace topics::simulations {
namespace {

using base::cross;
using base::dot;
using base::norm;

constexpr double kPhi = std::numbers::phi;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

/// `count` corners on a circle of radius r at height z, the first at `start` degrees.
std::vector<Vec3> ring(int count, double r, double z, double start = 0) {
  std::vector<Vec3> corners;
  for (int k = 0; k < count; ++k) {
    const double a = radians(start + 360.0 * k / count);
    corners.push_back({r * std::cos(a), r * std::sin(a), z});
  }
  return corners;
}

std::vector<Vec3> joined(std::vector<Vec3> a, const std::vector<Vec3>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Vec3> withSigns(std::initializer_list<Vec3> bases) {
  std::vector<Vec3> corners;
  for (const Vec3& p : bases) {
    for (int s = 0; s < 8; ++s) {
      const Vec3 q{s & 1 ? -p.x : p.x, s & 2 ? -p.y : p.y, s & 4 ? -p.z : p.z};
      if (std::find(corners.begin(), corners.end(), q) == corners.end()) corners.push_back(q);
    }
  }
  return corners;
}

std::vector<Vec3> cyclic(std::initializer_list<Vec3> bases) {
  std::vector<Vec3> all;
  for (const Vec3& p : bases) {
    for (const Vec3& q : {p, Vec3{p.y, p.z, p.x}, Vec3{p.z, p.x, p.y}}) {
      for (const Vec3& r : withSigns({q}))
        if (std::find(all.begin(), all.end(), r) == all.end()) all.push_back(r);
    }
  }
  return all;
}

/// Loday's corners of the associahedron of five leaves: one for each way of bracketing them, coordinate k the product
/// of the leaves left and right of the k-th inner node; they lie in a plane of R⁴, here given three axes.
std::vector<Vec3> associahedron() {
  using Point4 = std::array<double, 4>;
  std::vector<Point4> points;
  // Every bracketing of the leaves left … right: the root splits them at k, then each side is bracketed.
  const std::function<void(int, int, Point4, const std::function<void(const Point4&)>&)> trees =
      [&](int left, int right, Point4 point, const std::function<void(const Point4&)>& done) {
        if (right - left <= 1) {
          done(point);
          return;
        }
        for (int k = left + 1; k < right; ++k) {
          Point4 next = point;
          next[k - 1] = double(k - left) * (right - k);
          trees(left, k, next, [&](const Point4& p) { trees(k, right, p, done); });
        }
      };
  trees(0, 5, {}, [&](const Point4& p) { points.push_back(p); });
  std::vector<Vec3> corners;
  for (const Point4& p : points) {
    corners.push_back({(p[0] - p[1]) / std::sqrt(2.0), (p[0] + p[1] - 2 * p[2]) / std::sqrt(6.0),
                       (p[0] + p[1] + p[2] - 3 * p[3]) / std::sqrt(12.0)});
  }
  return corners;
}

/// A rhombohedron, a cube stretched along its diagonal, with its two pointed corners cut off: six pentagons and two
/// triangles.
std::vector<Vec3> duererSolid() {
  const Vec3 axis = Vec3{1, 1, 1} / std::sqrt(3.0);
  const auto stretched = [&](const Vec3& p) { return p + 0.6 * dot(p, axis) * axis; };
  std::vector<Vec3> cube = withSigns({{1, 1, 1}});
  const double cut = 0.75 * dot(stretched({1, 1, 1}), axis);
  std::vector<Vec3> corners;
  for (std::size_t i = 0; i < cube.size(); ++i) {
    const Vec3 p = stretched(cube[i]);
    if (std::abs(dot(p, axis)) < cut) corners.push_back(p);
    for (std::size_t j = i + 1; j < cube.size(); ++j) {
      const Vec3 d = cube[j] - cube[i];
      if (std::abs(dot(d, d) - 4) > 1e-9) continue;  // only the edges
      const Vec3 q = stretched(cube[j]);
      for (double plane : {cut, -cut}) {
        const double hp = dot(p, axis) - plane, hq = dot(q, axis) - plane;
        if (hp * hq < 0) corners.push_back(p + hp / (hp - hq) * (q - p));
      }
    }
  }
  return corners;
}

/// Herschel's polyhedron of nine quadrilaterals: its corners fall into five and six that only ever neighbour each
/// other, so no round trip can visit all eleven.
std::vector<Vec3> herschelSolid() {
  std::vector<Vec3> corners = {{0, 0, 1.2}, {0, 0, -1.2}};
  for (const Vec3& p : ring(3, 1, 0)) corners.push_back(p);
  for (const Vec3& p : ring(3, 0.5, 0.9, 60)) corners.push_back(p);
  for (const Vec3& p : ring(3, 0.5, -0.9, 60)) corners.push_back(p);
  return corners;
}

std::vector<Vec3> cornersOf(int index) {
  switch (index) {
    case 0: return withSigns({{1, 1, 1}});
    case 1: return {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
    case 2: return withSigns({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    case 3: return cyclic({{0, 1, kPhi}});
    case 4: return joined(withSigns({{1, 1, 1}}), cyclic({{0, 1 / kPhi, kPhi}}));
    case 5: return joined(joined(ring(4, 1.4, -1, 45), ring(4, 1.4, 0.5, 45)), {{0, 0, 1.6}});
    case 6: return joined(ring(3, 1, -0.8), ring(3, 0.5, 0.8));
    case 7: return joined(ring(3, 1, -1), ring(3, 1, 1));
    case 8: return joined(ring(4, 1.2, -0.7, 45), {{0, 0, 1}});
    case 9: return joined(ring(4, 1.2, -0.7, 45), ring(4, 0.6, 0.7, 45));
    case 10: return joined(ring(4, 1, -0.6), ring(4, 1, 0.6, 45));
    case 11: return joined(ring(5, 1, -0.7), {{0, 0, 1}});
    case 12: return joined(ring(5, 1, -0.45), ring(5, 1, 0.45, 36));
    case 13: return joined(ring(5, 1, -0.8), ring(5, 1, 0.8));
    case 14: return joined(ring(6, 1, -0.7), {{0, 0, 1}});
    case 15: return joined(ring(6, 1, -0.8), ring(6, 1, 0.8));
    case 16: return associahedron();
    case 17: return duererSolid();
    case 18: return herschelSolid();
    default: return {};
  }
}

/// The faces of the convex hull of a few points: every plane through three corners that has all others on one side,
/// with all corners that lie in it, counter-clockwise seen from outside.
std::vector<std::vector<int>> hullFaces(const std::vector<Vec3>& corners) {
  const int n = int(corners.size());
  double size = 0;
  for (const Vec3& p : corners) size = std::max(size, norm(p));
  const double tolerance = 1e-7 * std::max(size, 1.0);
  std::vector<std::vector<int>> faces;
  std::vector<std::pair<Vec3, double>> planes;
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      for (int k = j + 1; k < n; ++k) {
        Vec3 normal = cross(corners[j] - corners[i], corners[k] - corners[i]);
        if (norm(normal) < tolerance) continue;
        normal = base::normalized(normal);
        double offset = dot(normal, corners[i]);
        int above = 0, below = 0;
        for (const Vec3& p : corners) {
          const double h = dot(normal, p) - offset;
          above += h > tolerance;
          below += h < -tolerance;
        }
        if (above > 0 && below > 0) continue;
        if (above > 0) {
          normal = -normal;
          offset = -offset;
        }
        const bool known = std::any_of(planes.begin(), planes.end(), [&](const auto& plane) {
          return norm(plane.first - normal) < 1e-6 && std::abs(plane.second - offset) < tolerance * 10;
        });
        if (known) continue;
        planes.emplace_back(normal, offset);
        std::vector<int> face;
        Vec3 centre;
        for (int m = 0; m < n; ++m) {
          if (std::abs(dot(normal, corners[m]) - offset) <= tolerance) {
            face.push_back(m);
            centre += corners[m];
          }
        }
        centre = centre / double(face.size());
        const Vec3 u = base::normalized(corners[face[0]] - centre), v = cross(normal, u);
        std::sort(face.begin(), face.end(), [&](int a, int b) {
          const Vec3 da = corners[a] - centre, db = corners[b] - centre;
          return std::atan2(dot(da, v), dot(da, u)) < std::atan2(dot(db, v), dot(db, u));
        });
        faces.push_back(face);
      }
    }
  }
  return faces;
}

}  // namespace

SpaceSolid spaceSolid(int index) {
  SpaceSolid solid{cornersOf(index), {}};
  solid.faces = hullFaces(solid.corners);
  return solid;
}

base::Matrix33 turning(double a, double b, double c) {
  const double sa = std::sin(radians(a)), ca = std::cos(radians(a));
  const double sb = std::sin(radians(b)), cb = std::cos(radians(b));
  const double sc = std::sin(radians(c)), cc = std::cos(radians(c));
  const base::Matrix33 first{{Vec3{ca, -sa, 0}, Vec3{sa, ca, 0}, Vec3{0, 0, 1}}};
  const base::Matrix33 second{{Vec3{1, 0, 0}, Vec3{0, cb, -sb}, Vec3{0, sb, cb}}};
  const base::Matrix33 third{{Vec3{cc, 0, -sc}, Vec3{0, 1, 0}, Vec3{sc, 0, cc}}};
  return third * (second * first);
}

void SpaceScene::load(int index) {
  const SpaceSolid solid = spaceSolid(index);
  if (solid.corners.empty()) return;
  faces_ = solid.faces;
  const base::Matrix33 standard = turning(0, -30, 0) * turning(-30, 0, 0);
  corners_.clear();
  double largest = 0;
  for (const Vec3& p : solid.corners) {
    corners_.push_back(standard * (scale_ * p));
    largest =
        std::max({largest, std::abs(corners_.back().x), std::abs(corners_.back().y), std::abs(corners_.back().z)});
  }
  for (Vec3& p : corners_) p = (270 / largest) * p;
  rotation_ = turning(0, 0, 0);
}

void SpaceScene::rechnen(double a, double b, double c) {
  const base::Matrix33 turn = turning(a, b, c);
  for (Vec3& p : corners_) p = turn * p;
  rotation_ = turn * rotation_;
}

void SpaceScene::zoom(double factor) {
  scale_ *= factor;
  for (Vec3& p : corners_) p = factor * p;
}

std::vector<ui::Vec2> bezierCurve(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, double ta,
                                  double tb) {
  ta = std::max(ta, -1.0);
  tb = std::min(tb, 2.0);
  const auto at = [&](double t) {
    const double s = 1 - t;
    const Vec3 b = s * s * s * p0 + 3 * t * s * s * p1 + 3 * t * t * s * p2 + t * t * t * p3;
    return ui::Vec2{std::round(b.x), std::round(b.y)};
  };
  std::vector<ui::Vec2> points{at(ta)};
  double t = ta;
  do {
    t = std::min(t, tb);
    points.push_back(at(t));
    t += 0.06;
  } while (t <= tb + 0.05);
  return points;
}

std::vector<ui::Vec2> lissajousCurve(const Lissajous& figure, const base::Matrix33& rotation, double scale) {
  std::vector<ui::Vec2> points;
  if (!(figure.step > 0)) return points;
  for (double t = 0; t <= figure.end + figure.step; t += figure.step) {
    const Vec3 p =
        rotation * Vec3{std::sin(figure.fx * t), std::sin(figure.fy * t + figure.phase), std::sin(figure.fz * t)};
    points.push_back({std::round(scale * p.x), std::round(scale * p.y)});
  }
  return points;
}

std::pair<int, int> cornerPair(std::string_view line) {
  const std::size_t semicolon = line.find(';');
  if (semicolon == std::string_view::npos || semicolon < 1) return {0, 0};
  return {base::textzuganz(line.substr(0, semicolon - 1)), base::textzuganz(line.substr(semicolon + 2, 10))};
}

}  // namespace topics::simulations
