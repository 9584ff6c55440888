#include "topics/constructions/polyhedra/solid_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <set>

namespace topics::constructions {

using base::Vec3;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPhi = std::numbers::phi;

double largestDistance(const std::vector<Vec3>& points) {
  double size = 0;
  for (const Vec3& p : points) size = std::max(size, norm(p - points.front()));
  return size;
}

/// The points with duplicates removed.
std::vector<Vec3> distinct(const std::vector<Vec3>& points) {
  std::vector<Vec3> result;
  for (const Vec3& p : points) {
    if (std::none_of(result.begin(), result.end(), [&](const Vec3& q) { return norm(p - q) < 1e-9; })) {
      result.push_back(p);
    }
  }
  return result;
}

/// Every choice of signs for the non-zero components.
std::vector<Vec3> allSigns(const Vec3& v) {
  std::vector<Vec3> result;
  for (int mask = 0; mask < 8; ++mask) {
    result.push_back({mask & 1 ? -v.x : v.x, mask & 2 ? -v.y : v.y, mask & 4 ? -v.z : v.z});
  }
  return distinct(result);
}

std::vector<Vec3> evenPermutations(const Vec3& v) { return {{v.x, v.y, v.z}, {v.y, v.z, v.x}, {v.z, v.x, v.y}}; }
std::vector<Vec3> oddPermutations(const Vec3& v) { return {{v.x, v.z, v.y}, {v.z, v.y, v.x}, {v.y, v.x, v.z}}; }

/// Even permutations, or all of them, of every sign choice of each of the vectors.
std::vector<Vec3> signedPermutations(std::initializer_list<Vec3> vectors, bool all) {
  std::vector<Vec3> points;
  for (const Vec3& v : vectors) {
    for (const Vec3& s : allSigns(v)) {
      for (const Vec3& p : evenPermutations(s)) points.push_back(p);
      if (all) {
        for (const Vec3& p : oddPermutations(s)) points.push_back(p);
      }
    }
  }
  return distinct(points);
}

int plusSigns(const Vec3& v) { return (v.x > 0) + (v.y > 0) + (v.z > 0); }

Solid hullWithUnitEdges(const std::vector<Vec3>& points) { return withUnitEdges(convexHull(distinct(points))); }

// The caps and bands of the Johnson solids stand on the z axis. A regular n-gon of edge 1 at height z has its
// vertices at the angles phase + 2πk/n.

double circumradius(int n) { return 1 / (2 * std::sin(kPi / n)); }

std::vector<Vec3> ring(int n, double z, double phase) {
  std::vector<Vec3> points;
  const double r = circumradius(n);
  for (int k = 0; k < n; ++k) {
    const double angle = phase + 2 * kPi * k / n;
    points.push_back({r * std::cos(angle), r * std::sin(angle), z});
  }
  return points;
}

double pyramidHeight(int n) { return std::sqrt(1 - circumradius(n) * circumradius(n)); }

double antiprismHeight(int n) {
  const double r = circumradius(n);
  return std::sqrt(1 - 2 * r * r * (1 - std::cos(kPi / n)));
}

double cupolaHeight(int n) {
  const double r = circumradius(n), s = circumradius(2 * n);
  return std::sqrt(1 - (r * r + s * s - 2 * r * s * std::cos(kPi / (2 * n))));
}

Vec3 turnedAboutZ(const Vec3& p, double angle) {
  return {p.x * std::cos(angle) - p.y * std::sin(angle), p.x * std::sin(angle) + p.y * std::cos(angle), p.z};
}

/// A cap above the base ring at z = 0: the top of a pyramid (n = 3 to 5), of a cupola on a 2n-gon (n = 3 to 5) or of
/// the pentagonal rotunda on a decagon. A cupola's base ring has the phase π/(2n), its triangles face the angles
/// 2πk/n; the rotunda is turned so that it matches.
enum class Cap { Pyramid, Cupola, Rotunda };

std::vector<Vec3> rotundaTop();

std::vector<Vec3> capPoints(Cap cap, int n) {
  switch (cap) {
    case Cap::Pyramid: return {{0, 0, pyramidHeight(n)}};
    case Cap::Cupola: return ring(n, cupolaHeight(n), 0);
    case Cap::Rotunda: return rotundaTop();
  }
  return {};
}

int baseSize(Cap cap, int n) { return cap == Cap::Pyramid ? n : cap == Cap::Cupola ? 2 * n : 10; }
double basePhase(Cap cap, int n) { return cap == Cap::Pyramid ? 0 : kPi / baseSize(cap, n); }

/// The cap placed on a base at height z, upwards or mirrored downwards, turned by `turn`.
std::vector<Vec3> placedCap(Cap cap, int n, double z, bool up, double turn) {
  std::vector<Vec3> points = ring(baseSize(cap, n), 0, basePhase(cap, n));
  for (const Vec3& p : capPoints(cap, n)) points.push_back(p);
  for (Vec3& p : points) {
    p = turnedAboutZ(p, turn);
    p.z = z + (up ? p.z : -p.z);
  }
  return points;
}

Solid icosidodecahedronAtUnitEdge();

std::vector<Vec3> rotundaTop() {
  static const std::vector<Vec3> top = [] {
    // Half the icosidodecahedron, cut at a decagon: turn a pentagon's axis onto z.
    const Solid icosidodecahedron = icosidodecahedronAtUnitEdge();
    Vec3 axis;
    for (const auto& face : icosidodecahedron.faces) {
      if (face.size() != 5) continue;
      for (int k : face) axis = axis + icosidodecahedron.vertices[static_cast<std::size_t>(k)];
      break;
    }
    axis = normalized(axis);
    const Vec3 helper = std::abs(axis.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    const Vec3 u = normalized(cross(helper, axis)), v = cross(axis, u);
    std::vector<Vec3> seen;
    for (const Vec3& p : icosidodecahedron.vertices) seen.push_back({dot(p, u), dot(p, v), dot(p, axis)});
    // Turn a triangle next to the decagon to the angle 0, as the cupola's are.
    const Solid hull = convexHull(seen);
    double angle = 0;
    for (const auto& face : hull.faces) {
      if (face.size() != 3) continue;
      Vec3 centre;
      int onBase = 0;
      for (int k : face) {
        centre = centre + seen[static_cast<std::size_t>(k)];
        onBase += std::abs(seen[static_cast<std::size_t>(k)].z) < 1e-9;
      }
      if (onBase == 2) {
        angle = std::atan2(centre.y, centre.x);
        break;
      }
    }
    std::vector<Vec3> result;
    for (const Vec3& p : seen) {
      if (p.z > 1e-9) result.push_back(turnedAboutZ(p, -angle));
    }
    return result;
  }();
  return top;
}

Solid icosidodecahedronAtUnitEdge() {
  return hullWithUnitEdges(signedPermutations({{0, 0, kPhi}, {0.5, kPhi / 2, kPhi * kPhi / 2}}, false));
}

/// A solid of caps and rings along the z axis.
class Stack {
 public:
  Stack& add(std::vector<Vec3> points) {
    points_.insert(points_.end(), points.begin(), points.end());
    return *this;
  }
  Stack& cap(Cap cap, int n, double z, bool up, double turn = 0) { return add(placedCap(cap, n, z, up, turn)); }
  Solid solid() const { return hullWithUnitEdges(points_); }

 private:
  std::vector<Vec3> points_;
};

Vec3 faceCentre(const Solid& solid, const std::vector<int>& face) {
  Vec3 centre;
  for (int k : face) centre = centre + solid.vertices[static_cast<std::size_t>(k)];
  return centre / static_cast<double>(face.size());
}

Vec3 faceNormal(const Solid& solid, const std::vector<int>& face) {
  Vec3 n;
  for (std::size_t k = 0; k < face.size(); ++k) {
    n = n + cross(solid.vertices[static_cast<std::size_t>(face[k])],
                  solid.vertices[static_cast<std::size_t>(face[(k + 1) % face.size()])]);
  }
  return normalized(n);
}

/// The faces of so many sides, chosen one after the other: each must fit `fits` with every face chosen before.
std::vector<std::size_t> chooseFaces(const Solid& solid, std::size_t sides, int count,
                                     const std::function<bool(std::size_t, std::size_t)>& fits) {
  std::vector<std::size_t> chosen;
  std::function<bool(std::size_t)> search = [&](std::size_t from) {
    if (static_cast<int>(chosen.size()) == count) return true;
    for (std::size_t f = from; f < solid.faces.size(); ++f) {
      if (solid.faces[f].size() != sides) continue;
      if (!std::all_of(chosen.begin(), chosen.end(), [&](std::size_t g) { return fits(g, f); })) continue;
      chosen.push_back(f);
      if (search(f + 1)) return true;
      chosen.pop_back();
    }
    return false;
  };
  search(0);
  return chosen;
}

double normalCosine(const Solid& solid, std::size_t f, std::size_t g) {
  return dot(faceNormal(solid, solid.faces[f]), faceNormal(solid, solid.faces[g]));
}

bool shareVertex(const Solid& solid, std::size_t f, std::size_t g) {
  for (int a : solid.faces[f]) {
    if (std::find(solid.faces[g].begin(), solid.faces[g].end(), a) != solid.faces[g].end()) return true;
  }
  return false;
}

auto any() {
  return [](std::size_t, std::size_t) { return true; };
}
auto opposite(const Solid& solid) {
  return [&solid](std::size_t f, std::size_t g) { return normalCosine(solid, f, g) < -0.999; };
}
/// Neither touching nor opposite.
auto apart(const Solid& solid) {
  return [&solid](std::size_t f, std::size_t g) {
    return !shareVertex(solid, f, g) && normalCosine(solid, f, g) > -0.999;
  };
}

/// A pyramid on each chosen face of 3 to 5 sides, or a cupola on each of 6, 8 or 10: the cupola turned the way that
/// keeps most faces, so that none of its squares lies in one plane with a face beside it.
Solid augmented(const Solid& solid, const std::vector<std::size_t>& faces) {
  std::vector<Vec3> points = solid.vertices;
  for (std::size_t f : faces) {
    const auto& face = solid.faces[f];
    const Vec3 centre = faceCentre(solid, face), normal = faceNormal(solid, face);
    const int n = static_cast<int>(face.size());
    if (n <= 5) {
      points.push_back(centre + pyramidHeight(n) * normal);
      continue;
    }
    const int top = n / 2;
    const Vec3 u = normalized(solid.vertices[static_cast<std::size_t>(face[0])] - centre), v = cross(normal, u);
    // The base vertex 0 lies at the angle π/n of the cupola's own ring.
    std::vector<Vec3> best;
    std::size_t bestFaces = 0;
    for (const double turn : {0.0, kPi / top}) {
      std::vector<Vec3> candidate = points;
      for (const Vec3& p : ring(top, cupolaHeight(top), turn - kPi / n)) {
        candidate.push_back(centre + p.x * u + p.y * v + p.z * normal);
      }
      const std::size_t count = convexHull(candidate).faces.size();
      if (count > bestFaces) {
        bestFaces = count;
        best = candidate;
      }
    }
    points = best;
  }
  return withUnitEdges(convexHull(points));
}

/// The vertices of the chosen pentagons left out, or turned by 36° about their axes.
Solid reshaped(const Solid& solid, const std::vector<std::size_t>& removed, const std::vector<std::size_t>& turned) {
  std::vector<Vec3> points = solid.vertices;
  std::set<int> gone;
  for (std::size_t f : removed) gone.insert(solid.faces[f].begin(), solid.faces[f].end());
  for (std::size_t f : turned) {
    const Vec3 centre = faceCentre(solid, solid.faces[f]), axis = faceNormal(solid, solid.faces[f]);
    for (int k : solid.faces[f]) {
      const Vec3 r = points[static_cast<std::size_t>(k)] - centre;
      const double angle = kPi / 5;
      points[static_cast<std::size_t>(k)] =
          centre + std::cos(angle) * r + std::sin(angle) * cross(axis, r) + (1 - std::cos(angle)) * dot(axis, r) * axis;
    }
  }
  std::vector<Vec3> kept;
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (!gone.contains(static_cast<int>(k))) kept.push_back(points[k]);
  }
  return withUnitEdges(convexHull(kept));
}

/// The icosahedron without the chosen vertices.
Solid diminishedIcosahedron(int count) {
  const Solid ico = icosahedron();
  std::vector<std::size_t> gone;
  for (std::size_t k = 0; k < ico.vertices.size() && static_cast<int>(gone.size()) < count; ++k) {
    const bool fits = std::all_of(gone.begin(), gone.end(), [&](std::size_t g) {
      const double d = norm(ico.vertices[k] - ico.vertices[g]);
      return d > 1.1 && d < 1.8;  // neither neighbours nor opposite
    });
    if (fits) gone.push_back(k);
  }
  std::vector<Vec3> kept;
  for (std::size_t k = 0; k < ico.vertices.size(); ++k) {
    if (std::find(gone.begin(), gone.end(), k) == gone.end()) kept.push_back(ico.vertices[k]);
  }
  return withUnitEdges(convexHull(kept));
}

Solid truncatedSolid(int which);

}  // namespace

