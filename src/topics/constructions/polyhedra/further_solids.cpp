// The solids beyond the Platonic, Archimedean and Johnson solids: trapezohedra and bipyramids as duals of the
// antiprisms and prisms, zonohedra of the axes of the icosahedron, the Kepler-Poinsot solids as their visible
// surfaces, the compounds of dual pairs, Jessen's and Schönhardt's non-convex polyhedra, the forms of cubic crystals
// given by their Miller indices, and the rhombohedra of calcite and of Dürer's "Melencolia I".

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "topics/constructions/polyhedra/solid_geometry.h"

namespace topics::constructions {

using base::Vec3;

namespace {

constexpr double kPhi = std::numbers::phi;

Vec3 centreOf(const Solid& solid, const std::vector<int>& face) {
  Vec3 centre;
  for (int k : face) centre = centre + solid.vertices[static_cast<std::size_t>(k)];
  return centre / static_cast<double>(face.size());
}

Solid centred(Solid solid) {
  Vec3 mean;
  for (const Vec3& p : solid.vertices) mean = mean + p;
  mean = mean / static_cast<double>(solid.vertices.size());
  for (Vec3& p : solid.vertices) p = p - mean;
  return solid;
}

std::vector<Vec3> withoutDuplicates(const std::vector<Vec3>& points) {
  std::vector<Vec3> result;
  for (const Vec3& p : points) {
    if (std::none_of(result.begin(), result.end(), [&](const Vec3& q) { return norm(p - q) < 1e-9; })) {
      result.push_back(p);
    }
  }
  return result;
}

// Zonohedra: the sums of the generating vectors, each taken once forward or backward, halved. A face belongs to each
// pair of generators; its four corners lie where every other generator points to the side of the pair's normal. Three
// axes whose pairwise products multiply to a positive number make the pointed golden rhombohedron, to a negative the
// blunt one.
Solid zonohedron(const std::vector<Vec3>& generators) {
  std::vector<Vec3> corners;
  for (std::size_t i = 0; i < generators.size(); ++i) {
    for (std::size_t j = i + 1; j < generators.size(); ++j) {
      for (const double side : {1.0, -1.0}) {
        const Vec3 normal = side * cross(generators[i], generators[j]);
        Vec3 rest;
        for (std::size_t k = 0; k < generators.size(); ++k) {
          if (k != i && k != j) rest = rest + (dot(normal, generators[k]) > 0 ? 0.5 : -0.5) * generators[k];
        }
        for (const double a : {0.5, -0.5}) {
          for (const double b : {0.5, -0.5}) corners.push_back(rest + a * generators[i] + b * generators[j]);
        }
      }
    }
  }
  return withUnitEdges(convexHull(withoutDuplicates(corners)));
}

/// The six fivefold axes of the icosahedron, one direction each, at unit length.
std::vector<Vec3> fivefoldAxes() {
  std::vector<Vec3> axes;
  for (const Vec3& v : std::initializer_list<Vec3>{
           {0, 1, kPhi}, {0, -1, kPhi}, {1, kPhi, 0}, {-1, kPhi, 0}, {kPhi, 0, 1}, {kPhi, 0, -1}}) {
    axes.push_back(normalized(v));
  }
  return axes;
}

/// The ten threefold axes: the directions of the dodecahedron's corners, one of each opposite pair.
std::vector<Vec3> threefoldAxes() {
  std::vector<Vec3> axes;
  for (const Vec3& v : std::initializer_list<Vec3>{{1, 1, 1},
                                                   {1, 1, -1},
                                                   {1, -1, 1},
                                                   {-1, 1, 1},
                                                   {0, 1 / kPhi, kPhi},
                                                   {0, -1 / kPhi, kPhi},
                                                   {1 / kPhi, kPhi, 0},
                                                   {-1 / kPhi, kPhi, 0},
                                                   {kPhi, 0, 1 / kPhi},
                                                   {kPhi, 0, -1 / kPhi}}) {
    axes.push_back(normalized(v));
  }
  return axes;
}

/// Three unit edges at one corner, pairwise at the angle `degrees` about a common axis.
std::vector<Vec3> equalEdges(double degrees) {
  const double c = std::cos(degrees * std::numbers::pi / 180);
  const double z = std::sqrt((2 * c + 1) / 3), r = std::sqrt(1 - z * z);
  std::vector<Vec3> edges;
  for (int k = 0; k < 3; ++k) {
    const double a = 2 * std::numbers::pi * k / 3;
    edges.push_back({r * std::cos(a), r * std::sin(a), z});
  }
  return edges;
}

/// A pyramid on every face, its apex at `factor` (by the number of the face's sides) times the face's centre.
Solid withPyramids(const Solid& solid, const std::function<double(std::size_t sides)>& factor) {
  Solid result{solid.vertices, {}};
  for (const auto& face : solid.faces) {
    const int apex = static_cast<int>(result.vertices.size());
    result.vertices.push_back(factor(face.size()) * centreOf(solid, face));
    for (std::size_t k = 0; k < face.size(); ++k) result.faces.push_back({face[k], face[(k + 1) % face.size()], apex});
  }
  return result;
}

/// The compound of the two duals whose edges cross at the corners of a quasiregular solid: over each face stands
/// the corner of one of them, so placed that the edge between the corners over the two faces of one kind at a vertex
/// passes through that vertex.
Solid dualCompound(const Solid& quasiregular) {
  const Vec3 corner = quasiregular.vertices.front();
  return withPyramids(quasiregular, [&](std::size_t sides) {
    Vec3 sum;
    for (const auto& face : quasiregular.faces) {
      if (face.size() == sides && std::count(face.begin(), face.end(), 0) > 0) sum = sum + centreOf(quasiregular, face);
    }
    return norm(corner) / norm(sum / 2);
  });
}

/// Over each face the pyramid whose sides lie in the planes of the neighbouring faces: the first stellation.
Solid stellatedToNeighbours(const Solid& solid) {
  const Vec3 c = centreOf(solid, solid.faces[0]);
  for (std::size_t g = 1; g < solid.faces.size(); ++g) {
    int shared = 0;
    for (int k : solid.faces[g])
      shared += static_cast<int>(std::count(solid.faces[0].begin(), solid.faces[0].end(), k));
    if (shared == 2) {
      const Vec3 d = centreOf(solid, solid.faces[g]);
      return withPyramids(solid, [&](std::size_t) { return dot(d, d) / dot(c, d); });
    }
  }
  return solid;
}

/// The icosahedron with a triangular dent in every face, whose sides lie in the planes through the neighbours of
/// each corner: the visible surface of the great dodecahedron.
Solid greatDodecahedron() {
  const Solid ico = icosahedron();
  const auto& face = ico.faces[0];
  const Vec3 a = ico.vertices[static_cast<std::size_t>(face[0])], c = ico.vertices[static_cast<std::size_t>(face[2])];
  return withPyramids(ico, [&](std::size_t) { return dot(c, a) / dot(c, centreOf(ico, face)); });
}

/// Jessen's orthogonal icosahedron: the corners (0, ±1, ±2) and their cyclic shifts; of the hull's triangles, the
/// pairs beside the six short edges are folded inwards along the other diagonal.
Solid jessensIcosahedron() {
  std::vector<Vec3> corners;
  for (const Vec3& v : std::initializer_list<Vec3>{{0, 1, 2}, {0, -1, 2}, {0, 1, -2}, {0, -1, -2}}) {
    corners.push_back(v);
    corners.push_back({v.z, v.x, v.y});
    corners.push_back({v.y, v.z, v.x});
  }
  Solid hull = convexHull(corners);
  const auto length = [&](int a, int b) {
    return norm(hull.vertices[static_cast<std::size_t>(a)] - hull.vertices[static_cast<std::size_t>(b)]);
  };
  std::vector<std::vector<int>> faces;
  std::vector<bool> used(hull.faces.size());
  for (std::size_t f = 0; f < hull.faces.size(); ++f) {
    if (used[f]) continue;
    const auto& t = hull.faces[f];
    bool folded = false;
    for (int k = 0; k < 3 && !folded; ++k) {
      const int a = t[k], b = t[(k + 1) % 3], c = t[(k + 2) % 3];
      if (std::abs(length(a, b) - 2) > 1e-9) continue;
      for (std::size_t g = f + 1; g < hull.faces.size() && !folded; ++g) {
        const auto& u = hull.faces[g];
        for (int m = 0; m < 3; ++m) {
          if (u[m] != b || u[(m + 1) % 3] != a) continue;
          const int d = u[(m + 2) % 3];
          // The boundary b, c, a, d of the two triangles, cut along c–d.
          faces.push_back({b, c, d});
          faces.push_back({c, a, d});
          used[g] = folded = true;
          break;
        }
      }
    }
    if (!folded) faces.push_back(t);
    used[f] = true;
  }
  hull.faces = faces;
  return hull;
}

/// Schönhardt's polyhedron: a triangular prism whose top is turned by 30°, its sides cut along the longer diagonals,
/// which then lie inside the hull: it cannot be cut into tetrahedra without new corners.
Solid schoenhardtPolyhedron() {
  Solid s;
  for (int k = 0; k < 3; ++k) {
    const double a = 2 * std::numbers::pi * k / 3;
    s.vertices.push_back({std::cos(a), std::sin(a), -0.6});
  }
  for (int k = 0; k < 3; ++k) {
    const double a = 2 * std::numbers::pi * k / 3 + std::numbers::pi / 6;
    s.vertices.push_back({std::cos(a), std::sin(a), 0.6});
  }
  s.faces = {{0, 2, 1}, {3, 4, 5}};
  for (int k = 0; k < 3; ++k) {
    const int next = (k + 1) % 3;
    s.faces.push_back({k, next, 3 + next});
    s.faces.push_back({k, 3 + next, 3 + k});
  }
  return s;
}

/// Calcite splits into rhombohedra whose faces have the angles 101°55′ and 78°05′; three obtuse ones meet at two
/// corners.
Solid calciteRhombohedron() { return zonohedron(equalEdges(101 + 55.0 / 60)); }

/// Dürer's solid in "Melencolia I", read as a rhombohedron of 72° whose two pointed corners are cut off square to its
/// axis so that its twelve corners lie on a sphere: each cut lies at 1/φ along the edges.
Solid duererSolid() {
  const std::vector<Vec3> e = equalEdges(72);
  std::vector<Vec3> corners;
  const Vec3 all = e[0] + e[1] + e[2];
  for (std::size_t k = 0; k < 3; ++k) {
    corners.push_back(e[k]);
    corners.push_back(all - e[k]);
    corners.push_back(e[k] / kPhi);
    corners.push_back(all - e[k] / kPhi);
  }
  return withUnitEdges(convexHull(corners));
}

/// The elongated rhombic dodecahedron: the rhombic dodecahedron drawn apart along an axis by its own edge.
Solid elongatedRhombicDodecahedron() {
  const double s = std::sqrt(3.0) / 2;
  std::vector<Vec3> corners;
  for (const double z : {1.0, -1.0}) {
    for (const double x : {1.0, -1.0}) {
      for (const double y : {1.0, -1.0}) corners.push_back({x, y, z * (1 + s)});
    }
    corners.push_back({0, 0, z * (2 + s)});
    for (const double t : {2.0, -2.0}) {
      corners.push_back({t, 0, z * s});
      corners.push_back({0, t, z * s});
    }
  }
  return withUnitEdges(convexHull(corners));
}

// The forms of cubic crystals: the solid bounded by the planes h·x + k·y + l·z = 1 of every image of the Miller
// indices (h, k, l) under the symmetries of the crystal class, found as the polar of the hull of those images.
enum class CrystalClass { Hexoctahedral, Diploidal, Hextetrahedral, Tetartoidal };

std::vector<Vec3> imagesOf(const Vec3& hkl, CrystalClass crystal) {
  const bool allOrders = crystal == CrystalClass::Hexoctahedral || crystal == CrystalClass::Hextetrahedral;
  const bool allSigns = crystal == CrystalClass::Hexoctahedral || crystal == CrystalClass::Diploidal;
  std::vector<Vec3> orders = {{hkl.x, hkl.y, hkl.z}, {hkl.y, hkl.z, hkl.x}, {hkl.z, hkl.x, hkl.y}};
  if (allOrders) {
    for (const Vec3 odd : {Vec3{hkl.x, hkl.z, hkl.y}, Vec3{hkl.z, hkl.y, hkl.x}, Vec3{hkl.y, hkl.x, hkl.z}})
      orders.push_back(odd);
  }
  std::vector<Vec3> images;
  for (const Vec3& v : orders) {
    for (int mask = 0; mask < 8; ++mask) {
      const int minus = (mask & 1) + (mask >> 1 & 1) + (mask >> 2 & 1);
      if (!allSigns && minus % 2 == 1) continue;
      images.push_back({mask & 1 ? -v.x : v.x, mask & 2 ? -v.y : v.y, mask & 4 ? -v.z : v.z});
    }
  }
  return withoutDuplicates(images);
}

Solid crystalForm(const Vec3& hkl, CrystalClass crystal) {
  return withUnitEdges(dual(convexHull(imagesOf(hkl, crystal))));
}

}  // namespace

Solid dual(const Solid& solid) {
  std::vector<Vec3> poles;
  for (const auto& face : solid.faces) {
    Vec3 n;
    for (std::size_t k = 0; k < face.size(); ++k) {
      n = n + cross(solid.vertices[static_cast<std::size_t>(face[k])],
                    solid.vertices[static_cast<std::size_t>(face[(k + 1) % face.size()])]);
    }
    n = normalized(n);
    poles.push_back(n / dot(n, centreOf(solid, face)));
  }
  return convexHull(poles);
}

std::vector<std::pair<std::string, Solid>> uniformPrisms() {
  return {
      {"Dreiseitiges Prisma", prism(3)},           {"Fünfseitiges Prisma", prism(5)},
      {"Sechsseitiges Prisma", prism(6)},          {"Siebenseitiges Prisma", prism(7)},
      {"Achtseitiges Prisma", prism(8)},           {"Neunseitiges Prisma", prism(9)},
      {"Zehnseitiges Prisma", prism(10)},          {"Quadratisches Antiprisma", antiprism(4)},
      {"Fünfseitiges Antiprisma", antiprism(5)},   {"Sechsseitiges Antiprisma", antiprism(6)},
      {"Siebenseitiges Antiprisma", antiprism(7)}, {"Achtseitiges Antiprisma", antiprism(8)},
      {"Neunseitiges Antiprisma", antiprism(9)},
  };
}

std::vector<std::pair<std::string, Solid>> furtherPolyhedra() {
  using C = CrystalClass;
  const std::vector<Vec3> five = fivefoldAxes();
  const auto golden = [&](std::initializer_list<Vec3> axes) { return zonohedron(axes); };
  const Solid quasiCube = convexHull({{1, 1, 0},
                                      {1, -1, 0},
                                      {-1, 1, 0},
                                      {-1, -1, 0},
                                      {1, 0, 1},
                                      {1, 0, -1},
                                      {-1, 0, 1},
                                      {-1, 0, -1},
                                      {0, 1, 1},
                                      {0, 1, -1},
                                      {0, -1, 1},
                                      {0, -1, -1}});
  return {
      {"Viereckiges Trapezoeder", withUnitEdges(dual(centred(antiprism(4))))},
      {"Fünfeckiges Trapezoeder", withUnitEdges(dual(centred(antiprism(5))))},
      {"Sechseckiges Trapezoeder", withUnitEdges(dual(centred(antiprism(6))))},
      {"Goldenes Rhomboeder, spitz", golden({five[0], five[1], five[4]})},
      {"Goldenes Rhomboeder, stumpf", golden({five[0], five[2], five[5]})},
      {"Bilinski-Dodekaeder", golden({five[0], five[1], five[2], five[3]})},
      {"Rhombenikosaeder", golden({five[0], five[1], five[2], five[3], five[4]})},
      {"Rhombenenneakontaeder", zonohedron(threefoldAxes())},
      {"Gestrecktes Rhombendodekaeder", elongatedRhombicDodecahedron()},
      {"Kleines Sterndodekaeder", withUnitEdges(stellatedToNeighbours(dodecahedron()))},
      {"Großes Sterndodekaeder", withUnitEdges(withPyramids(icosahedron(), [](std::size_t) { return 3.0; }))},
      {"Großes Dodekaeder", withUnitEdges(greatDodecahedron())},
      {"Würfel-Oktaeder-Verbindung", withUnitEdges(dualCompound(quasiCube))},
      {"Dodekaeder-Ikosaeder-Verbindung", withUnitEdges(dualCompound(archimedeanSolids()[7].second))},
      {"Jessens Ikosaeder", withUnitEdges(jessensIcosahedron())},
      {"Schönhardt-Polyeder", withUnitEdges(schoenhardtPolyhedron())},
      {"Pyritoeder {210}", crystalForm({2, 1, 0}, C::Diploidal)},
      {"Disdodekaeder {321}", crystalForm({3, 2, 1}, C::Diploidal)},
      {"Tetartoid {321}", crystalForm({3, 2, 1}, C::Tetartoidal)},
      {"Ikositetraeder {211}", crystalForm({2, 1, 1}, C::Hexoctahedral)},
      {"Triakisoktaeder {221}", crystalForm({2, 2, 1}, C::Hexoctahedral)},
      {"Hexakisoktaeder {321}", crystalForm({3, 2, 1}, C::Hexoctahedral)},
      {"Triakistetraeder {211}", crystalForm({2, 1, 1}, C::Hextetrahedral)},
      {"Deltoiddodekaeder {221}", crystalForm({2, 2, 1}, C::Hextetrahedral)},
      {"Hexakistetraeder {321}", crystalForm({3, 2, 1}, C::Hextetrahedral)},
      {"Dreiseitige Doppelpyramide", withUnitEdges(dual(prism(3)))},
      {"Fünfseitige Doppelpyramide", withUnitEdges(dual(prism(5)))},
      {"Kalkspat-Rhomboeder", calciteRhombohedron()},
      {"Dürer-Körper", duererSolid()},
  };
}

}  // namespace topics::constructions
