#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "base/globals.h"
#include "base/number_text.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/constructions/polyhedra/polyhedra_window.h"
#include "topics/constructions/polyhedra/polyhedron_catalogue.h"
#include "topics/constructions/polyhedra/polyhedron_model.h"
#include "topics/constructions/polyhedra/solid_measures.h"

namespace topics::constructions {
namespace {

using base::Vec3;
using testing::Contains;
using testing::ElementsAre;

double measure(const std::vector<MeasureLine>& lines, const std::string& caption) {
  for (const MeasureLine& line : lines) {
    if (line.caption == caption) return base::textzuzahl(line.value.substr(0, line.value.find("°")));
  }
  return NAN;
}

class Polyhedra : public testing::Test {
 protected:
  support::Override<bool> comma{base::dezimalkomma, false};
};

TEST_F(Polyhedra, MeasuresFollowTheClosedFormulas) {
  EXPECT_EQ(measure(polyhedronMeasures(5, 3, 4, 12, 0), "Volumen"), 144);
  EXPECT_EQ(measure(polyhedronMeasures(5, 3, 4, 12, 0), "Oberfläche"), 192);
  EXPECT_EQ(measure(polyhedronMeasures(5, 3, 4, 12, 0), "Raumdiagonale"), 13);
  // A cuboid of 10^-4 · 10^-4 · 10^-5 has the volume 10^-13, no 0; a cylinder of radius and height 10^-3 the volume
  // π·10^-9.
  EXPECT_NEAR(measure(polyhedronMeasures(5, 1e-4, 1e-4, 1e-5, 0), "Volumen"), 1e-13, 1e-17);
  EXPECT_NEAR(measure(curvedSolidMeasures(0, 1e-3, 1e-3, 0), "Volumen"), std::numbers::pi * 1e-9, 1e-13);
  EXPECT_TRUE(polyhedronMeasures(1, 0, 1, 1, 1).empty());
  EXPECT_TRUE(polyhedronMeasures(1, -2, 1, 1, 1).empty());
  EXPECT_TRUE(curvedSolidMeasures(0, 1, 0, 0).empty());
  EXPECT_TRUE(curvedSolidMeasures(2, 1, 1, 1.5).empty());
  EXPECT_NEAR(measure(curvedSolidMeasures(1, 3, 4, 0), "Seitenlinie"), 5, 1e-9);
  EXPECT_NEAR(measure(curvedSolidMeasures(1, 3, 4, 0), "Volumen"), 12 * std::numbers::pi, 1e-4);
  // A square pyramid of base 2 and height 2: its face stands at arctan 2 and its edge at arctan √2 to the base.
  const auto pyramid = polyhedronMeasures(6, 2, 2, 0, 0);
  EXPECT_EQ(pyramid[5].caption, "Seitenwinkel");
  EXPECT_EQ(pyramid[5].value, "63.4349°");
  EXPECT_EQ(pyramid[6].value, "54.7356°");
  // The same angles for a pentagonal pyramid: the apothem, then the circumradius, against the height.
  const auto five = polyhedronMeasures(8, 1, 2, 0, 0);
  EXPECT_NEAR(measure(five, "Seitenwinkel"), std::atan(2 / 0.6881909602) * 180 / std::numbers::pi, 1e-4);
  EXPECT_NEAR(measure(five, "Kantenwinkel"), std::atan(2 / 0.8506508084) * 180 / std::numbers::pi, 1e-4);
  // The hexagonal bipyramid is two pyramids, and the pentagonal frustum's slant height uses the apothem.
  EXPECT_NEAR(measure(polyhedronMeasures(26, 1, 2, 0, 0), "Volumen"), 2 * 2.598076211 * 1 / 3, 1e-4);
  EXPECT_NEAR(measure(polyhedronMeasures(23, 2, 1, 1, 0), "Seitenhöhe hs"), std::hypot(0.6881909602, 1), 1e-4);
}

TEST_F(Polyhedra, SolidsBuiltFromDimensionsHaveTheirMeasuredVolume) {
  // The vertices for A to D, and the dimensions a to d of the formulas that they stand for.
  struct Case {
    int position;
    std::array<double, 4> half, dimensions;
  };
  const std::vector<Case> cases = {
      {5, {1, 0.8, 0.6, 0}, {2, 1.6, 1.2, 0}}, {6, {1, 0.8, 0, 0}, {2, 1.6, 0, 0}},
      {7, {1, 0.8, 0, 0}, {2, 1.6, 0, 0}},     {8, {1, 2, 0, 0}, {1, 2, 0, 0}},
      {9, {1, 2, 0, 0}, {1, 2, 0, 0}},         {10, {1, 0.5, 0.6, 0}, {2, 1, 1.2, 0}},
      {11, {1, 0.5, 0.6, 0}, {2, 1, 1.2, 0}},  {12, {1, 0.8, 0.6, 0.5}, {2, 1.6, 1.2, 1}},
      {13, {1, 2, 0, 0}, {1.5, 3, 0, 0}},      {21, {1, 0.8, 0, 0}, {2, 1.6, 0, 0}},
      {22, {1, 0.8, 0, 0}, {2, 1.6, 0, 0}},    {23, {1, 0.8, 0.6, 0}, {1, 0.8, 0.6, 0}},
      {24, {1, 0.8, 0, 0}, {1, 0.8, 0, 0}},    {26, {1, 0.8, 0, 0}, {2, 1.6, 0, 0}},
  };
  for (const Case& c : cases) {
    const auto& h = c.half;
    const Solid solid = convexHull(*codeSolidVertices(c.position, h[0], h[1], h[2], h[3]));
    EXPECT_EQ(eulerCharacteristic(solid), 2) << c.position;
    const auto& d = c.dimensions;
    const auto lines = polyhedronMeasures(c.position, d[0], d[1], d[2], d[3]);
    // Four decimals, and the rounded constants of the triangular prism.
    EXPECT_NEAR(measure(lines, "Volumen"), volume(solid), 1e-4 + 5e-4 * volume(solid)) << c.position;
    EXPECT_NEAR(measure(lines, "Oberfläche"), surfaceArea(solid), 1e-4 + 5e-4 * surfaceArea(solid)) << c.position;
  }
}

TEST_F(Polyhedra, ListSolidsAndTheirMeasures) {
  // Edge 1: the formulas of the Platonic solids, the cube bodies, the Menger and Sierpinski steps.
  for (int position : {0, 1, 2, 3, 4, 14, 16, 17, 18, 19, 20, 25}) {
    const Solid solid = withUnitEdges(listPolyhedron(position));
    const auto lines = polyhedronMeasures(position, 1, 1, 1, 1);
    EXPECT_NEAR(measure(lines, "Volumen"), volume(solid), 1e-4 + 2e-4 * volume(solid)) << position;
    EXPECT_NEAR(measure(lines, "Oberfläche"), surfaceArea(solid), 1e-4 + 2e-4 * surfaceArea(solid)) << position;
  }
  // Every position of the section table holds a solid; the Johnson solids are all 92 there are.
  for (const auto& [kind, count] :
       {std::pair{kPolyeder, 70U}, {kKrummlinig, 6U}, {kArchimedisch, 26U}, {kJohnson, 92U}}) {
    const std::vector<std::string> names = catalogueNames(kind);
    EXPECT_EQ(names.size(), count) << kind;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << kind;
  }
  for (int position = 27; position < 70; ++position) EXPECT_FALSE(listPolyhedron(position).faces.empty()) << position;
  const PolyhedronLists lists = polyhedronLists();
  EXPECT_EQ(lists.polyab.size(), 61U);
  EXPECT_EQ(lists.polyst.size(), 81U);
  const SolidLists solids(lists.mpoly1, lists.mpoly2);
  EXPECT_EQ(solids.vertices(2)->size(), 8U);
  EXPECT_EQ(solids.faces(2)->size(), 6U);
  // The truncated icosidodecahedron has 120 vertices: face characters beyond 127 survive the list.
  const auto great = solids.faces(4012);
  ASSERT_TRUE(great);
  int highest = 0;
  for (const std::string& face : *great) {
    for (char c : face) highest = std::max(highest, vertexOf(c));
  }
  EXPECT_EQ(highest, 119);
  EXPECT_FALSE(solids.vertices(77777));
  EXPECT_FALSE(SolidLists({"[1]", "5", "0 0 0"}, {}).vertices(1));
}

PolyhedronModel cubeModel() {
  PolyhedronModel model;
  const Solid cube = withUnitEdges(listPolyhedron(1));
  std::vector<std::string> faces;
  for (const auto& face : cube.faces) {
    std::string text;
    for (int k : face) text += faceCharacter(k);
    faces.push_back(text);
  }
  model.set(cube.vertices, faces);
  model.computeFaceRecords(23);
  return model;
}

TEST_F(Polyhedra, TruncationAndStellation) {
  PolyhedronModel cut = cubeModel();
  ASSERT_TRUE(cut.abstumpfen(0.33));
  EXPECT_EQ(cut.ecken.size(), 32U);
  EXPECT_EQ(cut.flaechen.size(), 14U);
  int octagons = 0, triangles = 0;
  for (const std::string& face : cut.flaechen) {
    octagons += face.size() == 8;
    triangles += face.size() == 3;
  }
  EXPECT_EQ(octagons, 6);
  EXPECT_EQ(triangles, 8);
  // At 0.5 the two new vertices of an edge meet at its midpoint.
  cut.moveTruncation(0.5);
  const auto [a, b] = cut.kantenherkunft[8];
  EXPECT_NEAR(
      norm(cut.ecken[8] - (cut.ecken[static_cast<std::size_t>(a)] + cut.ecken[static_cast<std::size_t>(b)]) / 2), 0,
      1e-12);
  PolyhedronModel star = cubeModel();
  ASSERT_TRUE(star.sternkoerperbilden(0.33));
  EXPECT_EQ(star.flaechen.size(), 24U);
  EXPECT_EQ(star.ecken.size(), 14U);
  star.moveApexes(-0.5);
  EXPECT_NEAR(norm(star.ecken[8]), 0.25, 1e-12);  // half the distance 0.5 of a face centre
  // The great rhombicosidodecahedron would need 120 + 2 · 180 vertices.
  const PolyhedronLists lists = polyhedronLists();
  const SolidLists solids(lists.mpoly1, lists.mpoly2);
  PolyhedronModel big;
  ASSERT_TRUE(big.set(*solids.vertices(4012), *solids.faces(4012)));
  big.computeFaceRecords(23);
  const std::size_t faces = big.flaechen.size();
  EXPECT_FALSE(big.abstumpfen(0.33));
  EXPECT_EQ(big.ecken.size(), 120U);
  EXPECT_EQ(big.flaechen.size(), faces);
}

class PolyhedraWindow : public Polyhedra {
 protected:
  PolyhedraWindow() {
    driver.open<TFpoly>();
    driver.resize({1024, 768});
  }
  void choose(const std::string& name) {
    const auto items = driver.items("Körper");
    driver.select("Körper", static_cast<int>(std::find(items.begin(), items.end(), name) - items.begin()));
  }
  ui::Driver driver;
};

TEST_F(PolyhedraWindow, ChoosesKindsAndSolids) {
  EXPECT_EQ(driver.info("Körper").content, "Tetraeder");
  EXPECT_THAT(driver.info("Körper im Bild").items, Contains("Volumen"));
  driver.set("Polyederart", 4);
  choose("Würfel");
  EXPECT_EQ(driver.text("Seitenflächen"), "14");
  driver.set("Polyederart", 5);
  EXPECT_TRUE(driver.has("Pyramidenh."));
  choose("Würfel");
  EXPECT_EQ(driver.text("Seitenflächen"), "24");
  driver.set("Polyederart", 0);
  choose("Quader");
  driver.set("Länge a", "0");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "Länge a: erlaubt sind Werte über 0 bis 10000.");
  driver.click("OK");
  driver.set("Länge a", "3");
  // The edge of a solid from the list sets only its results; a bad one is refused all the same.
  choose("Tetraeder");
  driver.set("Kante a", "abc");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "„abc“ ist für Kante a keine Zahl.");
  driver.click("OK");
  driver.set("Kante a", "1");
  choose("Quader");
  driver.click("Koordinatentabelle");
  const auto table = driver.items("Punktkoordinaten");
  EXPECT_EQ(table.front(), "\tX\tY\tZ");
  EXPECT_THAT(table, Contains("Ecken der Seitenflächen"));
  EXPECT_EQ(table.size(), 1U + 8 + 3 + 6);
}