Solid convexHull(const std::vector<Vec3>& points) {
  Solid solid{points, {}};
  const std::size_t n = points.size();
  if (n < 4) return solid;
  const double size = largestDistance(points);
  const double eps = 1e-7 * size;
  struct Plane {
    Vec3 normal;
    double offset;
  };
  std::vector<Plane> planes;
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      for (std::size_t k = j + 1; k < n; ++k) {
        Vec3 normal = cross(points[j] - points[i], points[k] - points[i]);
        if (norm(normal) < 1e-9 * size * size) continue;
        normal = normalized(normal);
        double offset = dot(normal, points[i]);
        bool above = false, below = false;
        for (std::size_t m = 0; m < n && !(above && below); ++m) {
          const double side = dot(normal, points[m]) - offset;
          above = above || side > eps;
          below = below || side < -eps;
        }
        if (above && below) continue;
        if (above) {
          normal = -normal;
          offset = -offset;
        }
        const bool known = std::any_of(planes.begin(), planes.end(), [&](const Plane& p) {
          return norm(p.normal - normal) < 1e-6 && std::abs(p.offset - offset) < eps;
        });
        if (!known) planes.push_back({normal, offset});
      }
    }
  }
  for (const Plane& plane : planes) {
    std::vector<int> face;
    Vec3 centre;
    for (std::size_t m = 0; m < n; ++m) {
      if (std::abs(dot(plane.normal, points[m]) - plane.offset) <= eps) {
        face.push_back(static_cast<int>(m));
        centre = centre + points[m];
      }
    }
    centre = centre / static_cast<double>(face.size());
    const Vec3 u = normalized(points[static_cast<std::size_t>(face[0])] - centre), v = cross(plane.normal, u);
    const auto angle = [&](int m) {
      const Vec3 r = points[static_cast<std::size_t>(m)] - centre;
      return std::atan2(dot(r, v), dot(r, u));
    };
    std::sort(face.begin(), face.end(), [&](int a, int b) { return angle(a) < angle(b); });
    // Points on an edge between two corners are no corners.
    std::vector<int> corners;
    for (std::size_t m = 0; m < face.size(); ++m) {
      const Vec3& prev = points[static_cast<std::size_t>(face[(m + face.size() - 1) % face.size()])];
      const Vec3& here = points[static_cast<std::size_t>(face[m])];
      const Vec3& next = points[static_cast<std::size_t>(face[(m + 1) % face.size()])];
      if (norm(cross(here - prev, next - here)) > 1e-9 * size * size) corners.push_back(face[m]);
    }
    solid.faces.push_back(corners);
  }
  // Keep only the corners, in the order of the given points, so that a solid built from its vertices keeps their
  // numbers.
  std::vector<int> number(n, -1);
  for (const auto& face : solid.faces) {
    for (int k : face) number[static_cast<std::size_t>(k)] = 0;
  }
  solid.vertices.clear();
  for (std::size_t m = 0; m < n; ++m) {
    if (number[m] < 0) continue;
    number[m] = static_cast<int>(solid.vertices.size());
    solid.vertices.push_back(points[m]);
  }
  for (auto& face : solid.faces) {
    for (int& k : face) k = number[static_cast<std::size_t>(k)];
  }
  return solid;
}

