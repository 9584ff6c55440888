#include "topics/constructions/polyhedra/solid_geometry.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace topics::constructions {
namespace {

struct Counts {
  int vertices, faces;
};

void expectUniform(const std::string& name, const Solid& solid, Counts counts) {
  EXPECT_EQ(static_cast<int>(solid.vertices.size()), counts.vertices) << name;
  EXPECT_EQ(static_cast<int>(solid.faces.size()), counts.faces) << name;
  EXPECT_EQ(eulerCharacteristic(solid), 2) << name;
  const auto [shortest, longest] = edgeRange(solid);
  EXPECT_NEAR(shortest, 1, 1e-9) << name;
  EXPECT_NEAR(longest, 1, 1e-9) << name;
  EXPECT_GT(volume(solid), 0) << name;
  // Every face is a regular polygon: flat, its corners on a circle about its centre. With edges of 1 the radius is
  // 1 / (2 sin(π/n)).
  for (const auto& face : solid.faces) {
    base::Vec3 centre;
    for (int k : face) centre = centre + solid.vertices[static_cast<std::size_t>(k)];
    centre = centre / static_cast<double>(face.size());
    const base::Vec3 a = solid.vertices[static_cast<std::size_t>(face[0])] - centre,
                     b = solid.vertices[static_cast<std::size_t>(face[1])] - centre;
    const base::Vec3 normal = normalized(cross(a, b));
    for (int k : face) {
      const base::Vec3 p = solid.vertices[static_cast<std::size_t>(k)] - centre;
      EXPECT_NEAR(dot(p, normal), 0, 1e-9) << name;
      EXPECT_NEAR(norm(p), 1 / (2 * std::sin(std::numbers::pi / static_cast<double>(face.size()))), 1e-9) << name;
    }
  }
}

TEST(Solids, PlatonicVolumesAndSurfaces) {
  // Edge 1: volume and surface from the closed formulas.
  struct Case {
    Solid solid;
    Counts counts;
    double volume, surface;
  };
  const double r5 = std::sqrt(5.0);
  const std::vector<Case> cases = {
      {tetrahedron(), {4, 4}, std::sqrt(2.0) / 12, std::sqrt(3.0)},
      {cube(), {8, 6}, 1, 6},
      {octahedron(), {6, 8}, std::sqrt(2.0) / 3, 2 * std::sqrt(3.0)},
      {icosahedron(), {12, 20}, 5 * (3 + r5) / 12, 5 * std::sqrt(3.0)},
      {dodecahedron(), {20, 12}, (15 + 7 * r5) / 4, 3 * std::sqrt(25 + 10 * r5)},
      {prism(6), {12, 8}, 1.5 * std::sqrt(3.0), 6 + 3 * std::sqrt(3.0)},
      {antiprism(4), {8, 10}, std::sqrt(4 + 3 * std::sqrt(2.0)) / 3, 2 + 2 * std::sqrt(3.0)},
  };
  for (const Case& c : cases) {
    expectUniform("", c.solid, c.counts);
    EXPECT_NEAR(volume(c.solid), c.volume, 1e-9);
    EXPECT_NEAR(surfaceArea(c.solid), c.surface, 1e-9);
  }
}

TEST(Solids, ArchimedeanSolids) {
  // Vertices and faces as tabulated; edge 1 volumes of the truncated icosahedron and the snub cube.
  const std::vector<Counts> counts = {{12, 8},  {12, 14}, {24, 14}, {24, 14}, {24, 26},  {48, 26}, {24, 38},
                                      {30, 32}, {60, 32}, {60, 32}, {60, 62}, {120, 62}, {60, 92}};
  const auto solids = archimedeanSolids();
  ASSERT_EQ(solids.size(), counts.size());
  for (std::size_t k = 0; k < solids.size(); ++k) expectUniform(solids[k].first, solids[k].second, counts[k]);
  EXPECT_NEAR(volume(solids[8].second), (125 + 43 * std::sqrt(5.0)) / 4, 1e-9);
  EXPECT_NEAR(volume(solids[6].second), 7.8894773999, 1e-8);
}

TEST(Solids, JohnsonSolids) {
  // Vertices and faces of J1 to J92 as tabulated.
  const std::vector<Counts> counts = {
      {5, 5},   {6, 6},   {9, 8},   {12, 10}, {15, 12}, {20, 17}, {7, 7},   {9, 9},   {11, 11}, {9, 13},  {11, 16},
      {5, 6},   {7, 10},  {8, 9},   {10, 12}, {12, 15}, {10, 16}, {15, 14}, {20, 18}, {25, 22}, {30, 27}, {15, 20},
      {20, 26}, {25, 32}, {30, 37}, {8, 8},   {12, 14}, {16, 18}, {16, 18}, {20, 22}, {20, 22}, {25, 27}, {25, 27},
      {30, 32}, {18, 20}, {18, 20}, {24, 26}, {30, 32}, {30, 32}, {35, 37}, {35, 37}, {40, 42}, {40, 42}, {18, 26},
      {24, 34}, {30, 42}, {35, 47}, {40, 52}, {7, 8},   {8, 11},  {9, 14},  {11, 10}, {12, 13}, {13, 11}, {14, 14},
      {14, 14}, {15, 17}, {21, 16}, {22, 20}, {22, 20}, {23, 24}, {10, 12}, {9, 8},   {10, 10}, {15, 14}, {28, 22},
      {32, 30}, {65, 42}, {70, 52}, {70, 52}, {75, 62}, {60, 62}, {60, 62}, {60, 62}, {60, 62}, {55, 52}, {55, 52},
      {55, 52}, {55, 52}, {50, 42}, {50, 42}, {50, 42}, {45, 32}, {8, 12},  {16, 26}, {10, 14}, {11, 17}, {12, 18},
      {14, 21}, {16, 24}, {14, 14}, {18, 20}};
  const auto solids = johnsonSolids();
  ASSERT_EQ(solids.size(), counts.size());
  for (std::size_t k = 0; k < solids.size(); ++k) expectUniform(solids[k].first, solids[k].second, counts[k]);
  // The last five as tabulated: faces by their number of sides, from 3 to 6.
  const std::vector<std::array<int, 4>> kinds = {
      {16, 2, 0, 0}, {18, 3, 0, 0}, {20, 4, 0, 0}, {8, 2, 4, 0}, {13, 3, 3, 1}};
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    const auto& [name, solid] = solids[87 + k];
    std::array<int, 4> found{};
    for (const auto& face : solid.faces) {
      if (face.size() >= 3 && face.size() <= 6) ++found[face.size() - 3];
    }
    EXPECT_EQ(found, kinds[k]) << name;
  }
  // Edge 1: the square pyramid has the volume √2/6.
  EXPECT_NEAR(volume(solids[0].second), std::sqrt(2.0) / 6, 1e-9);
}

