#include <gmock/gmock.h>

#include <random>

#include "base/globals.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "support/tool_hints.h"
#include "topics/triangle/coordinate_grid.h"
#include "topics/triangle/plane_geometry/plane_geometry_window.h"
#include "topics/triangle/plane_geometry/plane_listing.h"
#include "topics/triangle/plane_geometry/plane_objects.h"
#include "topics/triangle/plane_geometry/plane_picture.h"

namespace topics::triangle {
namespace {

using support::Override;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class PlaneGeometry : public testing::Test {
 protected:
  Override<bool> comma{base::dezimalkomma, false};
};

PlaneObject object(int kind, std::vector<double> values, int number = 1) {
  return {.kind = kind, .number = number, .values = std::move(values)};
}

platform::Lines relationOf(const PlaneObject& a, const PlaneObject& b) { return objektbeziehungen({a, b}).lines; }

TEST_F(PlaneGeometry, ObjectsListTheirData) {
  EXPECT_THAT(objektblock(object(0, {3, 4})), Contains("Abstand zum Ursprung\t5"));
  EXPECT_THAT(objektblock(object(4, {2, -1})),
              IsSupersetOf({"Y = 2·X -1", "durch Punkt A(0|-1) und Punkt B(1|1)", "Anstieg der Geraden\t2",
                            "Anstiegswinkel der Geraden\t63.43°", "Normalform\tY = 2 X -1",
                            "Abstand Ursprung zur Geraden\t0.4472", "Schnittpunkte mit den Achsen\t(0;-1)(0.5;0)"}));
  EXPECT_THAT(objektblock(object(1, {2, 0, 2, 5})),
              IsSupersetOf({"Anstieg der Geraden\tsenkrecht zur x-Achse", "Abstand Ursprung zur Geraden\t2",
                            "Schnittpunkte mit den Achsen\t(2;0)"}));
  EXPECT_THAT(objektblock(object(6, {0, 0, 4, 0, 0, 3})),
              IsSupersetOf({"Länge Strecke AB \t4 LE", "Länge Strecke AC \t3 LE", "Länge Strecke BC \t5 LE",
                            "Dreiecksumfang \t12 LE", "Winkel Alpha \t90 °", "Winkel Beta \t36.87 °",
                            "Winkel Gamma \t53.13 °", "Inkreisradius \t1 LE", "Umkreisradius \t2.5 LE",
                            "Dreiecksschwerpunkt\tS( 1.333 ; 1 )", "Flächeninhalt des Dreiecks\tA = 6 FE"}));
  EXPECT_THAT(
      objektblock(object(9, {-2, -4, -4})),
      IsSupersetOf({"Mittelpunkt des Kreises\t(1|2)", "Radius des Kreises\t3", "Flächeninhalt des Kreises\t28.2743",
                    "Umfang des Kreises\t18.8496", "Kreisgleichung\t0=X²+Y²-2X-4Y-4"}));
}

TEST_F(PlaneGeometry, DegenerateFiguresSaySoInsteadOfDividingByZero) {
  // Two equal vertices or three on a line: lengths and perimeter, and why there is no more.
  EXPECT_THAT(objektblock(object(6, {0, 0, 0, 0, 1, 1})), Not(Contains(HasSubstr("Winkel"))));
  EXPECT_THAT(objektblock(object(6, {0, 0, 0, 0, 1, 1})), Contains("Zwei Ecken fallen zusammen: kein Dreieck."));
  EXPECT_THAT(objektblock(object(6, {0, 0, 1, 0, 2, 0})),
              Contains("Die drei Ecken liegen auf einer Geraden: kein Dreieck."));
  // X² + Y² + 1 = 0 and three collinear points are no circles.
  for (const PlaneObject& circle : {object(9, {0, 0, 1}), object(8, {0, 0, 1, 1, 2, 2}), object(7, {0, 0, -1})}) {
    EXPECT_FALSE(kreisvon(circle));
    EXPECT_THAT(objektblock(circle), Contains("Kreis existiert nicht!"));
    EXPECT_THAT(relationOf(object(0, {1, 1}), circle), Contains("Kreis existiert nicht!"));
  }
  EXPECT_THAT(relationOf(object(0, {0, 0}), object(0, {1, 1})), Contains("Winkel P1OP1\tnicht definiert"));
  EXPECT_THAT(objektblock(object(2, {1, 1, 0, 0})), Contains(HasSubstr("nicht bestimmt")));
}

TEST_F(PlaneGeometry, PointsOnALineUpToTheirRoundingAreNoTriangleAndAFlatTriangleKeepsItsCircle) {
  std::mt19937 random(7);
  std::uniform_int_distribution digits(-9999, 9999);
  const auto decimal = [&] { return digits(random) / 100.0; };  // as typed, with two decimals
  for (int trial = 0; trial < 500; ++trial) {
    const Vec2 a{decimal(), decimal()}, d{decimal(), decimal()};
    if (length(d) == 0) continue;
    const double k1 = digits(random) / 1000.0, k2 = digits(random) / 1000.0;
    const Vec2 b = a + d * k1, c = a + d * k2;
    if (length(b - a) * length(c - a) * length(c - b) == 0) continue;
    const platform::Lines collinear = objektblock(object(6, {a.x, a.y, b.x, b.y, c.x, c.y}));
    ASSERT_THAT(collinear, Contains("Die drei Ecken liegen auf einer Geraden: kein Dreieck."))
        << a.x << " " << a.y << " " << b.x << " " << b.y << " " << c.x << " " << c.y;
    ASSERT_THAT(collinear, Not(Contains(HasSubstr("Umkreis"))));
    // A millionth of the side off the line is a triangle: its circumradius is that of the circle through the three.
    const Vec2 off = c + Vec2{-d.y, d.x} * 1e-6;
    const platform::Lines flat = objektblock(object(6, {a.x, a.y, b.x, b.y, off.x, off.y}));
    const auto circle = kreisdurchdreipunkte(a, b, off);
    ASSERT_TRUE(circle);
    const auto line = std::ranges::find_if(flat, [](const std::string& l) { return l.starts_with("Umkreisradius"); });
    ASSERT_NE(line, flat.end());
    const double listed = std::stod(line->substr(line->find('\t') + 1));
    EXPECT_NEAR(listed, circle->radius, 1e-3 * circle->radius + 1e-4) << *line;
  }
}

TEST_F(PlaneGeometry, PointsAndLinesRelate) {
  EXPECT_THAT(relationOf(object(0, {3, 4}), object(0, {4, 3}, 2)),
              IsSupersetOf({"Abstand Punkt 1 zu Punkt 2\t1.4142", "Winkel P1OP2\t16.26°"}));
  EXPECT_THAT(relationOf(object(0, {0, 5}), object(1, {0, 0, 1, 0})),
              ElementsAre("Punkt 1 | Gerade 1", kTrennlinie, "Abstand Punkt 1 zur Geraden\t5",
                          "Abstand Geradenpunkt A-P1\t5", "Abstand Geradenpunkt B-P1\t5.09902", kTrennlinie));
  EXPECT_THAT(relationOf(object(4, {1, 2}), object(4, {1, 3}, 2)), Contains("Geraden sind parallel"));
  EXPECT_THAT(relationOf(object(4, {1, 2}), object(4, {1, 2}, 2)), Contains("Geraden sind identisch"));
  EXPECT_THAT(relationOf(object(3, {0, 0, 1}), object(4, {-1, 2}, 2)),
              Contains("Geraden schneiden sich in \tP(1;1), Winkel 90°"));
}

TEST_F(PlaneGeometry, PointsAndCircles) {
  const PlaneObject circle = object(7, {0, 0, 2});
  EXPECT_THAT(relationOf(object(0, {2, 0}), circle),
              IsSupersetOf({"Punkt P 1 liegt auf dem Kreis 1", "Kreistangente an P\t2·X+0·Y = 4"}));
  const Relations outside = objektbeziehungen({object(0, {4, 0}), circle});
  EXPECT_THAT(outside.lines, Contains("\t(1;1.732) / (1;-1.732)"));
  ASSERT_EQ(outside.tangents.size(), 2U);
  EXPECT_EQ(outside.tangents[0].values[0], 4);
  // (1|1) lies on X² + Y² − 2 = 0, although √2² is not exactly 2.
  EXPECT_THAT(relationOf(object(0, {1, 1}), object(9, {0, 0, -2})), Contains("Punkt P 1 liegt auf dem Kreis 1"));
}

TEST_F(PlaneGeometry, LinesAndCircles) {
  const PlaneObject circle = object(7, {0, 0, 2});
  EXPECT_THAT(relationOf(object(4, {0, 2}), circle), IsSupersetOf({"Gerade 1 tangiert den Kreis 1", "\t(0;2)"}));
  EXPECT_THAT(
      relationOf(object(4, {0, 1}), circle),
      IsSupersetOf({"Sehnenlänge der Schnittpunkte\t3.464", "zugehöriger Zentriwinkel\t120°", " Kreissegmenthöhe\t1",
                    " Lot von M auf Sehne\t1", " Länge des Kreisbogens\t4.189", " Fläche des Kreissektors\t4.189"}));
  // A long way from its defining points the line still cuts the unit circle.
  EXPECT_THAT(relationOf(object(1, {-1000, 0, 1000, 0}), object(7, {0, 0, 1})),
              IsSupersetOf({"Gerade 1 schneidet den Kreis 1", "\t(1;0) / (-1;0)"}));
}

TEST_F(PlaneGeometry, TwoCircles) {
  EXPECT_THAT(relationOf(object(7, {0, 0, 2}), object(7, {3, 0, 1}, 2)),
              IsSupersetOf({"Lagebeziehung der zwei Kreise\tberühren sich von außen",
                            "Gemeinsame Punkte der beiden Kreise\t(2;0)"}));
  EXPECT_THAT(relationOf(object(7, {0, 0, 2}), object(7, {3, 0, 2}, 2)),
              IsSupersetOf({"Lagebeziehung der zwei Kreise\tschneiden sich",
                            "Gemeinsame Punkte der beiden Kreise\t(1.5;1.323) / (1.5;-1.323)",
                            "Schnittwinkel der Kreise\t82.82°"}));
  EXPECT_THAT(relationOf(object(7, {0, 0, 1}), object(7, {0, 0, 2}, 2)),
              ElementsAre("Kreis 1 | Kreis 2", kTrennlinie,
                          "Lagebeziehung der zwei Kreise\tKreis 2 umschließt den Kreis 1", kTrennlinie));
  EXPECT_THAT(relationOf(object(7, {0, 0, 1}), object(7, {5, 0, 1}, 2)),
              Contains("Gemeinsame Punkte der beiden Kreise\tkeine"));
}

TEST_F(PlaneGeometry, TrianglesTakePartInNoRelation) {
  const PlaneObjects objects{object(0, {1, 1}), object(6, {0, 0, 1, 0, 0, 1}), object(4, {1, 0}), object(7, {0, 0, 1})};
  const platform::Lines lines = objektbeziehungen(objects).lines;
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kTrennlinie), 2 * 3);
}