int edgeCount(const Solid& solid) {
  std::set<std::pair<int, int>> edges;
  for (const auto& face : solid.faces) {
    for (std::size_t k = 0; k < face.size(); ++k) {
      const int a = face[k], b = face[(k + 1) % face.size()];
      edges.insert({std::min(a, b), std::max(a, b)});
    }
  }
  return static_cast<int>(edges.size());
}

int eulerCharacteristic(const Solid& solid) {
  std::set<int> used;
  for (const auto& face : solid.faces) used.insert(face.begin(), face.end());
  return static_cast<int>(used.size()) - edgeCount(solid) + static_cast<int>(solid.faces.size());
}

std::pair<double, double> edgeRange(const Solid& solid) {
  double shortest = 1e300, longest = 0;
  for (const auto& face : solid.faces) {
    for (std::size_t k = 0; k < face.size(); ++k) {
      const double d = norm(solid.vertices[static_cast<std::size_t>(face[k])] -
                            solid.vertices[static_cast<std::size_t>(face[(k + 1) % face.size()])]);
      shortest = std::min(shortest, d);
      longest = std::max(longest, d);
    }
  }
  return {shortest, longest};
}

double volume(const Solid& solid) {
  double sum = 0;
  for (const auto& face : solid.faces) {
    const Vec3& p0 = solid.vertices[static_cast<std::size_t>(face[0])];
    for (std::size_t k = 1; k + 1 < face.size(); ++k) {
      sum += dot(p0, cross(solid.vertices[static_cast<std::size_t>(face[k])],
                           solid.vertices[static_cast<std::size_t>(face[k + 1])]));
    }
  }
  return sum / 6;
}

double surfaceArea(const Solid& solid) {
  double sum = 0;
  for (const auto& face : solid.faces) {
    Vec3 n;
    for (std::size_t k = 0; k < face.size(); ++k) {
      n = n + cross(solid.vertices[static_cast<std::size_t>(face[k])],
                    solid.vertices[static_cast<std::size_t>(face[(k + 1) % face.size()])]);
    }
    sum += norm(n) / 2;
  }
  return sum;
}

Solid withUnitEdges(Solid solid) {
  const double shortest = edgeRange(solid).first;
  Vec3 centre;
  for (const Vec3& p : solid.vertices) centre = centre + p;
  centre = centre / static_cast<double>(std::max<std::size_t>(1, solid.vertices.size()));
  for (Vec3& p : solid.vertices) p = (p - centre) / shortest;
  return solid;
}

Solid tetrahedron() { return hullWithUnitEdges({{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}}); }
Solid cube() { return hullWithUnitEdges(allSigns({1, 1, 1})); }
Solid octahedron() { return hullWithUnitEdges(signedPermutations({{1, 0, 0}}, false)); }
Solid icosahedron() { return hullWithUnitEdges(signedPermutations({{0, 1, kPhi}}, false)); }
Solid dodecahedron() { return hullWithUnitEdges(signedPermutations({{1, 1, 1}, {0, 1 / kPhi, kPhi}}, false)); }

Solid prism(int n) {
  std::vector<Vec3> points = ring(n, -0.5, 0);
  for (const Vec3& p : ring(n, 0.5, 0)) points.push_back(p);
  return hullWithUnitEdges(points);
}

Solid antiprism(int n) {
  std::vector<Vec3> points = ring(n, 0, 0);
  for (const Vec3& p : ring(n, antiprismHeight(n), kPi / n)) points.push_back(p);
  return hullWithUnitEdges(points);
}

namespace {

Vec3 turned(const Vec3& p, const Vec3& axis, double angle) {
  return std::cos(angle) * p + std::sin(angle) * cross(axis, p) + (1 - std::cos(angle)) * dot(axis, p) * axis;
}

/// The 60 turns that map the icosahedron onto itself: each takes the first edge to one of the 60 directed edges.
std::vector<std::array<Vec3, 3>> icosahedralFrames(const Solid& ico, std::array<Vec3, 3>& first) {
  const auto frame = [](const Vec3& v, const Vec3& w) {
    const Vec3 e1 = normalized(v), e2 = normalized(w - dot(w, e1) * e1);
    return std::array<Vec3, 3>{e1, e2, cross(e1, e2)};
  };
  std::vector<std::array<Vec3, 3>> frames;
  for (std::size_t i = 0; i < ico.vertices.size(); ++i) {
    for (std::size_t j = 0; j < ico.vertices.size(); ++j) {
      if (std::abs(norm(ico.vertices[i] - ico.vertices[j]) - 1) < 1e-9) {
        frames.push_back(frame(ico.vertices[i], ico.vertices[j]));
      }
    }
  }
  first = frame(ico.vertices[0], ico.vertices[1]);
  return frames;
}

/// The snub dodecahedron as the orbit of one point under the turns of the icosahedron: the point lies in the
/// triangle of a fivefold, a threefold and a twofold axis where its three kinds of edges are equally long.
Solid snubDodecahedron() {
  const Solid ico = icosahedron();
  std::array<Vec3, 3> first{};
  const auto frames = icosahedralFrames(ico, first);
  const Vec3 v0 = ico.vertices[0], v1 = ico.vertices[1];
  Vec3 v2;
  for (const Vec3& v : ico.vertices) {
    if (std::abs(norm(v - v0) - 1) < 1e-9 && std::abs(norm(v - v1) - 1) < 1e-9) v2 = v;
  }
  const Vec3 a5 = normalized(v0), a3 = normalized(v0 + v1 + v2), a2 = normalized(v0 + v1);
  const auto point = [&](double s, double t) { return normalized(a5 + s * (a3 - a5) + t * (a2 - a5)); };
  const auto mismatch = [&](double s, double t) {
    const Vec3 p = point(s, t);
    const double d5 = norm(p - turned(p, a5, 2 * kPi / 5)), d3 = norm(p - turned(p, a3, 2 * kPi / 3)),
                 d2 = norm(p - turned(p, a2, kPi));
    return std::array<double, 2>{d5 - d3, d5 - d2};
  };
  double s = 0.3, t = 0.3;
  for (int step = 0; step < 50; ++step) {
    const auto f = mismatch(s, t);
    const double h = 1e-7;
    const auto fs = mismatch(s + h, t), ft = mismatch(s, t + h);
    const double j11 = (fs[0] - f[0]) / h, j12 = (ft[0] - f[0]) / h, j21 = (fs[1] - f[1]) / h, j22 = (ft[1] - f[1]) / h;
    const double det = j11 * j22 - j12 * j21;
    if (det == 0) break;
    s -= (f[0] * j22 - f[1] * j12) / det;
    t -= (j11 * f[1] - j21 * f[0]) / det;
  }
  // The point in the frame of the first edge, then in every other frame.
  const Vec3 p = point(s, t);
  const Vec3 local{dot(p, first[0]), dot(p, first[1]), dot(p, first[2])};
  std::vector<Vec3> points;
  for (const auto& f : frames) points.push_back(local.x * f[0] + local.y * f[1] + local.z * f[2]);
  return hullWithUnitEdges(points);
}

}  // namespace