TEST(Solids, AssembliesAndStellations) {
  const Solid menger = mengerStep();
  EXPECT_EQ(eulerCharacteristic(menger), -8);  // three crossing tunnels: a surface of genus 5
  EXPECT_NEAR(volume(menger), 20, 1e-9);
  EXPECT_NEAR(surfaceArea(menger), 72, 1e-9);
  const Solid cross = cubeAssembly({{0, 0, 0}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}});
  EXPECT_NEAR(volume(cross), 5, 1e-9);
  EXPECT_NEAR(surfaceArea(cross), 22, 1e-9);
  EXPECT_EQ(eulerCharacteristic(cross), 2);
  const Solid sierpinski = sierpinskiStep();
  EXPECT_NEAR(volume(sierpinski), 4 * std::sqrt(2.0) / 12, 1e-9);
  EXPECT_NEAR(surfaceArea(sierpinski), 4 * std::sqrt(3.0), 1e-9);
  const Solid star = stellated(octahedron(), 2);
  EXPECT_EQ(star.faces.size(), 24U);
  EXPECT_EQ(eulerCharacteristic(star), 2);
}

TEST(Solids, PrismsAndAntiprismsOfTheArchimedeanList) {
  for (const auto& [name, solid] : uniformPrisms()) {
    const int n = static_cast<int>(solid.vertices.size()) / 2;
    const bool anti = name.find("Antiprisma") != std::string::npos;
    expectUniform(name, solid, {2 * n, anti ? 2 * n + 2 : n + 2});
  }
}

double faceAngleAt(const Solid& solid, const std::vector<int>& face, std::size_t k) {
  const auto at = [&](std::size_t i) { return solid.vertices[static_cast<std::size_t>(face[i % face.size()])]; };
  const base::Vec3 a = normalized(at(k + face.size() - 1) - at(k)), b = normalized(at(k + 1) - at(k));
  return std::acos(dot(a, b)) * 180 / std::numbers::pi;
}