TEST_F(PolyhedraWindow, ARefusedSizeLeavesNoSolidNorMeasuresOfTheLastOne) {
  driver.set("Polyederart", 1);
  choose("Hohlzylinder");
  driver.click("Darstellung");
  // R = 1, h = 1.5, r = 0.6: V = π (R² − r²) h = 0.96 π
  EXPECT_THAT(driver.info("Körper im Bild").items, Contains("3.01593"));
  for (const auto& [field, typed, message] :
       {std::tuple{"Innenradius r", "2", "Der Innenradius r muss kleiner als der Außenradius R sein."},
        {"Innenradius r", "1", "Der Innenradius r muss kleiner als der Außenradius R sein."},
        {"Außenradius R", "abc", "„abc“ ist für Außenradius R keine Zahl."}}) {
    support::expectRefusal(driver, {field, typed, message}, [&] { driver.click("Darstellung"); });
    EXPECT_TRUE(driver.info("Körper im Bild").items.empty()) << typed;
    driver.set("Innenradius r", "0.6");
    driver.set("Außenradius R", "1");
  }
  choose("Kegelstumpf");
  driver.set("Deckradius r", "1.5");
  driver.click("Darstellung");
  EXPECT_EQ(driver.message(), "Der Deckradius r muss kleiner als der Grundradius R sein.");
}