std::vector<std::pair<std::string, Solid>> archimedeanSolids() {
  const double r2 = std::sqrt(2.0);
  // The tribonacci constant, for the snub cube.
  const double t = (1 + std::cbrt(19 + 3 * std::sqrt(33.0)) + std::cbrt(19 - 3 * std::sqrt(33.0))) / 3;
  std::vector<Vec3> snubCube;
  for (const Vec3& s : allSigns({1, 1 / t, t})) {
    const bool even = plusSigns(s) % 2 == 0;
    for (const Vec3& p : even ? evenPermutations(s) : oddPermutations(s)) snubCube.push_back(p);
  }
  std::vector<Vec3> truncatedTetrahedron;
  for (const Vec3& s : allSigns({3, 1, 1})) {
    if ((3 - plusSigns(s)) % 2 == 0) {
      for (const Vec3& p : evenPermutations(s)) truncatedTetrahedron.push_back(p);
      for (const Vec3& p : oddPermutations(s)) truncatedTetrahedron.push_back(p);
    }
  }
  const double p2 = kPhi * kPhi, p3 = p2 * kPhi;
  return {
      {"Tetraederstumpf", hullWithUnitEdges(truncatedTetrahedron)},
      {"Kuboktaeder", hullWithUnitEdges(signedPermutations({{1, 1, 0}}, false))},
      {"Hexaederstumpf", hullWithUnitEdges(signedPermutations({{r2 - 1, 1, 1}}, false))},
      {"Oktaederstumpf", hullWithUnitEdges(signedPermutations({{0, 1, 2}}, true))},
      {"Rhombenkuboktaeder", hullWithUnitEdges(signedPermutations({{1, 1, 1 + r2}}, false))},
      {"Großes Rhombenkuboktaeder", hullWithUnitEdges(signedPermutations({{1, 1 + r2, 1 + 2 * r2}}, true))},
      {"Abgeschrägtes Hexaeder", hullWithUnitEdges(snubCube)},
      {"Ikosidodekaeder", icosidodecahedronAtUnitEdge()},
      {"Ikosaederstumpf",
       hullWithUnitEdges(signedPermutations({{0, 1, 3 * kPhi}, {1, 2 + kPhi, 2 * kPhi}, {kPhi, 2, p3}}, false))},
      {"Dodekaederstumpf", hullWithUnitEdges(signedPermutations(
                               {{0, 1 / kPhi, 2 + kPhi}, {1 / kPhi, kPhi, 2 * kPhi}, {kPhi, 2, kPhi + 1}}, false))},
      {"Rhombenikosidodekaeder",
       hullWithUnitEdges(signedPermutations({{1, 1, p3}, {p2, kPhi, 2 * kPhi}, {2 + kPhi, 0, p2}}, false))},
      {"Großes Rhombenikosidodekaeder", hullWithUnitEdges(signedPermutations({{1 / kPhi, 1 / kPhi, 3 + kPhi},
                                                                              {2 / kPhi, kPhi, 1 + 2 * kPhi},
                                                                              {1 / kPhi, p2, -1 + 3 * kPhi},
                                                                              {2 * kPhi - 1, 2, 2 + kPhi},
                                                                              {kPhi, 3, 2 * kPhi}},
                                                                             false))},
      {"Abgeschrägtes Dodekaeder", snubDodecahedron()},
  };
}

