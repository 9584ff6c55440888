#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/constructions/space/space_objects.h"
#include "topics/constructions/space/space_picture.h"
#include "topics/constructions/space/space_window.h"

namespace topics::constructions {
namespace {

using base::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;

void expectNear(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9);
  EXPECT_NEAR(actual.y, expected.y, 1e-9);
  EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

TEST(SpaceObjects, EachFamilyCountsForItself) {
  SpaceStore store;
  EXPECT_EQ(store.add(0, {}), "Punkt 1");
  EXPECT_EQ(store.add(0, {1, 2, 3}), "Punkt 2");
  EXPECT_EQ(store.add(1, {}), "Gerade 1");
  EXPECT_EQ(store.add(2, {}), "Gerade 2");
  EXPECT_EQ(store.add(8, {0, 0, 0, 1}), "Kugel 1");
  EXPECT_EQ(store.add(9, {}), "Kugel 2");
  EXPECT_THAT(std::vector(store.lines().begin(), store.lines().begin() + 5), ElementsAre("#0", "1", "0", "0", "0"));
  EXPECT_EQ(store.lines().size(), 5U + 5 + 8 + 8 + 6 + 14);
  EXPECT_EQ(storeNumber(std::acos(0.0)), "1.5707963268");
  EXPECT_EQ(storeNumber(-2.5), "-2.5");
  EXPECT_EQ(storeNumber(-1e-12), "0");
}

TEST(SpaceObjects, LoadingCountsOnAndDeletingRenumbers) {
  SpaceStore store;
  EXPECT_THAT(store.replace({"#0", "1", "0", "0", "0", "#0", "2", "1", "1", "1", "", "#0", "5", "2", "2", "2"}),
              ElementsAre("Punkt 1", "Punkt 2", "Punkt 5"));
  EXPECT_EQ(store.add(0, {}), "Punkt 6");
  EXPECT_THAT(store.remove(0), ElementsAre("Punkt 1", "Punkt 2", "Punkt 3"));
  EXPECT_EQ(store.objects()[0].point(0), (Vec3{1, 1, 1}));
  EXPECT_EQ(store.add(0, {}), "Punkt 7");
  EXPECT_THAT(store.remove(3), ElementsAre("Punkt 1", "Punkt 2", "Punkt 3"));
  EXPECT_EQ(store.lines().back(), "0");
  EXPECT_THAT(store.remove(-1), ElementsAre("Punkt 1", "Punkt 2", "Punkt 3"));
}

TEST(SpaceObjects, DamagedLinesAreNamed) {
  EXPECT_EQ(damageOf({}), "Sie ist leer.");
  EXPECT_EQ(damageOf({""}), "Sie ist leer.");
  EXPECT_EQ(damageOf({"#8", "1", "0", "0", "0", "2"}), "");
  EXPECT_EQ(damageOf({"#8", "1", "0", "0", "0"}), "Das letzte Objekt ist unvollständig.");
  EXPECT_EQ(damageOf({"#0", "1", "0", "x", "0"}), "Zeile 4 enthält keine Zahl bis 10^12.");
  EXPECT_EQ(damageOf({"#0", "1", "0", "0", "nan"}), "Zeile 5 enthält keine Zahl bis 10^12.");
  EXPECT_EQ(damageOf({"#0", "1", "1e308", "0", "0"}), "Zeile 3 enthält keine Zahl bis 10^12.");
  EXPECT_EQ(damageOf({"Hallo"}), "Zeile 1 beginnt kein geometrisches Objekt.");
  EXPECT_EQ(damageOf({"#11", "1"}), "Zeile 1 beginnt kein geometrisches Objekt.");
  // A reader of a cut block takes what is there and 0 for the rest.
  SpaceStore store;
  store.replace({"#8", "3", "1", "2"});
  ASSERT_EQ(store.objects().size(), 1U);
  EXPECT_EQ(store.objects()[0].number, 3);
  EXPECT_THAT(store.objects()[0].values, ElementsAre(1, 2, 0, 0));
}

TEST(SpaceObjects, ExampleSectionsStopAtTheNextBracket) {
  const std::vector<std::string> list = {"[a1]", "#0", "1", "[a2]", "#0", "[a3]"};
  EXPECT_THAT(exampleSection(list, 1), ElementsAre("#0", "1"));
  EXPECT_THAT(exampleSection(list, 3), ElementsAre());
  EXPECT_THAT(exampleSection(list, 4), ElementsAre());
}

TEST(SpaceObjects, SphereThroughFourPoints) {
  // Four points on the sphere about (1, 2, 3) with radius 5.
  const Vec3 m{1, 2, 3};
  const auto sphere = sphereThrough(m + Vec3{5, 0, 0}, m + Vec3{0, 5, 0}, m + Vec3{0, 0, 5}, m + Vec3{3, 4, 0});
  ASSERT_TRUE(sphere);
  expectNear(sphere->centre, m);
  EXPECT_NEAR(sphere->radius, 5, 1e-9);
  EXPECT_FALSE(sphereThrough({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0.3, 0.7, 0}));
  EXPECT_FALSE(sphereThrough({0.1, 0.2, 0.3}, {0.1, 0.2, 0.3}, {1, 1, 1}, {2, 0, 1}));
}

TEST(SpaceObjects, PlanePointsSpanThePlane) {
  const auto z2 = planePoints(0, 0, 1, -2);
  ASSERT_TRUE(z2);
  EXPECT_EQ((*z2)[0], (Vec3{0, 0, 2}));
  EXPECT_EQ((*z2)[1], (Vec3{1, 1, 2}));
  EXPECT_EQ((*z2)[2], (Vec3{-1, 1, 2}));
  // X + Z = 1 and 2X − Y = 3 made the rule give equal or collinear points.
  struct Case {
    double a, b, c, d;
  };
  for (const Case& plane : {Case{1, 0, 1, -1}, Case{2, -1, 0, -3}, Case{1, 2, 2, -6}, Case{0, 3, 0, 1}}) {
    const auto points = planePoints(plane.a, plane.b, plane.c, plane.d);
    ASSERT_TRUE(points);
    const Vec3 n{plane.a, plane.b, plane.c};
    for (const Vec3& p : *points) EXPECT_NEAR(dot(n, p) + plane.d, 0, 1e-9);
    EXPECT_GT(norm(cross((*points)[1] - (*points)[0], (*points)[2] - (*points)[0])), 0.1);
  }
  EXPECT_FALSE(planePoints(0, 0, 0, 1));
  EXPECT_FALSE(planePoints(Vec3{1, 1, 1}, Vec3{}));
}

// The letter of an axis stands beside its tip; where the tip lies outside, the letter is moved in, whole, and off
// the arrow.
TEST(SpaceObjects, AxisLettersStayWholeInThePictureAndOffTheirArrows) {
  const ui::Size picture{534, 733}, letter{8, 15};
  const ui::Vec2 origin{267, 366}, offset{6, 3};
  EXPECT_EQ(letterPlace({origin, {148, 494}}, offset, letter, picture).x, 154);  // inside: beside the tip
  EXPECT_EQ(letterPlace({origin, {148, 494}}, offset, letter, picture).y, 497);
  const ui::Vec2 tips[] = {{541, 282}, {800, 500}, {270, -50}, {-90, 900}, {560, -200}, {1e6, 366}, {267, 2000}};
  for (const ui::Vec2 tip : tips) {
    SCOPED_TRACE(testing::Message() << tip.x << ", " << tip.y);
    const ui::Vec2 at = letterPlace({origin, tip}, offset, letter, picture);
    EXPECT_GE(at.x, 2);
    EXPECT_GE(at.y, 2);
    EXPECT_LE(at.x + letter.width, picture.width - 2);
    EXPECT_LE(at.y + letter.height, picture.height - 2);
    for (double t = 0; t <= 1; t += 1e-4) {
      const ui::Vec2 p = origin + (tip - origin) * t;
      const bool inLetter = p.x > at.x && p.x < at.x + letter.width && p.y > at.y && p.y < at.y + letter.height;
      ASSERT_FALSE(inLetter) << "the arrow runs through the letter at " << p.x << ", " << p.y;
    }
  }
}

TEST(SpaceObjects, ProjectionAndClipping) {
  const SpaceProjection project(SpaceViewState{}, {300, 200});
  const ui::Vec2 y = project({0, 1, 0});
  EXPECT_NEAR(y.x, 350, 0.01);
  EXPECT_NEAR(y.y, 200, 0.05);
  const ui::Vec2 x = project({1, 0, 0});
  EXPECT_NEAR(x.x, 275, 0.05);
  EXPECT_NEAR(x.y, 225, 0.05);
  // Both points outside the box: the line through them crosses it all the same.
  const ui::Box box{0, 0, 100, 100};
  const auto piece = clippedLine({-50, 50}, {-10, 50}, box);
  ASSERT_TRUE(piece);
  EXPECT_EQ(piece->first.x, 0);
  EXPECT_EQ(piece->second.x, 100);
  EXPECT_FALSE(clippedLine({-50, 200}, {-10, 201}, box));
}

class SpaceWindow : public testing::Test {
 protected:
  SpaceWindow() { driver.open<TForm21>(); }

