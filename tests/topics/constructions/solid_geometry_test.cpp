#include "topics/constructions/polyhedra/solid_geometry.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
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

}  // namespace
}  // namespace topics::constructions