namespace {

Solid truncatedSolid(int which) { return archimedeanSolids()[static_cast<std::size_t>(which)].second; }

/// The snub disphenoid: q is the positive root of 2q³ + 11q² + 4q − 1 = 0, the edges have the length 2.
Solid snubDisphenoid() {
  double low = 0, high = 1;
  for (int k = 0; k < 100; ++k) {
    const double q = (low + high) / 2;
    (2 * q * q * q + 11 * q * q + 4 * q - 1 > 0 ? high : low) = q;
  }
  const double q = low, r = std::sqrt(q), s = std::sqrt((1 - q) / (2 * q)), t = std::sqrt(2 - 2 * q);
  return hullWithUnitEdges(
      {{t, r, 0}, {-t, r, 0}, {0, -r, t}, {0, -r, -t}, {1, -s, 0}, {-1, -s, 0}, {0, s, 1}, {0, s, -1}});
}

/// Points that depend on a few parameters, moved by Gauss-Newton from a start near the solution until the `edges`
/// pairs nearest to each other at the start are all 1 apart.
Solid withEdgesOfOne(std::vector<double> x, const std::function<std::vector<Vec3>(const std::vector<double>&)>& points,
                     std::size_t edges) {
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  {
    const auto p = points(x);
    std::vector<std::pair<double, std::pair<std::size_t, std::size_t>>> all;
    for (std::size_t i = 0; i < p.size(); ++i) {
      for (std::size_t j = i + 1; j < p.size(); ++j) all.push_back({norm(p[i] - p[j]), {i, j}});
    }
    std::sort(all.begin(), all.end());
    for (std::size_t k = 0; k < edges && k < all.size(); ++k) pairs.push_back(all[k].second);
  }
  const auto residuals = [&](const std::vector<double>& y) {
    const auto p = points(y);
    std::vector<double> r;
    for (const auto& [i, j] : pairs) r.push_back(norm(p[i] - p[j]) - 1);
    return r;
  };
  const std::size_t n = x.size();
  for (int step = 0; step < 30; ++step) {
    const std::vector<double> r = residuals(x);
    std::vector<std::vector<double>> jacobian(n);
    for (std::size_t c = 0; c < n; ++c) {
      std::vector<double> y = x;
      y[c] += 1e-7;
      const std::vector<double> ry = residuals(y);
      for (std::size_t k = 0; k < r.size(); ++k) jacobian[c].push_back((ry[k] - r[k]) / 1e-7);
    }
    // The normal equations JᵀJ·δ = −Jᵀr, by Gaussian elimination with the largest pivot.
    std::vector<std::vector<double>> m(n, std::vector<double>(n + 1, 0));
    for (std::size_t a = 0; a < n; ++a) {
      for (std::size_t b = 0; b < n; ++b) {
        for (std::size_t k = 0; k < r.size(); ++k) m[a][b] += jacobian[a][k] * jacobian[b][k];
      }
      for (std::size_t k = 0; k < r.size(); ++k) m[a][n] -= jacobian[a][k] * r[k];
    }
    for (std::size_t a = 0; a < n; ++a) {
      std::size_t pivot = a;
      for (std::size_t b = a + 1; b < n; ++b) {
        if (std::abs(m[b][a]) > std::abs(m[pivot][a])) pivot = b;
      }
      std::swap(m[a], m[pivot]);
      if (m[a][a] == 0) return hullWithUnitEdges(points(x));
      for (std::size_t b = a + 1; b < n; ++b) {
        const double f = m[b][a] / m[a][a];
        for (std::size_t c = a; c <= n; ++c) m[b][c] -= f * m[a][c];
      }
    }
    std::vector<double> delta(n);
    for (std::size_t a = n; a-- > 0;) {
      double sum = m[a][n];
      for (std::size_t b = a + 1; b < n; ++b) sum -= m[a][b] * delta[b];
      delta[a] = sum / m[a][a];
    }
    for (std::size_t a = 0; a < n; ++a) x[a] += delta[a];
  }
  return hullWithUnitEdges(points(x));
}

/// Points mirrored in the planes x = 0 and y = 0: "g" a point and its three images, "x" a point in the plane x = 0
/// and its image, "y" one in y = 0, each given by its free coordinates.
std::vector<Vec3> mirrored(std::string_view orbits, const std::vector<double>& v) {
  std::vector<Vec3> p;
  std::size_t i = 0;
  for (char orbit : orbits) {
    if (orbit == 'g') {
      const double x = v[i], y = v[i + 1], z = v[i + 2];
      i += 3;
      p.insert(p.end(), {{x, y, z}, {-x, y, z}, {x, -y, z}, {-x, -y, z}});
    } else if (orbit == 'x') {
      p.insert(p.end(), {{0, v[i], v[i + 1]}, {0, -v[i], v[i + 1]}});
      i += 2;
    } else {
      p.insert(p.end(), {{v[i], 0, v[i + 1]}, {-v[i], 0, v[i + 1]}});
      i += 2;
    }
  }
  return p;
}

/// The snub square antiprism: two squares of edge 1 turned by 45° against each other, and between them two
/// rings of four points.
Solid snubSquareAntiprism() {
  const auto points = [](const std::vector<double>& x) {
    const double r = 1 / std::sqrt(2.0);
    std::vector<Vec3> p;
    for (int k = 0; k < 4; ++k) {
      const double a = k * kPi / 2;
      p.push_back({r * std::cos(a), r * std::sin(a), x[0]});
      p.push_back({r * std::cos(a + kPi / 4), r * std::sin(a + kPi / 4), -x[0]});
      p.push_back({x[1] * std::cos(a + x[2]), x[1] * std::sin(a + x[2]), x[3]});
      p.push_back({x[1] * std::cos(a + x[2] + kPi / 4), x[1] * std::sin(a + x[2] + kPi / 4), -x[3]});
    }
    return p;
  };
  return withEdgesOfOne({0.6768614, 1.2132107, 0.7853922, 0.1855981}, points, 40);
}

/// The sphenocorona: k is the root near 0.85 of 60k⁴ − 48k³ − 100k² + 56k + 23 = 0, the edges have the length 2.
Solid sphenocorona() {
  double low = 0.8, high = 0.9;
  const auto f = [](double k) { return 60 * k * k * k * k - 48 * k * k * k - 100 * k * k + 56 * k + 23; };
  for (int step = 0; step < 100; ++step) {
    const double k = (low + high) / 2;
    (f(low) * f(k) <= 0 ? high : low) = k;
  }
  const double k = low, c = std::sqrt(1 - k * k);
  return hullWithUnitEdges(mirrored("xgxy", {1, 2 * c, 2 * k, 1, 0, 1 + std::sqrt(3 - 4 * k * k) / c,
                                             (1 - 2 * k * k) / c, 1, -std::sqrt(2 + 4 * k - 4 * k * k)}));
}

/// The sphenomegacorona: a wedge of two squares on a ridge along x, two triangles at each ridge end, and below them a
/// crown of triangles closing on an edge along y.
Solid sphenomegacorona() {
  const auto points = [](const std::vector<double>& x) {
    const double out = x[0], low = x[1], apex = x[2], apexZ = x[3], below = x[4], belowZ = x[5], bottomZ = x[6];
    std::vector<Vec3> p;
    for (const double s : {1.0, -1.0}) {
      p.push_back({s / 2, 0, 0});
      p.push_back({s * apex, 0, apexZ});
      p.push_back({s * below, 0, belowZ});
      p.push_back({0, s / 2, bottomZ});
      for (const double t : {1.0, -1.0}) p.push_back({s / 2, t * out, low});
    }
    return p;
  };
  return withEdgesOfOne({0.5946333, -0.8039970, 1.2831023, -0.6218929, 0.8547431, -1.5255014, -1.6648365}, points, 28);
}

/// The hebesphenomegacorona: a square on top with a square sloping down from each of its sides along x, a triangle
/// on each of its other sides, and below them a crown of triangles closing on an edge along y.
Solid hebesphenomegacorona() {
  const auto points = [](const std::vector<double>& x) {
    const double out = x[0], low = x[1], apex = x[2], apexZ = x[3], below = x[4], belowZ = x[5], bottomZ = x[6];
    std::vector<Vec3> p;
    for (const double s : {1.0, -1.0}) {
      p.push_back({s * apex, 0, apexZ});
      p.push_back({s * below, 0, belowZ});
      p.push_back({0, s / 2, bottomZ});
      for (const double t : {1.0, -1.0}) {
        p.push_back({s / 2, t / 2, 0});
        p.push_back({s / 2, t * out, low});
      }
    }
    return p;
  };
  return withEdgesOfOne({0.7168448, -0.9762061, 1.1012960, -0.6232520, 0.8356591, -1.5873251, -1.8146441}, points, 33);
}

/// The disphenocingulum: two wedges of two squares each, the upper one along x, the lower one along y, and a girdle
/// of triangles between them. Each ridge end has a triangle on either side down to a corner of the girdle.
Solid disphenocingulum() {
  const auto points = [](const std::vector<double>& x) {
    const double ridge = x[0], half = x[1], corner = x[2], out = x[3], girdle = x[4];
    std::vector<Vec3> p;
    for (const double s : {1.0, -1.0}) {
      p.push_back({s / 2, 0, ridge});
      p.push_back({0, s / 2, -ridge});
      p.push_back({s * out, 0, girdle});
      p.push_back({0, s * out, -girdle});
      for (const double t : {1.0, -1.0}) {
        p.push_back({s / 2, t * half, corner});
        p.push_back({t * half, s / 2, -corner});
      }
    }
    return p;
  };
  return withEdgesOfOne({1.1044379, 0.7671311, 0.4629476, 1.1264831, 0.3250030}, points, 38);
}

/// The bilunabirotunda: two squares across the x axis, each between two triangles, and four pentagons, two above
/// and two below, meeting at the ends of the y axis. Its corners come from the golden ratio.
Solid bilunabirotunda() {
  std::vector<Vec3> points;
  for (const Vec3& p : allSigns({kPhi / 2, 0.5, 0.5})) points.push_back(p);
  for (const Vec3& p : allSigns({0, 0, kPhi / 2})) points.push_back(p);
  for (const Vec3& p : allSigns({0.5, kPhi * kPhi / 2, 0})) points.push_back(p);
  return hullWithUnitEdges(points);
}

/// The triangular hebesphenorotunda: the triangle of an icosidodecahedron with the three pentagons and three
/// triangles about it, over a hexagon. The cap's three lowest corners each stand over the middle of an edge of the
/// hexagon, one edge apart.
Solid triangularHebesphenorotunda() {
  const Solid icosidodecahedron = icosidodecahedronAtUnitEdge();
  Vec3 axis;
  for (const auto& face : icosidodecahedron.faces) {
    if (face.size() != 3) continue;
    for (int k : face) axis = axis + icosidodecahedron.vertices[static_cast<std::size_t>(k)];
    break;
  }
  axis = normalized(axis);
  const Vec3 helper = std::abs(axis.x) < 0.9 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
  const Vec3 u = normalized(cross(helper, axis)), v = cross(axis, u);
  // The cap is what lies above the middle of the icosidodecahedron by more than half an edge.
  std::vector<Vec3> points;
  for (const Vec3& p : icosidodecahedron.vertices) {
    if (dot(p, axis) > 0.5) points.push_back({dot(p, u), dot(p, v), dot(p, axis)});
  }
  const Vec3 lowest =
      *std::min_element(points.begin(), points.end(), [](const Vec3& a, const Vec3& b) { return a.z < b.z; });
  // From a lowest corner at the distance r from the axis to the two ends of an edge of the hexagon (circumradius 1,
  // the edge's middle √3/2 out): r² + 1 − √3·r + dz² = 1.
  const double r = std::hypot(lowest.x, lowest.y);
  const double hexagonZ = lowest.z - std::sqrt(r * (std::sqrt(3.0) - r));
  for (const Vec3& p : ring(6, hexagonZ, std::atan2(lowest.y, lowest.x) + kPi / 6)) points.push_back(p);
  return hullWithUnitEdges(points);
}

}  // namespace