TEST_F(PlaneGeometry, DefiningPointsAndLetters) {
  EXPECT_EQ(geradenpunkte(object(5, {1, 1, 0, 2})).b, (Vec2{-1, 1}));
  EXPECT_EQ(geradenpunkte(object(5, {1, 1, 3, 2})).b, (Vec2{3, -2}));
  EXPECT_EQ(geradenbuchstabe(1, false), "A");
  EXPECT_EQ(geradenbuchstabe(13, true), "Z");
  EXPECT_EQ(geradenbuchstabe(14, false) + geradenbuchstabe(14, true), "[\\");
}

TEST_F(PlaneGeometry, FilesAreCheckedBeforeAnythingIsReplaced) {
  const PlaneObjects objects{object(0, {1, 2.5}), object(7, {0, 0, 3})};
  EXPECT_THAT(objectLines(objects), ElementsAre("#0", "1", "1", "2.5", "#7", "1", "0", "0", "3"));
  // The value fields' rule: within ±10^6, and empty for 0 where typed.
  const ui::FieldRule rule{.takes = ui::Takes::Number, .min = -1e6, .max = 1e6, .mayBeEmpty = true};
  const PlaneObjects read =
      parseObjectLines({"#0", "1", "1", "2", "#7", "1", "0", "0", "3", "#0", "2", "4", "5"}, rule);
  ASSERT_EQ(read.size(), 3U);
  EXPECT_EQ(read[2].name(), "Punkt 2");
  EXPECT_EQ(parseObjectLines({"#0", "1", "1.250", "-0.5"}, rule)[0].values, (std::vector<double>{1.25, -0.5}));
  const std::pair<platform::Lines, const char*> cases[] = {
      {{"#0", "1", "1"}, "Zeile 1 beginnt ein unvollständiges"},
      {{"#7", "1", "0", "#0", "1", "1", "1"}, "Zeile 4 ist kein Wert"},
      {{"x"}, "Zeile 1 beginnt kein Objekt"},
      {{"#0", "1", "abc", "1"}, "Zeile 3 ist kein Wert"},
      {{"#0", "1", "1e308", "1"}, "Zeile 3 ist kein Wert: Erlaubt sind Werte von -10^6 bis 10^6"},
      {{"#0", "1", "1.5abc", "1"}, "Zeile 3"},  // junk after the number
      {{"#0", "1", "2X", "1"}, "Zeile 3"},      // a term of x is no value
      {{"#0", "1", "1", ""}, "Zeile 4 ist kein Wert"},
      {{"#0", "1x", "1", "1"}, "Zeile 2 ist keine Nummer"},
      // The names are those of the file, and no two objects share one.
      {{"#0", "1", "1", "2", "#0", "3", "4", "5"}, "Zeile 6 nennt die Nummer 3, aber das Objekt ist Punkt 2"},
      {{"#0", "-2", "1", "2"}, "Zeile 2 nennt die Nummer -2"},
  };
  for (const auto& [damaged, fault] : cases) {
    try {
      parseObjectLines(damaged, rule);
      ADD_FAILURE() << fault;
    } catch (const platform::Error& error) {
      EXPECT_THAT(error.what(), HasSubstr(fault));
    }
  }
  EXPECT_THROW(exampleSection({"[a1]", "#0", "["}, 2), platform::Error);
}

