#include "topics/science/lattices/structures.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/resources.h"

namespace topics::science {
namespace {

using testing::DoubleNear;

double distance(const base::Vec3& p, const base::Vec3& q) {
  return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z));
}

class Structures : public testing::Test {
 protected:
  std::vector<std::string> molek1 = base::textlisteladen("molek1");
  std::vector<std::string> mgitter = base::textlisteladen("mgitter");
  std::vector<std::string> molekul = base::textlisteladen("molekul");
};

TEST_F(Structures, SectionsNameTheFourteenLatticesAndTheirOptions) {
  const StructureSection lattices = readSection(molek1, StructureMode::Lattices);
  ASSERT_EQ(lattices.names.size(), 14u);
  EXPECT_EQ(structureTitle(lattices.names[1], StructureMode::Lattices), "Kubisch-raumzentriertes Gitter");
  EXPECT_TRUE(lattices.showsOptions());
  EXPECT_TRUE(lattices.firstOptionChecked);
  EXPECT_EQ(lattices.firstOption, "Kanten zeigen");
  const StructureSection molecules = readSection(molek1, StructureMode::Molecules);
  EXPECT_FALSE(molecules.firstOptionChecked);
  EXPECT_EQ(molecules.secondOption, "Elementsymbole");
  EXPECT_TRUE(readSection({"{5", "x", "A"}, StructureMode::Lattices).flagLine.empty());
}

TEST_F(Structures, CellsHaveTheirCentredPoints) {
  // Body-centred: the ninth point is equally far from all eight corners.
  const Points body = latticeCell(mgitter, 1, 75);
  ASSERT_EQ(body.size(), 9u);
  for (int k = 1; k < 8; ++k) EXPECT_THAT(distance(body[8], body[k]), DoubleNear(distance(body[8], body[0]), 1e-2));
  EXPECT_THAT(distance(body[0], body[1]), DoubleNear(100, 0.01));
  EXPECT_EQ(latticeCell(mgitter, 2, 75).size(), 14u);
  EXPECT_EQ(latticeCell(mgitter, 8, 75).size(), 10u);
  EXPECT_EQ(latticeCell(mgitter, 13, 75).size(), 14u);
  // The scale stretches the cell.
  EXPECT_THAT(distance(latticeCell(mgitter, 0, 150)[0], latticeCell(mgitter, 0, 150)[1]), DoubleNear(200, 0.02));
  EXPECT_TRUE(latticeCell(mgitter, 14, 75).empty());
  EXPECT_TRUE(latticeCell({"[5000]", "3", "1 2 3", "x"}, 0, 75).empty());
}

TEST_F(Structures, NeighbourCellsAreMovedByTheCellVectors) {
  const Points cell = latticeCell(mgitter, 0, 75);
  const Points all = withNeighbours(cell);
  ASSERT_EQ(all.size(), 5 * cell.size());
  const base::Vec3 u = cell[3] - cell[1];
  EXPECT_THAT(distance(all[cell.size()], cell[0] + u), DoubleNear(0, 1e-9));
  // Every edge of the table names a point of the cell.
  for (int entry = 0; entry < kLatticeCount; ++entry) {
    const int points = static_cast<int>(latticeCell(mgitter, entry, 75).size());
    for (const auto& line : cellEdges(entry)) {
      for (const int k : line) EXPECT_LT(k, points) << entry;
    }
  }
}

TEST_F(Structures, MoleculesHaveTheirBondGeometry) {
  const std::optional<Molecule> methane = readMolecule(molekul, "Methan");
  ASSERT_TRUE(methane);
  ASSERT_EQ(methane->atoms.size(), 5u);
  EXPECT_EQ(methane->formula, "CH4");
  // C-H 1.09 Å and the tetrahedral angle between the bonds, at 42 pixels per ångström, drawn 1.04 times as large.
  const double pixels = 42 * 1.04;
  const base::Vec3 c = methane->atoms[0];
  for (int k = 1; k <= 4; ++k) EXPECT_THAT(distance(c, methane->atoms[k]), DoubleNear(1.09 * pixels, 0.05));
  const base::Vec3 h1 = methane->atoms[1] - c, h2 = methane->atoms[2] - c;
  const double cosine = (h1.x * h2.x + h1.y * h2.y + h1.z * h2.z) / (1.09 * pixels * 1.09 * pixels);
  EXPECT_THAT(cosine, DoubleNear(-1.0 / 3, 1e-3));
  const std::optional<Molecule> benzene = readMolecule(molekul, "Benzol");
  ASSERT_TRUE(benzene);
  EXPECT_THAT(distance(benzene->atoms[0], benzene->atoms[3]), DoubleNear(2 * 1.39 * pixels, 0.1));
  EXPECT_FALSE(readMolecule(molekul, "Gold"));
  EXPECT_FALSE(readMolecule({"[X]", "1", "1 2 3"}, "X"));
}

TEST_F(Structures, TurningKeepsDistancesAndOrdersByDepth) {
  Points points = {{10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
  turn(points, 90, 0, 0);
  EXPECT_THAT(points[0].y, DoubleNear(10, 1e-9));
  turn(points, 17, -33, 71);
  EXPECT_THAT(distance(points[0], points[1]), DoubleNear(std::sqrt(200.0), 1e-9));
  EXPECT_THAT(backToFront({{0, 0, 1}, {0, 0, 5}, {0, 0, 5}, {0, 0, -2}}, 4), testing::ElementsAre(1, 2, 0, 3));
  EXPECT_THAT(backToFront({{0, 0, 1}, {0, 0, 5}}, 1), testing::ElementsAre(0));
}

}  // namespace
}  // namespace topics::science