std::vector<std::pair<std::string, Solid>> johnsonSolids() {
  using C = Cap;
  const auto pyramid = [](int n) { return Stack().cap(C::Pyramid, n, 0, true).solid(); };
  const auto cupola = [](C cap, int n) { return Stack().cap(cap, n, 0, true).solid(); };
  // A cap on a prism (band 1) or an antiprism (band of its height), optionally with a second cap below.
  const auto elongated = [](C top, int n, bool gyro) {
    const int m = baseSize(top, n);
    const double h = gyro ? antiprismHeight(m) : 1;
    return Stack().cap(top, n, 0, false, 0).cap(top, n, h, true, gyro ? kPi / m : 0);
  };
  const auto oneCap = [](C cap, int n, bool gyro) {
    const int m = baseSize(cap, n);
    const double h = gyro ? antiprismHeight(m) : 1;
    return Stack().add(ring(m, 0, basePhase(cap, n))).cap(cap, n, h, true, gyro ? kPi / m : 0).solid();
  };
  const auto bi = [](C top, C bottom, int n, double turn) {
    return Stack().cap(top, n, 0, true).cap(bottom, n, 0, false, turn).solid();
  };
  const auto pyramidBand = [](int n, bool elongate, bool gyro) {
    if (!elongate) return Stack().cap(C::Pyramid, n, 0, true).cap(C::Pyramid, n, 0, false).solid();
    return Stack()
        .cap(C::Pyramid, n, 0, false)
        .cap(C::Pyramid, n, gyro ? antiprismHeight(n) : 1, true, gyro ? kPi / n : 0)
        .solid();
  };
  const auto elongatedPyramid = [](int n, bool gyro) {
    return Stack()
        .add(ring(n, 0, 0))
        .cap(C::Pyramid, n, gyro ? antiprismHeight(n) : 1, true, gyro ? kPi / n : 0)
        .solid();
  };
  const double g5 = kPi / 5;
  const Solid triangular = prism(3), pentagonal = prism(5), hexagonal = prism(6), dodeca = dodecahedron();
  const Solid truncatedCube = truncatedSolid(2), truncatedDodecahedron = truncatedSolid(9),
              rhombicosidodecahedron = truncatedSolid(10), truncatedTetrahedron = truncatedSolid(0);
  const auto pentagonsOf = [&](int count, bool opposite_) {
    return chooseFaces(rhombicosidodecahedron, 5, count,
                       opposite_ ? std::function<bool(std::size_t, std::size_t)>(opposite(rhombicosidodecahedron))
                                 : std::function<bool(std::size_t, std::size_t)>([&](std::size_t f, std::size_t g) {
                                     // Pentagons whose cupolae share no vertex: their axes are 116.57° apart.
                                     const double c = normalCosine(rhombicosidodecahedron, f, g);
                                     return c > -0.999 && c < -0.3;
                                   }));
  };
  const auto part = [](const std::vector<std::size_t>& faces, std::size_t from, std::size_t count) {
    return std::vector<std::size_t>(faces.begin() + static_cast<std::ptrdiff_t>(from),
                                    faces.begin() + static_cast<std::ptrdiff_t>(from + count));
  };
  const std::vector<std::size_t> para = pentagonsOf(2, true), meta = pentagonsOf(3, false);
  const Solid gyrobifastigium = hullWithUnitEdges({{0.5, 0.5, 0},
                                                   {0.5, -0.5, 0},
                                                   {-0.5, 0.5, 0},
                                                   {-0.5, -0.5, 0},
                                                   {0.5, 0, std::sqrt(3.0) / 2},
                                                   {-0.5, 0, std::sqrt(3.0) / 2},
                                                   {0, 0.5, -std::sqrt(3.0) / 2},
                                                   {0, -0.5, -std::sqrt(3.0) / 2}});
  return {
      {"4-seitige Pyramide (J1)", pyramid(4)},
      {"5-seitige Pyramide (J2)", pyramid(5)},
      {"3-seitige Kuppel (J3)", cupola(C::Cupola, 3)},
      {"4-seitige Kuppel (J4)", cupola(C::Cupola, 4)},
      {"5-seitige Kuppel (J5)", cupola(C::Cupola, 5)},
      {"5-seitige Rotunde (J6)", cupola(C::Rotunda, 5)},
      {"Verlängerte 3-seitige Pyramide (J7)", elongatedPyramid(3, false)},
      {"Verlängerte 4-seitige Pyramide (J8)", elongatedPyramid(4, false)},
      {"Verlängerte 5-seitige Pyramide (J9)", elongatedPyramid(5, false)},
      {"Gedreht verlängerte 4-seitige Pyramide (J10)", elongatedPyramid(4, true)},
      {"Gedreht verlängerte 5-seitige Pyramide (J11)", elongatedPyramid(5, true)},
      {"3-seitige Bipyramide (J12)", pyramidBand(3, false, false)},
      {"5-seitige Bipyramide (J13)", pyramidBand(5, false, false)},
      {"Verlängerte 3-seitige Bipyramide (J14)", pyramidBand(3, true, false)},
      {"Verlängerte 4-seitige Bipyramide (J15)", pyramidBand(4, true, false)},
      {"Verlängerte 5-seitige Bipyramide (J16)", pyramidBand(5, true, false)},
      {"Gedreht verlängerte 4-seitige Bipyramide (J17)", pyramidBand(4, true, true)},
      {"Verlängerte 3-seitige Kuppel (J18)", oneCap(C::Cupola, 3, false)},
      {"Verlängerte 4-seitige Kuppel (J19)", oneCap(C::Cupola, 4, false)},
      {"Verlängerte 5-seitige Kuppel (J20)", oneCap(C::Cupola, 5, false)},
      {"Verlängerte 5-seitige Rotunde (J21)", oneCap(C::Rotunda, 5, false)},
      {"Gedreht verlängerte 3-seitige Kuppel (J22)", oneCap(C::Cupola, 3, true)},
      {"Gedreht verlängerte 4-seitige Kuppel (J23)", oneCap(C::Cupola, 4, true)},
      {"Gedreht verlängerte 5-seitige Kuppel (J24)", oneCap(C::Cupola, 5, true)},
      {"Gedreht verlängerte 5-seitige Rotunde (J25)", oneCap(C::Rotunda, 5, true)},
      {"Doppelkeil (J26)", gyrobifastigium},
      {"3-seitige Orthobikuppel (J27)", bi(C::Cupola, C::Cupola, 3, 0)},
      {"4-seitige Orthobikuppel (J28)", bi(C::Cupola, C::Cupola, 4, 0)},
      {"4-seitige Gyrobikuppel (J29)", bi(C::Cupola, C::Cupola, 4, kPi / 4)},
      {"5-seitige Orthobikuppel (J30)", bi(C::Cupola, C::Cupola, 5, 0)},
      {"5-seitige Gyrobikuppel (J31)", bi(C::Cupola, C::Cupola, 5, g5)},
      {"5-seitige Orthokuppelrotunde (J32)", bi(C::Cupola, C::Rotunda, 5, 0)},
      {"5-seitige Gyrokuppelrotunde (J33)", bi(C::Cupola, C::Rotunda, 5, g5)},
      {"5-seitige Orthobirotunde (J34)", bi(C::Rotunda, C::Rotunda, 5, 0)},
      {"Verlängerte 3-seitige Orthobikuppel (J35)", elongated(C::Cupola, 3, false).solid()},
      {"Verlängerte 3-seitige Gyrobikuppel (J36)",
       Stack().cap(C::Cupola, 3, 0, false, kPi / 3).cap(C::Cupola, 3, 1, true).solid()},
      {"Verlängerte 4-seitige Gyrobikuppel (J37)",
       Stack().cap(C::Cupola, 4, 0, false, kPi / 4).cap(C::Cupola, 4, 1, true).solid()},
      {"Verlängerte 5-seitige Orthobikuppel (J38)", elongated(C::Cupola, 5, false).solid()},
      {"Verlängerte 5-seitige Gyrobikuppel (J39)",
       Stack().cap(C::Cupola, 5, 0, false, g5).cap(C::Cupola, 5, 1, true).solid()},
      {"Verlängerte 5-seitige Orthokuppelrotunde (J40)",
       Stack().cap(C::Rotunda, 5, 0, false).cap(C::Cupola, 5, 1, true).solid()},
      {"Verlängerte 5-seitige Gyrokuppelrotunde (J41)",
       Stack().cap(C::Rotunda, 5, 0, false, g5).cap(C::Cupola, 5, 1, true).solid()},
      {"Verlängerte 5-seitige Orthobirotunde (J42)", elongated(C::Rotunda, 5, false).solid()},
      {"Verlängerte 5-seitige Gyrobirotunde (J43)",
       Stack().cap(C::Rotunda, 5, 0, false, g5).cap(C::Rotunda, 5, 1, true).solid()},
      {"Gedreht verlängerte 3-seitige Bikuppel (J44)", elongated(C::Cupola, 3, true).solid()},
      {"Gedreht verlängerte 4-seitige Bikuppel (J45)", elongated(C::Cupola, 4, true).solid()},
      {"Gedreht verlängerte 5-seitige Bikuppel (J46)", elongated(C::Cupola, 5, true).solid()},
      {"Gedreht verlängerte 5-seitige Kuppelrotunde (J47)",
       Stack().cap(C::Rotunda, 5, 0, false).cap(C::Cupola, 5, antiprismHeight(10), true, kPi / 10).solid()},
      {"Gedreht verlängerte 5-seitige Birotunde (J48)", elongated(C::Rotunda, 5, true).solid()},
      {"Erweitertes 3-seitiges Prisma (J49)", augmented(triangular, chooseFaces(triangular, 4, 1, any()))},
      {"Zweifach erweitertes 3-seitiges Prisma (J50)", augmented(triangular, chooseFaces(triangular, 4, 2, any()))},
      {"Dreifach erweitertes 3-seitiges Prisma (J51)", augmented(triangular, chooseFaces(triangular, 4, 3, any()))},
      {"Erweitertes 5-seitiges Prisma (J52)", augmented(pentagonal, chooseFaces(pentagonal, 4, 1, any()))},
      {"Zweifach erweitertes 5-seitiges Prisma (J53)",
       augmented(pentagonal, chooseFaces(pentagonal, 4, 2, apart(pentagonal)))},
      {"Erweitertes 6-seitiges Prisma (J54)", augmented(hexagonal, chooseFaces(hexagonal, 4, 1, any()))},
      {"Parazweifach erweitertes 6-seitiges Prisma (J55)",
       augmented(hexagonal, chooseFaces(hexagonal, 4, 2, opposite(hexagonal)))},
      {"Metazweifach erweitertes 6-seitiges Prisma (J56)",
       augmented(hexagonal, chooseFaces(hexagonal, 4, 2, apart(hexagonal)))},
      {"Dreifach erweitertes 6-seitiges Prisma (J57)",
       augmented(hexagonal, chooseFaces(hexagonal, 4, 3, apart(hexagonal)))},
      {"Erweitertes Dodekaeder (J58)", augmented(dodeca, chooseFaces(dodeca, 5, 1, any()))},
      {"Parazweifach erweitertes Dodekaeder (J59)", augmented(dodeca, chooseFaces(dodeca, 5, 2, opposite(dodeca)))},
      {"Metazweifach erweitertes Dodekaeder (J60)", augmented(dodeca, chooseFaces(dodeca, 5, 2, apart(dodeca)))},
      {"Dreifach erweitertes Dodekaeder (J61)", augmented(dodeca, chooseFaces(dodeca, 5, 3, apart(dodeca)))},
      {"Metazweifach vermindertes Ikosaeder (J62)", diminishedIcosahedron(2)},
      {"Dreifach vermindertes Ikosaeder (J63)", diminishedIcosahedron(3)},
      {"Erweitertes dreifach vermindertes Ikosaeder (J64)",
       [&] {
         const Solid base = diminishedIcosahedron(3);
         // The triangle whose three neighbours are all pentagons.
         const auto chosen = chooseFaces(base, 3, 1, any());
         for (std::size_t f = 0; f < base.faces.size(); ++f) {
           if (base.faces[f].size() != 3) continue;
           int pentagons = 0;
           for (std::size_t g = 0; g < base.faces.size(); ++g) {
             if (g != f && base.faces[g].size() == 5 && shareVertex(base, f, g)) ++pentagons;
           }
           if (pentagons == 3) return augmented(base, {f});
         }
         return augmented(base, chosen);
       }()},
      {"Erweiterter Tetraederstumpf (J65)",
       augmented(truncatedTetrahedron, chooseFaces(truncatedTetrahedron, 6, 1, any()))},
      {"Erweiterter Hexaederstumpf (J66)", augmented(truncatedCube, chooseFaces(truncatedCube, 8, 1, any()))},
      {"Zweifach erweiterter Hexaederstumpf (J67)",
       augmented(truncatedCube, chooseFaces(truncatedCube, 8, 2, opposite(truncatedCube)))},
      {"Erweiterter Dodekaederstumpf (J68)",
       augmented(truncatedDodecahedron, chooseFaces(truncatedDodecahedron, 10, 1, any()))},
      {"Parazweifach erweiterter Dodekaederstumpf (J69)",
       augmented(truncatedDodecahedron, chooseFaces(truncatedDodecahedron, 10, 2, opposite(truncatedDodecahedron)))},
      {"Metazweifach erweiterter Dodekaederstumpf (J70)",
       augmented(truncatedDodecahedron, chooseFaces(truncatedDodecahedron, 10, 2, apart(truncatedDodecahedron)))},
      {"Dreifach erweiterter Dodekaederstumpf (J71)",
       augmented(truncatedDodecahedron, chooseFaces(truncatedDodecahedron, 10, 3, apart(truncatedDodecahedron)))},
      {"Gedrehtes Rhombenikosidodekaeder (J72)", reshaped(rhombicosidodecahedron, {}, part(meta, 0, 1))},
      {"Paraverdrehtes Rhombenikosidodekaeder (J73)", reshaped(rhombicosidodecahedron, {}, para)},
      {"Metaverdrehtes Rhombenikosidodekaeder (J74)", reshaped(rhombicosidodecahedron, {}, part(meta, 0, 2))},
      {"Dreifach gedrehtes Rhombenikosidodekaeder (J75)", reshaped(rhombicosidodecahedron, {}, meta)},
      {"Vermindertes Rhombenikosidodekaeder (J76)", reshaped(rhombicosidodecahedron, part(meta, 0, 1), {})},
      {"Paragedreht vermindertes Rhombenikosidodekaeder (J77)",
       reshaped(rhombicosidodecahedron, part(para, 0, 1), part(para, 1, 1))},
      {"Metagedreht vermindertes Rhombenikosidodekaeder (J78)",
       reshaped(rhombicosidodecahedron, part(meta, 0, 1), part(meta, 1, 1))},
      {"Zweifach gedreht vermindertes Rhombenikosidodekaeder (J79)",
       reshaped(rhombicosidodecahedron, part(meta, 0, 1), part(meta, 1, 2))},
      {"Parazweifach vermindertes Rhombenikosidodekaeder (J80)", reshaped(rhombicosidodecahedron, para, {})},
      {"Metazweifach vermindertes Rhombenikosidodekaeder (J81)",
       reshaped(rhombicosidodecahedron, part(meta, 0, 2), {})},
      {"Gedreht zweifach vermindertes Rhombenikosidodekaeder (J82)",
       reshaped(rhombicosidodecahedron, part(meta, 0, 2), part(meta, 2, 1))},
      {"Dreifach vermindertes Rhombenikosidodekaeder (J83)", reshaped(rhombicosidodecahedron, meta, {})},
      {"Trigondodekaeder (J84)", snubDisphenoid()},
      {"Abgeschrägtes quadratisches Antiprisma (J85)", snubSquareAntiprism()},
      {"Keilkranz (J86)", sphenocorona()},
      {"Erweiterter Keilkranz (J87)",
       [] {
         const Solid base = sphenocorona();
         return augmented(base, chooseFaces(base, 4, 1, any()));
       }()},
      {"Großer Keilkranz (J88)", sphenomegacorona()},
      {"Großer Halbkeilkranz (J89)", hebesphenomegacorona()},
      {"Doppelkeilgürtel (J90)", disphenocingulum()},
      {"Doppelmond-Doppelrotunde (J91)", bilunabirotunda()},
      {"Dreiseitige Halbkeilrotunde (J92)", triangularHebesphenorotunda()},
  };
}