TEST_F(PlaneGeometry, LinesAreClippedToThePicture) {
  // Y = 20·X at the start scale: its defining points lie far above the picture, the line crosses it.
  const auto visible = geradeziehen({300, 300}, {362.5, -950}, {600, 600});
  ASSERT_TRUE(visible);
  EXPECT_NEAR(visible->first.y, 602, 1e-9);
  EXPECT_NEAR(visible->second.y, -2, 1e-9);
  EXPECT_FALSE(geradeziehen({0, -100}, {10, -100}, {600, 600}));
  EXPECT_EQ(geradeziehen({5, 1}, {5, 9}, {600, 400})->second, (Vec2{5, 400}));
}

TEST_F(PlaneGeometry, GridButtonsAndScale) {
  GridOptions grid;
  gittertaste(grid, true);
  EXPECT_FALSE(grid.gitternetz);
  gittertaste(grid, false);
  gittertaste(grid, true);
  EXPECT_TRUE(grid.gitternetz);
  gittertaste(grid, false);
  EXPECT_TRUE(grid.millimeternetz);
  EXPECT_FALSE(grid.gitternetz);
  EXPECT_EQ(limitedScale(0.1), 0.2);
  EXPECT_EQ(limitedScale(1e300), kLargestScale);
}

class PlaneGeometryWindow : public PlaneGeometry {
 protected:
  PlaneGeometryWindow() { driver.open<TForm21a>(); }