TEST_F(PolyhedraWindow, TurnsZoomsAndDeforms) {
  driver.click("Rotation");
  EXPECT_EQ(driver.text("Abbruch"), "Abbruch");
  driver.tick(3);
  driver.click("Abbruch");
  EXPECT_FALSE(driver.hasRunningTimer());
  for (int k = 0; k < 200; ++k) driver.click("Verkleinern");
  driver.click("Grundgröße");
  driver.drag("Körper im Bild", {100, 100}, {160, 100});
  driver.set("Polyederart", 5);
  driver.click("stetige Verformung");
  driver.tick(5);
  EXPECT_EQ(driver.text("Abstumpfung"), "0.38");
}

TEST_F(PolyhedraWindow, TheTableOfVerticesFollowsThePyramidsAndTheTruncation) {
  for (const int kind : {4, 5}) {  // truncations, star bodies
    driver.set("Polyederart", kind);
    driver.click("Darstellung");
    driver.click("Koordinatentabelle");
    const std::vector<std::string> before = driver.items("Punktkoordinaten");
    driver.set("Abstumpfung", "0.45");
    const std::vector<std::string> moved = driver.items("Punktkoordinaten");
    EXPECT_NE(moved, before) << kind;
    driver.click("Verkleinern");
    EXPECT_NE(driver.items("Punktkoordinaten"), moved) << kind;
    driver.click("Koordinatentabelle");
  }
}

}  // namespace
}  // namespace topics::constructions