  support::Override<bool> comma{base::dezimalkomma, false};
  platform::TemporaryFolder folder;
  ui::Driver driver;
};

TEST_F(SpaceWindow, AddsRefusesAndDeletes) {
  EXPECT_THAT(driver.items("Objekte"), ElementsAre("Punkt 1", "Punkt 2", "Gerade 1", "Ebene 1", "Kugel 1"));
  driver.select("Objektauswahl", 0);
  driver.set("x =", "abc");
  driver.click("Objekt übernehmen");
  EXPECT_THAT(driver.message(), HasSubstr("„abc“ ist für x des 1. Punktes keine Zahl."));
  driver.click("OK");
  driver.set("x =", "1e308");
  driver.click("Objekt übernehmen");
  EXPECT_THAT(driver.message(), HasSubstr("x des 1. Punktes: erlaubt sind Werte von -10^6 bis 10^6."));
  driver.click("OK");
  EXPECT_EQ(driver.items("Objekte").size(), 5U);
  driver.set("x =", "pi/2");
  driver.click("Objekt übernehmen");
  EXPECT_EQ(driver.items("Objekte").back(), "Punkt 3");
  driver.select("Objekte", 0);
  driver.click("Löschen");
  EXPECT_THAT(driver.items("Objekte"), ElementsAre("Punkt 1", "Gerade 1", "Ebene 1", "Kugel 1", "Punkt 2"));
  driver.select("Objektauswahl", 0);
  driver.click("Objekt übernehmen");
  EXPECT_EQ(driver.items("Objekte").back(), "Punkt 4");
}

TEST_F(SpaceWindow, SavesAndLoadsGeoFiles) {
  const std::string path = platform::joinPath(folder.path(), "objekte.geo");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const platform::Lines saved = platform::readLines(path);
  EXPECT_THAT(std::vector(saved.begin(), saved.begin() + 5), ElementsAre("#0", "1", "1", "2", "3"));
  EXPECT_EQ(platform::readFile(path).substr(0, 4), "#0\r\n");
  platform::writeDataLines(path, {"#0", "1", "1"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("unvollständig"));
  driver.click("OK");
  EXPECT_EQ(driver.items("Objekte").size(), 5U);
  platform::writeDataLines(path, {"#0", "1", "1", "2", "3", "#0", "5", "0", "0", "0"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.items("Objekte"), ElementsAre("Punkt 1", "Punkt 5"));
  EXPECT_THAT(driver.info("Objekte").checked, ElementsAre(0, 1));  // both are drawn
  for (int k = 0; k < 2; ++k) {
    driver.select("Objekte", 0);
    driver.click("Löschen");
  }
  EXPECT_THAT(driver.items("Objekte"), ElementsAre());
  // An empty store is written as an empty file, not silently left out.
  platform::writeDataLines(path, {"x"});
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  EXPECT_EQ(platform::readFile(path), "");
}

TEST_F(SpaceWindow, ExamplesHoldTheThomsonPoints) {
  // The least energies of 7 and 9 unit charges on the unit sphere, as published for the Thomson problem.
  const std::vector<std::pair<int, double>> cases = {{6, 14.452977414}, {7, 25.759986531}};
  for (const auto& [item, energy] : cases) {
    driver.set("Beispiele", item);
    const std::vector<std::string> names = driver.items("Objekte");
    EXPECT_EQ(names.front(), "Kugel 1");
    EXPECT_EQ(static_cast<int>(names.size()) - 1, item == 6 ? 7 : 9);
    const std::string path = platform::joinPath(folder.path(), "thomson.geo");
    driver.answerFileDialog(path);
    driver.menu("Daten speichern");
    SpaceStore store;
    store.replace(platform::readLines(path));
    std::vector<Vec3> points;
    for (const SpaceObject& object : store.objects()) {
      if (object.kind == 0) points.push_back(object.point(0) / 3);
    }
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(norm(points[i]), 1, 1e-9);
      for (std::size_t j = i + 1; j < points.size(); ++j) sum += 1 / norm(points[i] - points[j]);
    }
    EXPECT_NEAR(sum, energy, 1e-8);
  }
  for (int item = 1; item <= 5; ++item) {
    driver.set("Beispiele", item);
    EXPECT_FALSE(driver.items("Objekte").empty()) << item;
  }
}

TEST_F(SpaceWindow, CalculationReplacesTheViewUntilDarstellung) {
  driver.click("Drehung");
  driver.key("Enter");
  EXPECT_FALSE(driver.hasRunningTimer());
  EXPECT_FALSE(driver.has("Abbildung"));
  const std::vector<std::string> lines = driver.items("Ergebnisliste");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "Punkt 1");
  EXPECT_THAT(lines, testing::Contains("Koordinaten (1|2|3)"));
  EXPECT_THAT(lines, testing::Contains("Punkt 1 | Punkt 2"));
  EXPECT_THAT(lines, testing::Contains("Ebene 1 | Kugel 1"));
  driver.click("Darstellung");
  EXPECT_TRUE(driver.has("Abbildung"));
  EXPECT_FALSE(driver.has("Ergebnisliste"));
  // An empty store gives an empty list.
  for (int k = 0; k < 5; ++k) {
    driver.select("Objekte", 0);
    driver.click("Löschen");
  }
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Ergebnisliste"), ElementsAre());
}

TEST_F(SpaceWindow, TurnsAndZoomsWithinBounds) {
  driver.set("z-Drehwinkel in °", 0);
  driver.mouseDown("Abbildung", {100, 100});
  driver.mouseMove("Abbildung", {200, 100});
  driver.mouseUp("Abbildung", {200, 100});
  EXPECT_EQ(driver.text("z-Drehwinkel in °"), "50");
  driver.set("x-Drehwinkel in °", 0);
  driver.mouseDown("Abbildung", {100, 100});
  driver.mouseUp("Abbildung", {100, 60});
  EXPECT_EQ(driver.text("x-Drehwinkel in °"), "340");
  driver.set("z-Drehwinkel in °", 359);
  driver.click("Drehung");
  EXPECT_EQ(driver.text("Drehung"), "Stopp");
  driver.tick();
  EXPECT_EQ(driver.text("z-Drehwinkel in °"), "0");
  driver.click("Drehung");
  EXPECT_FALSE(driver.hasRunningTimer());
  driver.click("Verkleinern");
  driver.click("Vergrößern");
  EXPECT_EQ(driver.text("Größe"), "Größe 5");
  for (int k = 0; k < 400; ++k) driver.click("Vergrößern");
  EXPECT_EQ(driver.text("Größe"), "Größe 0.1");
  driver.click("Grundeinstellung");
  EXPECT_EQ(driver.text("Größe"), "Größe 5");
}

}  // namespace
}  // namespace topics::constructions