Solid cubeAssembly(const std::vector<std::array<int, 3>>& cells) {
  std::set<std::array<int, 3>> filled(cells.begin(), cells.end());
  std::map<std::array<int, 3>, int> numbers;
  Solid solid;
  const auto vertex = [&](std::array<int, 3> corner) {
    const auto [at, fresh] = numbers.try_emplace(corner, static_cast<int>(solid.vertices.size()));
    if (fresh) solid.vertices.push_back({double(corner[0]), double(corner[1]), double(corner[2])});
    return at->second;
  };
  for (const auto& c : cells) {
    for (int axis = 0; axis < 3; ++axis) {
      for (int side = 0; side < 2; ++side) {
        std::array<int, 3> neighbour = c;
        neighbour[static_cast<std::size_t>(axis)] += side ? 1 : -1;
        if (filled.contains(neighbour)) continue;
        // The square of the cube's side, counter-clockwise seen from outside.
        const auto u = static_cast<std::size_t>((axis + 1) % 3), w = static_cast<std::size_t>((axis + 2) % 3);
        std::array<std::array<int, 3>, 4> corners{};
        const std::array<std::pair<int, int>, 4> steps = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        for (std::size_t k = 0; k < 4; ++k) {
          corners[k] = c;
          corners[k][static_cast<std::size_t>(axis)] += side;
          corners[k][u] += steps[k].first;
          corners[k][w] += steps[k].second;
        }
        if (!side) std::reverse(corners.begin(), corners.end());
        std::vector<int> face;
        for (const auto& corner : corners) face.push_back(vertex(corner));
        solid.faces.push_back(face);
      }
    }
  }
  return solid;
}

