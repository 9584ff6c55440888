#include "topics/constructions/ruler_compass/construction_editor.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "support/refusals.h"
#include "topics/constructions/ruler_compass/construction_window.h"

namespace topics::constructions {
namespace {

using support::Override;
using testing::ElementsAre;
using testing::HasSubstr;

/// A paint box of 708 × 628 pixels at 50 pixels to the unit: the origin is at pixel (354, 314).
class Editor : public testing::Test {
 protected:
  Vec2 px(Vec2 world) const { return view.toPixel(world, size); }

  /// Clicks with the tool at the world points and returns the lines appended, which join the construction.
  std::vector<std::string> use(Tool tool, std::initializer_list<Vec2> clicks) {
    editor.choose(tool);
    std::vector<std::string> added;
    for (const Vec2 at : clicks) {
      const Evaluation evaluation = evaluate(lines);
      const std::vector<std::string> more = editor.click(px(at), {lines, evaluation, view, size});
      lines.insert(lines.end(), more.begin(), more.end());
      added.insert(added.end(), more.begin(), more.end());
    }
    return added;
  }

  Override<bool> comma{base::dezimalkomma, false};
  ConstructionView view;
  ui::Size size{708, 628};
  ConstructionEditor editor;
  std::vector<std::string> lines;
};

TEST_F(Editor, ClicksInEmptySpaceMakeFreePointsBeforeTheToolsStep) {
  EXPECT_THAT(use(Tool::Segment, {{1, 1}, {3, -1}}),
              ElementsAre("Punkt A\t1|1\t0", "Punkt B\t3|-1\t0", "Strecke s1\tA|B\t1"));
  // A click on a drawn point takes it; tool 0 makes a new point all the same.
  EXPECT_THAT(use(Tool::Circle, {{1.02, 0.98}, {5, 0}}), ElementsAre("Punkt C\t5|0\t0", "Kreis k1\tA|C\t5"));
  EXPECT_THAT(use(Tool::Point, {{1, 1}}), ElementsAre("Punkt D\t1|1\t0"));
  EXPECT_FALSE(editor.busy());
  // Of two points at one place, the later one is taken.
  EXPECT_THAT(use(Tool::Perpendicular, {{1, 1}, {3, -1}, {5, 0}}), ElementsAre("Senkrechte g1\tC|D|B\t3"));
  EXPECT_THAT(use(Tool::Triangle, {{1, 1}, {3, -1}, {5, 0}}),
              ElementsAre("Strecke s2\tD|B\t1", "Strecke s3\tB|C\t1", "Strecke s4\tC|D\t1"));
}

TEST_F(Editor, TheThirdPointOfAnArcIsMovedOntoItsCircle) {
  const std::vector<std::string> added = use(Tool::Arc, {{0, 0}, {2, 0}, {0, 1}});
  ASSERT_EQ(added.size(), 4u);
  EXPECT_EQ(added[2], "Punkt C\t0|2\t0");
  EXPECT_EQ(added[3], "Kreisbogen k1\tC|A|30\t@");
  // With a current length of 2, the second click of "Kreisbogen mit Radius" lies 100 pixels from the first.
  editor.currentLength = 2;
  EXPECT_THAT(use(Tool::ArcWithRadius, {{4, 0}, {4, -0.5}}),
              ElementsAre("Punkt D\t4|0\t0", "Punkt E\t4|-2\t0", "Kreisbogen k2\tE|D|30\t@"));
}

TEST_F(Editor, PointsOnSegmentsAndCirclesFindTheirObjects) {
  lines = {"Punkt A\t0|0\t0", "Punkt B\t4|0\t0", "Strecke s1\tA|B\t1", "Gerade g1\tA|B\t2", "Punkt M\t0|3\t0"};
  editor.counters = countNames(lines);
  EXPECT_THAT(use(Tool::PointOnSegment, {{0, 0}, {4, 0}}),
              ElementsAre("StreckenPunkt D\ts1|0.5\tH", "StreckenPunkt E\tg1|0.5\tH"));
  // No circle has the centre M: one is made through the second click.
  EXPECT_THAT(use(Tool::PointOnCircle, {{0, 3}, {4, 0}}), ElementsAre("Kreis k1\tM|B\t5", "KreisPunkt F\tk1|45\tI"));
}

// The other corners of the rectangle with the diagonal AB lie at (B.x, A.y) and (A.x, B.y).
TEST_F(Editor, ARectangleGetsItsOtherCornersAndFourSides) {
  EXPECT_THAT(use(Tool::Rectangle, {{0, 0}, {2, 1}}),
              ElementsAre("Punkt A\t0|0\t0", "Punkt B\t2|1\t0", "Punkt C\t2|0\t0", "Punkt D\t0|1\t0",
                          "Strecke s1\tA|C\t1", "Strecke s2\tC|B\t1", "Strecke s3\tD|B\t1", "Strecke s4\tA|D\t1"));
}

TEST_F(Editor, LengthAndAngleAreTakenWithTheirDecimals) {
  lines = {"Punkt A\t0|0\t0", "Punkt B\t3|4\t0"};
  editor.counters = countNames(lines);
  EXPECT_TRUE(use(Tool::MeasureSegment, {{0, 0}, {3, 4}}).empty());
  EXPECT_EQ(editor.lengthReference, "A|B");
  EXPECT_DOUBLE_EQ(editor.currentLength, 5);
  EXPECT_THAT(use(Tool::CircleWithRadius, {{3, 4}}), ElementsAre("Kreis k1\tB|A|B\t4"));
  editor.lengthReference = "-";
  editor.lengthText = "2,5";
  EXPECT_THAT(use(Tool::CircleWithRadius, {{0, 0}}), ElementsAre("Kreis k2\tA|2,5\t4"));
  EXPECT_DOUBLE_EQ(editor.currentLength, 2.5);
  editor.currentAngle = 22.5;
  EXPECT_THAT(use(Tool::Rotation, {{3, 4}, {0, 0}}), ElementsAre("DrehPunkt C\tB|A|22.5\t>"));
}

TEST_F(Editor, IntersectionsPutTheStraightObjectFirst) {
  lines = {"Punkt A\t0|0\t0",   "Punkt B\t4|0\t0",   "Strecke s1\tA|B\t1", "Kreis k1\tA|B\t5",
           "Strahl g1\tB|A\tD", "Gerade g2\tA|B\t2", "Kreis k2\tB|A\t5"};
  const Evaluation e = evaluate(lines);
  editor.counters = countNames(lines);
  const auto step = [&](int h, int t) { return editor.intersectionStep(e.steps[h], e.steps[t], lines); };
  EXPECT_EQ(step(3, 2), "Strecke-Kreis-Punkte S2\ts1|k1\tC");
  EXPECT_EQ(step(4, 3), "Strahl-Kreis-Punkte S3\tg1|k1\tF");
  EXPECT_EQ(step(3, 5), "Gerade-Kreis-Punkte S4\tg2|k1\t;");
  EXPECT_EQ(step(3, 6), "Kreis-Kreis-Punkte S5\tk1|k2\t<");
  EXPECT_EQ(step(2, 5), "SchnittPunkt S6\ts1|g2\t8");
  EXPECT_EQ(step(0, 2), std::nullopt);  // a point is no object to cut
}

TEST_F(Editor, NewNamesAvoidTheNamesInUse) {
  EXPECT_EQ(toolPointName(25), "Z");
  EXPECT_EQ(toolPointName(26), "P27");
  // After a deletion the counted lines are fewer than the names, and a recounted counter would name "B" again.
  lines = {"Punkt A\t0|0\t0", "Punkt B\t1|0\t0"};
  editor.counters = countNames({"Punkt A\t0|0\t0"});
  EXPECT_THAT(use(Tool::Point, {{2, 2}}), ElementsAre("Punkt C\t2|2\t0"));
  const EditorKind& point = *editorKind("Punkt mit zwei Koordinaten");
  EXPECT_EQ(proposedName(point, {.points = 1}, lines), "D");
  EXPECT_EQ(proposedName(*editorKind("Gerade durch zwei Punkte"), {.lines = 0}, lines), "g");
}

TEST(ConstructionNames, CountsFollowTheWordsOfTheLines) {
  const NameCounters c =
      countNames({"Punkt A\t0|0\t0", "Kreis-Kreis-Punkte C\tk1|k2\t<", "Strecke s1\tA|B\t1", "Gerade g\tA|B\t2",
                  "Kreis k1\tA|B\t5", "Kreisbogen k2\tA|B|30\t@", "Senkrechte h\tA|g\t3", "Vektor s2\tA|B\tK"});
  EXPECT_EQ(c.points, 2);
  EXPECT_EQ(c.segments, 2);
  EXPECT_EQ(c.lines, 2);
  EXPECT_EQ(c.circles, 2);
}

TEST(ConstructionList, ADeletionTakesWhatDependsOnIt) {
  const std::vector<std::string> lines{
      "Punkt A\t0|0\t0",          "Punkt B\t4|0\t0",  "Strecke s1\tA|B\t1", "// N liegt auf s1\tN",
      "StreckenPunkt N\ts1|1\tH", "Kreis k1\tN|B\t5", "Gerade g1\tA|B\t2",  "Gerade-Kreis-Punkte S3\tg1|k1\t;",
      "Strecke s2\tA|S3*\t1",     "Punkt Q\t1|1\t0",
  };
  const auto [left, deleted] = withoutStep(lines, 2);
  EXPECT_THAT(deleted, ElementsAre(2, 4, 5, 7, 8));
  EXPECT_THAT(left, ElementsAre("Punkt A\t0|0\t0", "Punkt B\t4|0\t0", "// N liegt auf s1\tN", "Gerade g1\tA|B\t2",
                                "Punkt Q\t1|1\t0"));
  EXPECT_TRUE(refersTo("Strecke s2\tA|S3*\t1", "S3"));
  EXPECT_FALSE(refersTo("// S3\tN", "S3"));
}

TEST(ConstructionList, RenamingChangesLaterReferencesOnly) {
  const std::vector<std::string> lines{
      "Punkt B\t4|0\t0",    "Punkt A\t0|0\t0", "// A bleibt\tN", "Strecke s1\tA|B\t1", "Kreis-Kreis-Punkte S\tk|m\t<",
      "Strecke s2\tS*|A\t1"};
  EXPECT_THAT(*renamed(lines, 1, "X"),
              ElementsAre("Punkt B\t4|0\t0", "Punkt X\t0|0\t0", "// A bleibt\tN", "Strecke s1\tX|B\t1",
                          "Kreis-Kreis-Punkte S\tk|m\t<", "Strecke s2\tS*|X\t1"));
  EXPECT_THAT(renamed(lines, 4, "T")->back(), "Strecke s2\tT*|A\t1");
  EXPECT_EQ(renamed(lines, 1, "B"), std::nullopt);
  EXPECT_EQ(renamed(lines, 1, "Y|Z"), std::nullopt);
  EXPECT_EQ(renamed(lines, 1, ""), std::nullopt);
}

TEST(ConstructionList, TheEditorWritesEachKindOfStep) {
  EXPECT_EQ(editorKinds().size(), 31u);
  EXPECT_EQ(composedLine(*editorKind("Kreisbogen durch Punkt"), "k3", {"A", "M", "30"}), "Kreisbogen k3\tA|M|30\t@");
  EXPECT_EQ(composedLine(*editorKind("Kommentar"), "Hilfslinien", {}), "// Hilfslinien\tN");
  EXPECT_EQ(composedLine(*editorKind("Winkel messen"), ".", {"A", "V", "C"}), "Winkel .\tA|V|C\tG");
  EXPECT_EQ(composedLine(*editorKind("Winkel antragen"), "W", {"V", "P", "45"}), "WinkelPunkt W\tV|P|45\tO");
  EXPECT_EQ(penLine(9, 1, 3), "Stift .\t9|1|3\tE");
  EXPECT_EQ(editorKind("Punkt auf Kreis")->preset3, "45");
  EXPECT_EQ(editorKind("Kreisbogen durch Punkt")->preset4, "30");
}

TEST(ConstructionPicture, EachObjectIsFoundByTheColourItIsDrawnIn) {
  // A segment along the x axis from −2 to 2, and the circle of radius 1 about the origin, in a picture of 400 × 300.
  const std::vector<std::string> lines{"Punkt A\t-2|0\t0", "Punkt B\t2|0\t0", "Strecke s\tA|B\t1",
                                       "Punkt M\t0|0\t0",  "Kreis k\tM|1\t4", "Winkel .\tA|M|B\tG"};
  const Evaluation e = evaluate(lines);
  ui::Bitmap picture(400, 300);
  const ConstructionView view;
  drawIdentification(picture.canvas(), view, e, {});
  const auto at = [&](Vec2 world) {
    const Vec2 p = view.toPixel(world, {400, 300});
    return ui::Point{static_cast<int>(p.x), static_cast<int>(p.y)};
  };
  EXPECT_EQ(stepOfColor(picture.canvas().pixel(at({-1.5, 0}))), 2);
  EXPECT_EQ(stepOfColor(picture.canvas().pixel(at({0, 1}))), 4);
  EXPECT_EQ(stepOfColor(picture.canvas().pixel(at({0, 0.5}))), -1);
  // From the top of the circle the segment is 50 pixels away, too far; from where the circle cuts it, it is next.
  EXPECT_EQ(otherStepNear(picture.canvas(), at({0, 1}), 4), -1);
  const ui::Point cut = at({1, 0});
  EXPECT_EQ(otherStepNear(picture.canvas(), {cut.x, cut.y - 3}, 4), 2);
  // A hidden step is not found.
  drawIdentification(picture.canvas(), view, e, {true, true, false});
  EXPECT_EQ(stepOfColor(picture.canvas().pixel(at({-1.5, 0}))), -1);
}

/// The window on the equilateral triangle: A (−1.6|−1), B (1.6|−1), circles k1 and k2 of radius 3.2.
class ConstructionWindow : public testing::Test {
 protected:
  void SetUp() override {
    driver.open<Tikonstru>();
    driver.resize({1024, 768});
    size = driver.info("Konstruktion").size;
  }
  ui::Point px(Vec2 world) const {
    const Vec2 p = ConstructionView{}.toPixel(world, size);
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
  }
  std::vector<std::string> steps() const { return driver.items("Konstruktionsliste"); }
  /// Moves the mouse up and down from the point until it names an object; where it does.
  ui::Point hoverNear(Vec2 world) {
    const ui::Point at = px(world);
    for (const int dy : {0, 1, -1, 2, -2}) {
      driver.mouseMove("Konstruktion", {at.x, at.y + dy});
      if (!driver.text("Objekt").empty()) return {at.x, at.y + dy};
    }
    return at;
  }

