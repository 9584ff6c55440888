#include "topics/science/science_topics/polyhedron_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/error.h"

namespace topics::science {
namespace {

using testing::ElementsAre;

PointModel triangle() { return readModel({"A\t(0|0|0)", "B\t(1|0|0)", "C\t(0|1|2,5)", "#", "A-B", "B-C", "C-A", "#"}); }

TEST(PolyhedronBuilder, NamesPointsByLetterThenByNumber) {
  for (const auto& [number, name] : {std::pair{1, "A"}, {26, "Z"}, {27, "P27"}, {200, "P200"}}) {
    EXPECT_EQ(pointName(number), name);
    EXPECT_EQ(pointNumber(name), number);
  }
  EXPECT_EQ(pointNumber("b"), 2);
  EXPECT_EQ(pointNumber("X1"), 1);  // a longer name counts by the number after its first character
  EXPECT_EQ(pointNumber(""), std::nullopt);
  EXPECT_EQ(pointNumber("?"), std::nullopt);
  EXPECT_EQ(pointNumber("PQ"), std::nullopt);
  // Only a letter and decimal digits name a point: a number must not be read out of a typed sign or digit.
  for (const char* typed : {"-5", "15", "+5", "P+5", "P-5", "Px1B", "P$1B", "P0", "P201", "P 5", "P2000000000"}) {
    EXPECT_EQ(pointNumber(typed), std::nullopt) << typed;
  }
}

TEST(PolyhedronBuilder, FilesAreReadAndWrittenAsPointLinesAndEdgeLines) {
  const PointModel model = triangle();
  ASSERT_EQ(model.points.size(), 3u);
  EXPECT_DOUBLE_EQ(model.points[2].z, 2.5);
  EXPECT_THAT(modelLines(model),
              ElementsAre("A\t(0|0|0)", "B\t(1|0|0)", "C\t(0|1|2.5)", "#", "A-B", "B-C", "C-A", "#"));
}

TEST(PolyhedronBuilder, DamagedFilesAreRefusedWithTheirLine) {
  const auto message = [](const platform::Lines& lines) {
    try {
      readModel(lines);
    } catch (const platform::Error& error) {
      return std::string(error.what());
    }
    return std::string("gelesen");
  };
  EXPECT_EQ(message({"A\t(0|0|0)", "A-B", "#"}), "Zeile 2: Ein Punkt steht als Name, Tabulator und (x|y|z).");
  EXPECT_EQ(message({"A\t(0|0|0)", "#", "A-B", "#"}), "Zeile 3: Die Kante „A-B“ verbindet keine zwei Punkte.");
  EXPECT_EQ(message({"A\t(0|x|0)", "#", "#"}), "Zeile 1: „x“ ist keine Zahl.");
  EXPECT_EQ(message({"A\t(0|1e308|0)", "#", "#"}), "Zeile 1: Die Koordinaten reichen von -1000 bis 1000.");
  EXPECT_EQ(message({"A\t(0|0|0)"}), "Nach den Punkten fehlt die Zeile „#“.");
  EXPECT_EQ(message({"A\t(0|0|0)", "#", "A-A"}), "Nach den Kanten fehlt die Zeile „#“.");
  // Edges name points by their places, so a point named otherwise would be another one.
  EXPECT_EQ(message({"A\t(0|0|0)", "C\t(1|0|0)", "#", "#"}), "Zeile 2: Der Punkt an dieser Stelle heißt B, nicht „C“.");
  platform::Lines many;
  for (int i = 1; i <= kMostPoints + 1; ++i) many.push_back(pointName(i) + "\t(0|0|0)");
  many.insert(many.end(), {"#", "#"});
  EXPECT_EQ(message(many), "Ein Körper hat höchstens 200 Punkte.");
}

TEST(PolyhedronBuilder, RemovingAPointDropsItsEdgesAndRenamesTheLaterPoints) {
  PointModel model;
  for (int i = 0; i < 28; ++i) model.points.push_back({double(i), 0, 0});
  model.edges = {{0, 27}, {25, 26}, {26, 27}, {1, 2}};
  EXPECT_EQ(edgeLine(model, 0), "A-P28");
  removePoint(model, 26);  // P27
  EXPECT_EQ(model.points.size(), 27u);
  ASSERT_EQ(model.edges.size(), 2u);
  EXPECT_EQ(edgeLine(model, 0), "A-P27");
  EXPECT_EQ(edgeLine(model, 1), "B-C");
  EXPECT_EQ(pointLine(27, model.points[26]), "P27\t(27|0|0)");
}

TEST(PolyhedronBuilder, AnEdgeIsAddedOnceInEachDirection) {
  PointModel model = triangle();
  EXPECT_FALSE(addEdge(model, 0, 1));
  EXPECT_TRUE(addEdge(model, 1, 0));
  EXPECT_EQ(typedEdge(model, "c", " A "), (std::pair{2, 0}));
  EXPECT_THROW(typedEdge(model, "A", "D"), platform::Error);
  EXPECT_THROW(checkedPoint({0, 0, 1e308}), platform::Error);
}

TEST(PolyhedronBuilder, TurningAndTheViewsAreInverseToEachOther) {
  const double phi = 30 * std::numbers::pi / 180;
  const base::Vec3 p{1, 2, 3};
  const base::Vec3 seen = turned(p, phi);
  EXPECT_NEAR(seen.x, std::cos(phi) + 2 * std::sin(phi), 1e-12);
  const base::Vec3 back = unturned(seen, phi);
  EXPECT_NEAR(back.x, 1, 1e-12);
  EXPECT_NEAR(back.y, 2, 1e-12);
  const TwoPlaneProjection view{.W = 400, .H = 600, .scale = 50};
  EXPECT_EQ(view.top({1, 2, 3}), (ui::Point{250, 550}));  // below the ground line at 300
  EXPECT_EQ(view.front({1, 2, 3}), (ui::Point{250, 0}));  // z = 3 rises 150 pixels above 150
  const auto [u, v] = view.fromTop({250, 550});
  EXPECT_DOUBLE_EQ(u, 1);
  EXPECT_DOUBLE_EQ(v, 2);
  const auto [u2, z] = view.fromFront({250, 0});
  EXPECT_DOUBLE_EQ(u2, 1);
  EXPECT_DOUBLE_EQ(z, 3);
}

TEST(PolyhedronBuilder, ObliqueViews) {
  // Isometry: the u axis down to the left at 30°, the v axis down to the right, z up.
  const Axonometry& isometry = kAxonometries[1];
  EXPECT_EQ(oblique(isometry, {1, 0, 0}, 100, 400, 400), (ui::Point{113, 250}));
  EXPECT_EQ(oblique(isometry, {0, 1, 0}, 100, 400, 400), (ui::Point{287, 250}));
  EXPECT_EQ(oblique(isometry, {0, 0, 1}, 100, 400, 400), (ui::Point{200, 100}));
  // Cabinet projection: the depth axis at 180° + arctan 2, halved.
  EXPECT_NEAR(kAxonometries[2].vAngle, 180 + std::atan(2.0) * 180 / std::numbers::pi, 0.01);
  const Axonometry& trimetry = kAxonometries[5];
  EXPECT_EQ(trimetry.name, "Trimetrie");
  EXPECT_EQ(oblique(trimetry, {1, 0, 0}, 100, 400, 400), (ui::Point{110, 208}));
}

}  // namespace
}  // namespace topics::science