  platform::TemporaryFolder folder;
  ui::Driver driver;
};

TEST_F(PlaneGeometryWindow, ToolButtonsNameThePanelAndTheFiles) { support::expectPanelAndFileTools(driver); }

TEST_F(PlaneGeometryWindow, AddsDeletesAndRenumbers) {
  driver.set("Beispiele", 0);
  driver.select("Objektauswahl", 0);
  driver.click("Objekt übernehmen");
  const std::vector<std::string> before = driver.items("Objekte");
  driver.set("x =", "pi");
  driver.click("Objekt übernehmen");
  EXPECT_EQ(driver.items("Objekte").size(), before.size() + 1);
  EXPECT_EQ(driver.items("Objekte").back(), "Punkt 4");
  // What is no coordinate gives one short message, and the list stays.
  const struct {
    std::string text;
    const char* message;
  } wrong[] = {
      {"abc", "„abc“ ist für x des 1. Punktes keine Zahl."},
      {"1/0", "„1/0“ ist für x des 1. Punktes keine Zahl."},
      {"1e308", "x des 1. Punktes: erlaubt sind Werte von -10^6 bis 10^6."},
      {std::string(10'000, '9'), "„9999999999999999999999999999999999999999…“ ist für x des 1. Punktes zu groß."},
  };
  for (const auto& [text, message] : wrong) {
    support::expectRefusal(driver, {"x =", text, message}, [&] { driver.click("Objekt übernehmen"); });
    EXPECT_EQ(driver.items("Objekte").size(), before.size() + 1);
  }
  driver.set("x =", "");  // an empty coordinate is 0, and the field says so
  driver.click("Objekt übernehmen");
  EXPECT_TRUE(driver.messages().empty());
  EXPECT_EQ(driver.text("x ="), "0");
  EXPECT_EQ(driver.items("Objekte").back(), "Punkt 5");
  driver.select("Objekte", 2);
  driver.click("Löschen");
  EXPECT_EQ(driver.items("Objekte").back(), "Punkt 4");
}

TEST_F(PlaneGeometryWindow, SavesAndLoadsFiles) {
  const std::string path = platform::joinPath(folder.path(), "objekte.ge2");
  driver.answerFileDialog(path);
  driver.menu("Daten speichern");
  const platform::Lines saved = platform::readLines(path);
  EXPECT_EQ(saved.front(), "#7");
  platform::writeDataLines(path, {"#0", "1", "1"});
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("unvollständig"));
  driver.click("OK");
  EXPECT_EQ(driver.items("Objekte").size(), 5U);
  platform::writeDataLines(path, saved);
  driver.answerFileDialog(path);
  driver.menu("Daten laden");
  EXPECT_EQ(driver.items("Objekte").size(), 5U);
}

TEST_F(PlaneGeometryWindow, TangentsBecomeLines) {
  driver.click("Kreistangenten eintragen");
  driver.click("Berechnung");
  EXPECT_THAT(driver.items("Ergebnisse"), Contains("Sehnenlänge der Schnittpunkte\t5.727"));
  EXPECT_THAT(driver.items("Objekte"), IsSupersetOf({"Gerade 2", "Gerade 3"}));
  EXPECT_EQ(driver.text("Kreistangenten eintragen"), "0");
}

TEST_F(PlaneGeometryWindow, AnImpossibleCircleIsReportedOnceWhenAdded) {
  driver.select("Objektauswahl", 9);
  driver.set("c =", "1");
  driver.set("a =", "0");
  driver.set("b =", "0");
  driver.click("Objekt übernehmen");
  EXPECT_THAT(driver.message(), HasSubstr("kein darstellbarer Kreis"));
  driver.click("OK");
  driver.set("Objekte", "Kreis 2");
  EXPECT_THAT(driver.message(), HasSubstr("kein darstellbarer Kreis"));
  driver.click("OK");
  driver.click("Darstellung");
  EXPECT_TRUE(driver.messages().empty());
}

}  // namespace
}  // namespace topics::triangle

namespace topics::triangle {
namespace {

TEST_F(PlaneGeometryWindow, TheScaleStopsAtItsLimitAndARectangleZooms) {
  for (int i = 0; i < 12; ++i) driver.click("Vergrößern");
  EXPECT_EQ(driver.text("Größe"), "Größe 0.2");
  driver.click("Grundeinstellung");
  const ui::ControlInfo box = driver.info("Abbildung");
  // A rectangle a quarter of the picture wide shows a quarter of the units.
  driver.drag("Abbildung", {100, 100}, {100 + box.size.width / 4, 140});
  EXPECT_EQ(driver.text("Größe"), "Größe 0.5");
  driver.click("Grundeinstellung");
  EXPECT_EQ(driver.text("Größe"), "Größe 2");
}

}  // namespace
}  // namespace topics::triangle
