#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/tool_hints.h"
#include "topics/triangle/affine_maps/affine_window.h"
#include "topics/triangle/affine_maps/motions.h"
#include "topics/triangle/plane_geometry/plane_listing.h"

namespace topics::triangle {
namespace {

using support::Override;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class AffineMaps : public testing::Test {
 protected:
  Override<bool> comma{base::dezimalkomma, false};
};

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-12);
  EXPECT_NEAR(actual.y, expected.y, 1e-12);
}

TEST_F(AffineMaps, MotionsMapPointsAsGeometryWants) {
  struct Case {
    Motion motion;
    Vec2 from, to;
  };
  const std::vector<Case> cases{
      {{0, 1, {2, -1}}, {1, 1}, {3, 0}},          {{1, 1, {0, 0, 1, 1}}, {2, 0}, {0, 2}},
      {{1, 1, {2, 0, 2, 5}}, {3, 1}, {1, 1}},     {{1, 1, {0, 1, 4, 1}}, {3, 3}, {3, -1}},
      {{1, 1, {1, 1, 1, 1}}, {3, 2}, {-1, 0}},  // P = Q: the reflection in P
      {{2, 1, {1, 1}}, {3, 0}, {-1, 2}},          {{3, 1, {1, 1, 0}}, {5, 7}, {1, 1}},
      {{3, 1, {1, 1, -1}}, {3, 0}, {-1, 2}},      {{4, 1, {0, 0, 90}}, {1, 0}, {0, 1}},
      {{5, 1, {0, 0, 90, 2}}, {1, 0}, {0, 2}},    {{6, 1, {2}}, {1, 1}, {3, 1}},
      {{7, 1, {0, 1, -1, 0}}, {1, 0}, {0, 1}},    {{8, 1, {1, 1, 3, 1, 45}}, {0, 1}, {0, 1}},
      {{8, 1, {1, 1, 3, 1, 45}}, {5, 0}, {4, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.motion.name());
    expectNear(c.motion.apply(c.from), c.to);
  }
}

TEST_F(AffineMaps, PolygonMeasures) {
  const PolygonMeasures square = polygonmasse({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  EXPECT_DOUBLE_EQ(square.perimeter, 4);
  EXPECT_DOUBLE_EQ(square.area, 1);
  expectNear(square.vertexCentroid, {0.5, 0.5});
  expectNear(square.areaCentroid, {0.5, 0.5});
  EXPECT_DOUBLE_EQ(polygonmasse({{0, 0}, {0, 1}, {1, 1}, {1, 0}}).area, -1);
  const PolygonMeasures segment = polygonmasse({{0, 0}, {3, 4}});
  EXPECT_DOUBLE_EQ(segment.perimeter, 10);
  EXPECT_DOUBLE_EQ(segment.area, 0);
  expectNear(segment.areaCentroid, {0, 0});
  expectNear(polygonmasse({{0, 0}, {1, 1}, {2, 2}}).areaCentroid, {0, 0});
  // An L of three unit squares: its centroid is (5/6 | 5/6).
  expectNear(polygonmasse({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}).areaCentroid, {5.0 / 6, 5.0 / 6});
}

TEST_F(AffineMaps, TheListingNamesImagesAfterTheActiveMotions) {
  EXPECT_EQ(bildpunktname(0, 0), "A");
  EXPECT_EQ(bildpunktname(1, 1), "B'");
  EXPECT_EQ(bildpunktname(2, 2), "C\"");
  EXPECT_EQ(bildpunktname(0, 12), "A12");
  const Motions motions{{0, 1, {1, 0}}, {4, 1, {0, 0, 90}}, {0, 2, {0, 1}}};
  const platform::Lines lines = bewegungsliste({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, motions, {true, false, true});
  EXPECT_THAT(lines, IsSupersetOf({"Umfang des N-Ecks\t4", "Fläche des N-Ecks\t1", "Eckenschwerpunkt\t(0.5|0.5)",
                                   "Bildpunkt A'\t(1|0)", "Bildpunkt D\"\t(1|2)"}));
  EXPECT_THAT(lines, Not(Contains("Drehung 1")));
  // Without vertices every active motion still lists its data.
  EXPECT_THAT(bewegungsliste({}, {{7, 1, {1, 0, 2, 1}}}, {true}),
              ElementsAre("Affine Abbildung 1", "Abbildungsmatrix\t1 ; 2", "\t0 ; 1", kTrennlinie));
}

/// The rule of the window's value fields.
const ui::FieldRule kRule{.takes = ui::Takes::Number, .min = -1e6, .max = 1e6, .mayBeEmpty = true};

TEST_F(AffineMaps, FilesAreCheckedAndOrdinalsGivenAnew) {
  MotionFile file;
  file.cells[0] = "1,5";
  file.cells[1] = "2";
  file.motions = {{3, 1, {0, 0, 2}}, {3, 2, {1, 1, 0.5}}};
  const platform::Lines lines = motionFileLines(file);
  ASSERT_EQ(lines.size(), 20U + 2 * 5);
  EXPECT_EQ(lines[20], "#3");
  const MotionFile read = parseMotionFile(lines, kRule);
  EXPECT_EQ(read.cells, file.cells);
  ASSERT_EQ(read.motions.size(), 2U);
  EXPECT_EQ(read.motions[1].name(), "Streckung 2");
  // Stored ordinals that do not count up are counted again, so that each motion can be ticked.
  platform::Lines recounted = lines;
  recounted[21] = "7";
  EXPECT_EQ(parseMotionFile(recounted, kRule).motions[0].name(), "Streckung 1");
  EXPECT_TRUE(parseMotionFile(platform::Lines(20), kRule).motions.empty());
  for (const platform::Lines& damaged : std::vector<platform::Lines>{{"#0", "1", "1"},
                                                                     {"#9", "1"},
                                                                     {"#3", "1", "0", "#0", "1", "1", "1"},
                                                                     {"#0", "1", "1e308", "1"},
                                                                     {"#0", "1", "1", "2abc"},
                                                                     {"#0", "1", "2X", "1"},
                                                                     {"#0", "1", "1", ""},
                                                                     {"#0", "1x", "1", "1"}}) {
    platform::Lines withGrid(20);
    withGrid.insert(withGrid.end(), damaged.begin(), damaged.end());
    EXPECT_THROW(parseMotionFile(withGrid, kRule), platform::Error) << damaged.back();
  }
  EXPECT_THROW(exampleBlock({"[a1]", "["}, 3, kRule), platform::Error);
}

class AffineWindow : public AffineMaps {
 protected:
  AffineWindow() { driver.open<TForm21b>(); }

  platform::TemporaryFolder folder;
  ui::Driver driver;
};

TEST_F(AffineWindow, ToolButtonsNameThePanelAndTheFiles) { support::expectPanelAndFileTools(driver); }

TEST_F(AffineWindow, DeletingRenumbersAndKeepsTicks) {
  driver.select("Bewegungsauswahl", 0);
  driver.click("Bewegung übernehmen");
  EXPECT_EQ(driver.items("Bewegungsliste").back(), "Verschiebung 2");
  driver.select("Bewegungsliste", 0);
  driver.click("Löschen");
  EXPECT_THAT(driver.items("Bewegungsliste"), ElementsAre("Geradenspiegelung 1", "Drehung 1", "Verschiebung 1"));
  EXPECT_THAT(driver.info("Bewegungsliste").checked, ElementsAre(0, 1));
  driver.click("Bewegung übernehmen");
  EXPECT_EQ(driver.items("Bewegungsliste").back(), "Verschiebung 2");
}

TEST_F(AffineWindow, PresetsFillTheMatrixAndTermsAreEvaluated) {
  driver.select("Bewegungsauswahl", 7);
  driver.set("Vorgaben", "Rotation mit 90° um Ursprung");
  EXPECT_EQ(driver.text("a12"), "-SIN(PI/2)");
  driver.click("Bewegung übernehmen");
  const std::string path = platform::joinPath(folder.path(), "bewegungen.bew");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const platform::Lines saved = platform::readLines(path);
  EXPECT_THAT(std::vector(saved.end() - 6, saved.end()), ElementsAre("#7", "1", "0", "1", "-1", "0"));
  // A cell longer than the reader takes is refused before the file is written, not found when it is opened again.
  driver.cell("Punktkoordinaten", 1, 0, "0." + std::string(60, '0') + "1");
  driver.menu("Daten speichern");
  EXPECT_EQ(driver.message(),
            "„0.00000000000000000000000000000000000000…“ ist für x von A zu lang für die Datei: "
            "höchstens 40 Zeichen.");
  driver.click("OK");
  EXPECT_EQ(platform::readLines(path), saved);
  driver.select("Bewegungsauswahl", 3);
  driver.set("Faktor", "1e308");
  driver.click("Bewegung übernehmen");
  EXPECT_THAT(driver.message(), HasSubstr("erlaubt sind Werte von -10^6 bis 10^6."));
  driver.click("OK");
}

TEST_F(AffineWindow, AWrongVertexCellIsRefusedByItsVertexAndDrawsNoPolygon) {
  const struct {
    std::string text;
    const char* message;
  } cases[] = {
      {"abc", "„abc“ ist für y von B keine Zahl."},
      {"1/0", "„1/0“ ist für y von B keine Zahl."},
      {"1e308", "y von B: erlaubt sind Werte von -10^6 bis 10^6."},
      {std::string(10'000, '9'), "„9999999999999999999999999999999999999999…“ ist für y von B zu groß."},
  };
  for (const auto& [text, message] : cases) {
    driver.cell("Punktkoordinaten", 2, 1, text);
    driver.click("Berechnung");
    EXPECT_EQ(driver.message(), message);
    driver.click("OK");
    EXPECT_THAT(driver.items("Abbildung"), testing::Contains(message));
  }
}

TEST_F(AffineWindow, ClicksAddVerticesAndDragsMoveThem) {
  for (int row = 0; row < 3; ++row) driver.cell("Punktkoordinaten", 1, row, "");
  const ui::ControlInfo box = driver.info("Abbildung");
  const ui::Point middle{box.size.width / 2, box.size.height / 2};
  driver.mouse("Abbildung", {middle.x + 125, middle.y - 62});
  EXPECT_THAT(driver.text("Punktkoordinaten"), HasSubstr("A\t2\t0.99"));
  driver.drag("Abbildung", {middle.x + 125, middle.y - 62}, {middle.x, middle.y + 31});
  EXPECT_THAT(driver.text("Punktkoordinaten"), HasSubstr("A\t0\t-0.496"));
}

}  // namespace
}  // namespace topics::triangle