  Override<bool> comma{base::dezimalkomma, false};
  Override<int> page{base::seitenwahl, 1};
  ui::Driver driver;
  ui::Size size;
};

TEST_F(ConstructionWindow, TheAnimationStopsAndSaysSoWhenItsCellIsTypedOver) {
  driver.select(ui::ControlKind::Tabs, 2);  // "Punktliste"
  driver.click("Start");
  driver.tick(3);
  EXPECT_TRUE(driver.hasRunningTimer());
  driver.cell("Punktliste", 1, 1, "abc");
  driver.tick(1);
  EXPECT_EQ(driver.message(), "„abc“ ist in der Zeile von A keine Zahl; die Animation hält an.");
  driver.click("OK");
  EXPECT_FALSE(driver.hasRunningTimer());
}

TEST_F(ConstructionWindow, TheSnapFunctionNamesTheObjectUnderTheMouse) {
  driver.set("Fangfunktion", "1");
  hoverNear({-1.6, 3.2 - 1});  // the top of k1, far from k2
  EXPECT_EQ(driver.text("Objekt"), "Kreis k1");
  driver.mouseMove("Konstruktion", px({3, 3}));
  EXPECT_EQ(driver.text("Objekt"), "");
}

TEST_F(ConstructionWindow, AnIntersectionIsFixedWhereTwoObjectsMeet) {
  driver.click("Schnittpunkt festlegen");
  // At C*, the lower point of the two circles, a few pixels away from the end of the segment s2.
  driver.mouse("Konstruktion", hoverNear({0, -1 - 3.2 * std::sqrt(3.0) / 2}));
  EXPECT_THAT(steps().back(), testing::MatchesRegex("Kreis-Kreis-Punkte S[0-9]+\tk[12]\\|k[12]\t<"));
  EXPECT_EQ(driver.text("Objekt"), "");
}

TEST_F(ConstructionWindow, TheListEditorAddsInsertsAndDeletes) {
  const std::size_t before = steps().size();
  driver.set("Konstruktionsschritt", "Mittelpunkt zweier Punkte");
  EXPECT_EQ(driver.text("Bezeichnung"), "D");
  driver.set("1.Punkt", "A");
  driver.set("2.Punkt", "C");
  driver.click("Hinzufügen");
  EXPECT_EQ(steps().back(), "MittelPunkt D\tA|C\t6");
  driver.select("Konstruktionsliste", 0);
  driver.set("Konstruktionsschritt", "Kommentar");
  driver.set("Kommentar", "Zwei Punkte");
  driver.click("Einfügen");
  EXPECT_EQ(steps().front(), "// Zwei Punkte\tN");
  ASSERT_EQ(steps().size(), before + 2);
  // Deleting B takes the circles, their intersection C, the segments and the angle at it, and the midpoint of AC.
  driver.select("Konstruktionsliste", 2);
  driver.click("Löschen");
  driver.click("Ja");
  EXPECT_THAT(steps(),
              ElementsAre("// Zwei Punkte\tN", "Punkt A\t-1.6|-1\t0", "Stift .\t8|1|1\tE", "Stift .\t12|0|2\tE"));
}

TEST_F(ConstructionWindow, EscAsksBeforeAConstructionMadeByHandIsLost) {
  driver.set("Konstruktionsschritt", "Mittelpunkt zweier Punkte");
  driver.set("1.Punkt", "A");
  driver.set("2.Punkt", "C");
  driver.click("Hinzufügen");
  driver.key("Esc");
  EXPECT_THAT(driver.message(), testing::HasSubstr("nicht gespeichert"));
  driver.click("Nein");
  ASSERT_EQ(driver.windowCount(), 1);
  const platform::TemporaryFolder folder;
  driver.answerFileDialog(folder.path("eigene.dyn"));
  driver.click("Daten speichern");
  driver.key("Esc");  // saved: it closes at once
  EXPECT_EQ(driver.windowCount(), 0);
}

TEST_F(ConstructionWindow, AnObjectIsRenamedWithItsReferences) {
  driver.select("Konstruktionsliste", 5);  // the intersection C
  driver.menu("Objekt umbenennen");
  EXPECT_EQ(driver.text("Neuer Name"), "C");
  driver.set("Neuer Name", "B");
  driver.click("Übernehmen");
  EXPECT_THAT(driver.message(), HasSubstr("schon vergeben"));
  driver.click("OK");
  driver.set("Neuer Name", "Spitze");
  driver.click("Übernehmen");
  EXPECT_EQ(steps()[5], "Kreis-Kreis-Punkte Spitze\tk1|k2\t<");
  EXPECT_EQ(steps()[8], "Strecke s2\tB|Spitze\t1");
  EXPECT_FALSE(driver.has("Neuer Name"));
}

TEST_F(ConstructionWindow, SingleStepsShowTheConstructionUpToTheChosenStep) {
  driver.click("Schritt vorwärts");
  EXPECT_EQ(driver.text("Einzelschritt"), "1");
  EXPECT_THAT(driver.items("Konstruktion"), ElementsAre("A", "B"));
  driver.set("Einzelschritt", "0");
  EXPECT_THAT(driver.items("Konstruktion"), ElementsAre("A", "B", "C", "C*"));
}

TEST_F(ConstructionWindow, ALengthTypedWithACommaGivesTheRadius) {
  driver.set("Aktuelle Länge", "2,5");
  driver.click("Ok");
  driver.click("Kreisbogen mit Radius");
  driver.mouse("Konstruktion", px({3, 3}));
  driver.mouse("Konstruktion", px({3, 1}));
  // The second point lies 2.5 units below the first, on the arc's circle.
  EXPECT_THAT(steps().end()[-2], testing::StartsWith("Punkt E\t3|0.5"));
  EXPECT_THAT(steps().back(), testing::StartsWith("Kreisbogen k3\tE|D|30"));
  // A length is above 0, as the field says: 0 and -0 are refused as 1e308 is.
  for (const char* typed : {"1e308", "0", "-0"}) {
    driver.set("Aktuelle Länge", typed);
    driver.click("Ok");
    EXPECT_THAT(driver.message(), testing::StartsWith("Aktuelle Länge: erlaubt sind Werte über 0")) << typed;
    driver.click("OK");
  }
}

TEST_F(ConstructionWindow, AStepFieldRefusesWhatItCannotTake) {
  const std::size_t before = steps().size();
  const struct {
    const char* kind;
    const char* field;
    std::string text;
    const char* message;
  } cases[] = {
      {"Punkt mit zwei Koordinaten", "x-Koordinate", "abc", "„abc“ ist für x-Koordinate keine Zahl."},
      {"Punkt mit zwei Koordinaten", "x-Koordinate", "", "Bitte geben Sie bei x-Koordinate eine Zahl ein."},
      {"Punkt auf Strecke", "Teilverhältnis", "1/0", "„1/0“ ist für Teilverhältnis keine Zahl."},
      {"Kreisbogen durch Punkt", "Winkel °", "1e308", "Winkel °: erlaubt sind Werte von -10^6 bis 10^6."},
      // A step is one line of the construction file, whose reader takes lines of up to 2000 characters.
      {"Punkt mit zwei Koordinaten", "Bezeichnung", std::string(10'000, 'N'),
       "„NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN…“ ist als Name zu lang: höchstens 40 Zeichen."},
      {"Strecke zwischen zwei Punkten", "Anfangspunkt", std::string(10'000, 'N'),
       "„NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN…“ ist für Anfangspunkt kein Name eines Objekts."},
      {"Kommentar", "Kommentar", std::string(10'000, 'N'),
       "Ein Kommentar steht in einer Zeile ohne Tabulator und hat höchstens 200 Zeichen."},
  };
  for (const auto& [kind, field, text, message] : cases) {
    driver.set("Konstruktionsschritt", kind);
    support::expectRefusal(driver, {field, text, message}, [&] { driver.click("Hinzufügen"); });
  }
  // A step that builds on what no earlier step defines would draw nothing, and its file could not be read back.
  driver.set("Konstruktionsschritt", "Strecke zwischen zwei Punkten");
  driver.set("Anfangspunkt", "A");
  driver.set("Endpunkt", "Q");
  driver.click("Hinzufügen");
  EXPECT_THAT(driver.message(), HasSubstr("baut auf „Q“ auf, das vor ihm nicht vorkommt."));
  driver.click("OK");
  EXPECT_EQ(steps().size(), before);
  driver.set("Konstruktionsschritt", "Kreis mit Mittelpunkt und Radius");
  driver.set("Mittelpunkt", "A");
  driver.set("Radius", "A|B");  // a radius may also be the length of a segment
  driver.click("Hinzufügen");
  EXPECT_EQ(steps().size(), before + 1);
}

TEST_F(ConstructionWindow, ATypedCoordinateIsKeptAsTheValueRead) {
  const Override<bool> commaMark{base::dezimalkomma, true};
  driver.select(ui::ControlKind::Tabs, 2);  // "Punktliste"
  driver.cell("Punktliste", 1, 1, "1.234,5");
  driver.cell("Punktliste", 2, 1, "2*pi");
  driver.click("Übernehmen");
  driver.select(ui::ControlKind::Tabs, 0);  // "Konstruktionsliste"
  EXPECT_EQ(steps().front(), "Punkt A\t1234,5|6,2831853072\t0");
  // The file keeps the values with a point, as every reader takes them.
  const platform::TemporaryFolder folder;
  driver.answerFileDialog(folder.path("punkt.dyn"));
  driver.click("Daten speichern");
  const std::vector<std::string> saved = platform::readLines(folder.path("punkt.dyn"));
  ASSERT_FALSE(saved.empty());
  EXPECT_EQ(saved.front(), "Punkt A\t1234.5|6.2831853072\t0");
  EXPECT_EQ(constructionFault(saved, {.coordinate = {.takes = ui::Takes::Number, .min = -1e6, .max = 1e6}}), "");
}

TEST_F(ConstructionWindow, AStepsPresetShowsTheDecimalMark) {
  const Override<bool> commaMark{base::dezimalkomma, true};
  driver.set("Konstruktionsschritt", "Punkt auf Strecke");
  EXPECT_EQ(driver.text("Teilverhältnis"), "0,5");
}

TEST_F(ConstructionWindow, ACircleWithAWrongLengthIsRefusedBeforeItIsDrawn) {
  const std::size_t before = steps().size();
  driver.set("Aktuelle Länge", "abc");
  driver.click("Kreis mit Radius");
  driver.mouse("Konstruktion", px({3, 3}));
  EXPECT_EQ(driver.message(), "„abc“ ist für Aktuelle Länge keine Zahl.");
  driver.click("OK");
  EXPECT_THAT(driver.takeMessageLog(), testing::SizeIs(1));  // said once, though the click also left the field
  EXPECT_EQ(steps().size(), before);
}

// A typed angle counts as soon as its field is left, without "Ok", where the example has measured 60° at A.
TEST_F(ConstructionWindow, ATypedAngleCountsOnceItsFieldIsLeft) {
  driver.set("Aktueller Winkel", "45");
  driver.key("Tab");
  driver.click("Winkelpunkt antragen");
  driver.mouse("Konstruktion", hoverNear({-1.6, -1}));
  driver.mouse("Konstruktion", hoverNear({1.6, -1}));
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
  EXPECT_THAT(steps().back(), testing::MatchesRegex("WinkelPunkt [A-Z]+[0-9]*\t[AB]\\|[AB]\\|45\t.*"));

  const std::size_t before = steps().size();
  driver.set("Aktueller Winkel", "abc");
  driver.click("Winkelpunkt antragen");
  driver.mouse("Konstruktion", hoverNear({-1.6, -1}));
  EXPECT_EQ(driver.message(), "„abc“ ist für Aktueller Winkel keine Zahl.");
  driver.click("OK");
  EXPECT_EQ(steps().size(), before);
}

}  // namespace
}  // namespace topics::constructions