/// The edge lengths of a face, divided by its shortest.
std::vector<double> edgeRatios(const Solid& solid, const std::vector<int>& face) {
  std::vector<double> lengths;
  for (std::size_t k = 0; k < face.size(); ++k)
    lengths.push_back(norm(solid.vertices[static_cast<std::size_t>(face[k])] -
                           solid.vertices[static_cast<std::size_t>(face[(k + 1) % face.size()])]));
  const double shortest = *std::min_element(lengths.begin(), lengths.end());
  for (double& l : lengths) l /= shortest;
  std::sort(lengths.begin(), lengths.end());
  return lengths;
}

/// The smallest sum of the face angles at a corner.
double sharpestCorner(const Solid& solid) {
  std::vector<double> sums(solid.vertices.size());
  for (const auto& face : solid.faces)
    for (std::size_t k = 0; k < face.size(); ++k)
      sums[static_cast<std::size_t>(face[k])] += faceAngleAt(solid, face, k);
  return *std::min_element(sums.begin(), sums.end());
}

TEST(Solids, FurtherPolyhedra) {
  // Vertices, edges and faces as tabulated; the Kepler-Poinsot solids as the surfaces one sees, of triangles only.
  struct Case {
    Counts counts;
    int edges;
    bool equalEdges;
  };
  const std::map<std::string, Case> cases = {
      {"Viereckiges Trapezoeder", {{10, 8}, 16, false}},
      {"Fünfeckiges Trapezoeder", {{12, 10}, 20, false}},
      {"Sechseckiges Trapezoeder", {{14, 12}, 24, false}},
      {"Goldenes Rhomboeder, spitz", {{8, 6}, 12, true}},
      {"Goldenes Rhomboeder, stumpf", {{8, 6}, 12, true}},
      {"Bilinski-Dodekaeder", {{14, 12}, 24, true}},
      {"Rhombenikosaeder", {{22, 20}, 40, true}},
      {"Rhombenenneakontaeder", {{92, 90}, 180, true}},
      {"Gestrecktes Rhombendodekaeder", {{18, 12}, 28, true}},
      {"Kleines Sterndodekaeder", {{32, 60}, 90, false}},
      {"Großes Sterndodekaeder", {{32, 60}, 90, false}},
      {"Großes Dodekaeder", {{32, 60}, 90, false}},
      {"Würfel-Oktaeder-Verbindung", {{26, 48}, 72, false}},
      {"Dodekaeder-Ikosaeder-Verbindung", {{62, 120}, 180, false}},
      {"Jessens Ikosaeder", {{12, 20}, 30, false}},
      {"Schönhardt-Polyeder", {{6, 8}, 12, false}},
      {"Pyritoeder {210}", {{20, 12}, 30, false}},
      {"Disdodekaeder {321}", {{26, 24}, 48, false}},
      {"Tetartoid {321}", {{20, 12}, 30, false}},
      {"Ikositetraeder {211}", {{26, 24}, 48, false}},
      {"Triakisoktaeder {221}", {{14, 24}, 36, false}},
      {"Hexakisoktaeder {321}", {{26, 48}, 72, false}},
      {"Triakistetraeder {211}", {{8, 12}, 18, false}},
      {"Deltoiddodekaeder {221}", {{14, 12}, 24, false}},
      {"Hexakistetraeder {321}", {{14, 24}, 36, false}},
      {"Dreiseitige Doppelpyramide", {{5, 6}, 9, false}},
      {"Fünfseitige Doppelpyramide", {{7, 10}, 15, false}},
      {"Kalkspat-Rhomboeder", {{8, 6}, 12, true}},
      {"Dürer-Körper", {{12, 8}, 18, false}},
  };
  const auto solids = furtherPolyhedra();
  ASSERT_EQ(solids.size(), cases.size());
  std::map<std::string, Solid> byName;
  for (const auto& [name, solid] : solids) {
    ASSERT_TRUE(cases.contains(name)) << name;
    const Case& c = cases.at(name);
    EXPECT_EQ(static_cast<int>(solid.vertices.size()), c.counts.vertices) << name;
    EXPECT_EQ(static_cast<int>(solid.faces.size()), c.counts.faces) << name;
    EXPECT_EQ(edgeCount(solid), c.edges) << name;
    EXPECT_EQ(eulerCharacteristic(solid), 2) << name;
    EXPECT_GT(volume(solid), 0) << name;
    if (c.equalEdges) {
      const auto [shortest, longest] = edgeRange(solid);
      EXPECT_NEAR(longest / shortest, 1, 1e-9) << name;
    }
    byName[name] = solid;
  }
  // Golden rhombi have the angle arctan 2; three acute ones meet at a corner of the pointed rhombohedron only.
  const double golden = std::atan(2.0) * 180 / std::numbers::pi;
  EXPECT_NEAR(sharpestCorner(byName["Goldenes Rhomboeder, spitz"]), 3 * golden, 1e-9);
  EXPECT_NEAR(sharpestCorner(byName["Goldenes Rhomboeder, stumpf"]), 2 * golden + (180 - golden), 1e-9);
  for (const char* name : {"Bilinski-Dodekaeder", "Rhombenikosaeder"}) {
    for (const auto& face : byName[name].faces) {
      const double a = faceAngleAt(byName[name], face, 0);
      EXPECT_NEAR(std::min(a, 180 - a), golden, 1e-9) << name;
    }
  }
  // The spikes of the stellated dodecahedra are golden triangles, their legs φ times the base; the dents of the great
  // dodecahedron have a base φ times their legs.
  const double phi = std::numbers::phi;
  for (const auto& [name, ratios] :
       std::map<std::string, std::vector<double>>{{"Kleines Sterndodekaeder", {1, phi, phi}},
                                                  {"Großes Sterndodekaeder", {1, phi, phi}},
                                                  {"Großes Dodekaeder", {1, 1, phi}}}) {
    for (const auto& face : byName[name].faces) {
      const std::vector<double> r = edgeRatios(byName[name], face);
      for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(r[k], ratios[k], 1e-9) << name;
    }
  }
  // Jessen's icosahedron: the eight equilateral triangles have the side √6, the six folded edges the length 4.
  EXPECT_NEAR(edgeRange(byName["Jessens Ikosaeder"]).second / edgeRange(byName["Jessens Ikosaeder"]).first,
              4 / std::sqrt(6.0), 1e-9);
  // Jessen's and Schönhardt's polyhedra are not convex: their hulls are larger.
  for (const char* name : {"Jessens Ikosaeder", "Schönhardt-Polyeder", "Großes Dodekaeder"})
    EXPECT_LT(volume(byName[name]), volume(convexHull(byName[name].vertices)) - 1e-6) << name;
  // The face of a crystal form {hkl} stands square to (h, k, l) in some order and with some signs.
  for (const auto& [name, hkl] : std::map<std::string, std::array<double, 3>>{{"Pyritoeder {210}", {2, 1, 0}},
                                                                              {"Disdodekaeder {321}", {3, 2, 1}},
                                                                              {"Tetartoid {321}", {3, 2, 1}},
                                                                              {"Ikositetraeder {211}", {2, 1, 1}},
                                                                              {"Triakisoktaeder {221}", {2, 2, 1}},
                                                                              {"Hexakisoktaeder {321}", {3, 2, 1}},
                                                                              {"Triakistetraeder {211}", {2, 1, 1}},
                                                                              {"Deltoiddodekaeder {221}", {2, 2, 1}},
                                                                              {"Hexakistetraeder {321}", {3, 2, 1}}}) {
    const Solid& form = byName[name];
    for (const auto& face : form.faces) {
      const base::Vec3 a = form.vertices[static_cast<std::size_t>(face[0])],
                       b = form.vertices[static_cast<std::size_t>(face[1])],
                       c = form.vertices[static_cast<std::size_t>(face[2])];
      const base::Vec3 n = normalized(cross(b - a, c - a));
      std::array<double, 3> m = {std::abs(n.x), std::abs(n.y), std::abs(n.z)};
      std::sort(m.begin(), m.end(), std::greater{});
      const double scale = std::sqrt(hkl[0] * hkl[0] + hkl[1] * hkl[1] + hkl[2] * hkl[2]);
      for (int i = 0; i < 3; ++i) EXPECT_NEAR(m[i], hkl[i] / scale, 1e-9) << name;
    }
  }
  // Calcite: faces of 101°55′ and 78°05′. Dürer's solid: six pentagons, two triangles, every corner on a sphere.
  for (const auto& face : byName["Kalkspat-Rhomboeder"].faces) {
    const double a = faceAngleAt(byName["Kalkspat-Rhomboeder"], face, 0);
    EXPECT_NEAR(std::max(a, 180 - a), 101 + 55.0 / 60, 1e-9);
  }
  const Solid& duerer = byName["Dürer-Körper"];
  base::Vec3 centre;
  for (const base::Vec3& p : duerer.vertices) centre = centre + p / 12.0;
  for (const base::Vec3& p : duerer.vertices) EXPECT_NEAR(norm(p - centre), norm(duerer.vertices[0] - centre), 1e-9);
  int pentagons = 0;
  for (const auto& face : duerer.faces) pentagons += face.size() == 5;
  EXPECT_EQ(pentagons, 6);
}

}  // namespace
}  // namespace topics::constructions