Solid mengerStep() {
  std::vector<std::array<int, 3>> cells;
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 3; ++y) {
      for (int z = 0; z < 3; ++z) {
        if ((x == 1) + (y == 1) + (z == 1) < 2) cells.push_back({x, y, z});
      }
    }
  }
  return cubeAssembly(cells);
}

Solid sierpinskiStep() {
  const Solid big = tetrahedron();
  Solid solid;
  for (std::size_t corner = 0; corner < 4; ++corner) {
    for (std::size_t k = 0; k < 4; ++k) solid.vertices.push_back(big.vertices[corner] + big.vertices[k]);
  }
  // Every small tetrahedron is the big one halved towards one corner, with the same faces.
  solid.vertices = distinct(solid.vertices);
  for (std::size_t corner = 0; corner < 4; ++corner) {
    for (const auto& face : big.faces) {
      std::vector<int> small;
      for (int k : face) {
        const Vec3 p = big.vertices[corner] + big.vertices[static_cast<std::size_t>(k)];
        small.push_back(static_cast<int>(std::find_if(solid.vertices.begin(), solid.vertices.end(),
                                                      [&](const Vec3& q) { return norm(p - q) < 1e-9; }) -
                                         solid.vertices.begin()));
      }
      solid.faces.push_back(small);
    }
  }
  return withUnitEdges(solid);
}

Solid stellated(const Solid& solid, double t) {
  Solid result{solid.vertices, {}};
  for (const auto& face : solid.faces) {
    const int apex = static_cast<int>(result.vertices.size());
    result.vertices.push_back((1 + t) * faceCentre(solid, face));
    for (std::size_t k = 0; k < face.size(); ++k) result.faces.push_back({face[k], face[(k + 1) % face.size()], apex});
  }
  return result;
}

}  // namespace topics::constructions
