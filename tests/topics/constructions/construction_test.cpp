#include "topics/constructions/ruler_compass/construction.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"
#include "topics/constructions/ruler_compass/construction_window.h"

namespace topics::constructions {
namespace {

using support::Override;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

void expectNear(Vec2 actual, Vec2 expected, double tolerance = 1e-9) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

const std::vector<std::string> kEquilateral{
    "Punkt A\t0|0\t0",    "Punkt B\t4|0\t0", "Kreis k1\tA|B\t5", "Kreis k2\tB|A\t5", "Kreis-Kreis-Punkte C\tk1|k2\t<",
    "Strecke s1\tA|C\t1",
};

class Construction : public testing::Test {
 protected:
  Override<bool> comma{base::dezimalkomma, false};
};

// A free point's fields stand in the file as it keeps them; the measurements show the values read, with the mark.
TEST_F(Construction, AFreePointShowsTheValuesReadFromItsFields) {
  const Override<bool> decimalComma(base::dezimalkomma, true);
  const Evaluation e = evaluate({"Punkt A\t0.04|-1.5\t0", "Punkt B\t2,5|1e-3\t0"});
  EXPECT_THAT(e.measurements, Contains("Punkt A\t0,04|-1,5"));
  EXPECT_THAT(e.measurements, Contains("Punkt B\t2,5|0,001"));
}

TEST_F(Construction, TwoCirclesGiveTheApexOfTheEquilateralTriangle) {
  const Evaluation e = evaluate(kEquilateral);
  const StepRecord& c = e.steps[4];
  EXPECT_EQ(c.count, 2);
  const double h = 2 * std::sqrt(3.0);  // height of the triangle of side 4
  expectNear(c.p1.y > 0 ? c.p1 : c.p2, {2, h});
  expectNear(c.p1.y > 0 ? c.p2 : c.p1, {2, -h});
  EXPECT_THAT(e.measurements, Contains("Strecke AC\t4"));
  EXPECT_THAT(e.measurements, Contains("Kreis k1\tRadius 4"));
}

TEST_F(Construction, DraggingAPointMovesWhatIsBuiltOnItAndKeepsTheNames) {
  Evaluation e = evaluate(kEquilateral);
  const Vec2 before = e.steps[4].p1;
  std::vector<std::string> lines = kEquilateral;
  for (double x : {4.2, 4.6, 5.0, 5.6, 6.0}) {
    lines[1] = stepLine(StepKind::Point, "B", std::to_string(x) + "|0");
    e = evaluate(lines, {}, &e);
  }
  // The circles of radius 6 about (0|0) and (6|0) meet at (3|±3√3); C stays on the side where it was.
  expectNear(e.steps[4].p1, {3, std::copysign(3 * std::sqrt(3.0), before.y)});
  EXPECT_NEAR(std::hypot(e.steps[5].p2.x - e.steps[5].p1.x, e.steps[5].p2.y - e.steps[5].p1.y), 6, 1e-9);
}

TEST_F(Construction, CirclesThatPartKeepTheRestAndMeetAgain) {
  std::vector<std::string> lines{
      "Punkt A\t0|0\t0",   "Punkt B\t4|0\t0", "Kreis k1\tA|3\t4", "Kreis k2\tB|3\t4", "Kreis-Kreis-Punkte C\tk1|k2\t<",
      "Strecke s1\tA|C\t1"};
  Evaluation e = evaluate(lines);
  EXPECT_EQ(e.steps[4].count, 2);
  lines[1] = stepLine(StepKind::Point, "B", "9|0");
  e = evaluate(lines, {}, &e);
  EXPECT_EQ(e.steps[4].count, -1);
  EXPECT_EQ(e.steps.size(), lines.size());
  lines[1] = stepLine(StepKind::Point, "B", "4|0");
  e = evaluate(lines, {}, &e);
  EXPECT_EQ(e.steps[4].count, 2);
}

TEST_F(Construction, CircleIntersectionsAreExactForNearlyLevelCentres) {
  // Radius 4 about (0|0) and (4|0.01): the chord's half is √(16 − d²/4) with d² = 16.0001.
  const std::vector<Vec2> s = circleCircle({0, 0}, 4, {4, 0.01}, 4);
  ASSERT_EQ(s.size(), 2u);
  const double half = std::sqrt(16 - 16.0001 / 4);
  EXPECT_NEAR(ui::distance(s[0], s[1]), 2 * half, 1e-5);
  EXPECT_EQ(circleCircle({0, 0}, 4, {4, 0.001}, 4).size(), 2u);
  // Two unit circles two apart touch once.
  const std::vector<Vec2> touch = circleCircle({0, 0}, 1, {2, 0}, 1);
  ASSERT_EQ(touch.size(), 1u);
  expectNear(touch[0], {1, 0});
}

TEST_F(Construction, SegmentsAndRaysKeepOnlyTheirOwnPoints) {
  struct Case {
    const char* kind;
    double bx;
    int count;
  };
  for (const Case& c : {Case{"C", 1, -1}, Case{"C", 3, 1}, Case{";", 1, 2}}) {
    const std::vector<std::string> lines{"Punkt A\t0|0\t0", "Punkt B\t" + std::to_string(c.bx) + "|0\t0",
                                         "Strecke s\tA|B\t1", "Kreis k\tA|2\t4", std::string("X S\ts|k\t") + c.kind};
    const Evaluation e = evaluate(lines);
    EXPECT_EQ(e.steps[4].count, c.count) << c.kind << " " << c.bx;
    if (c.count == 1) expectNear(e.steps[4].p1, {2, 0});
  }
  const std::vector<std::string> ray{"Punkt A\t1|0\t0", "Punkt B\t3|0\t0", "Strahl r\tA|B\tD",
                                     "Punkt M\t0|0\t0", "Kreis k\tM|2\t4", "X S\tr|k\tF"};
  const Evaluation e = evaluate(ray);
  EXPECT_EQ(e.steps[5].count, 1);
  expectNear(e.steps[5].p1, {2, 0});
}

TEST_F(Construction, DegenerateStepsMakeNoObject) {
  const std::vector<std::string> lines{
      "Punkt A\t0|0\t0",  "Punkt B\t1|0\t0",     "Punkt C\t2|0\t0",        "Punkt D\t0|1\t0",
      "Gerade g\tA|B\t2", "Parallele h\tD|g\t=", "SchnittPunkt S\tg|h\t8", "Kreis k\tA|B|C\t?",
  };
  const Evaluation e = evaluate(lines);
  EXPECT_FALSE(e.steps[6].defined);
  EXPECT_FALSE(e.steps[7].defined);
  for (const DrawnPoint& p : e.points) EXPECT_NE(p.name, "S");
}

TEST_F(Construction, ClassicalResults) {
  const std::vector<std::string> lines{
      "Punkt A\t0|0\t0",
      "Punkt B\t4|0\t0",
      "Punkt C\t0|3\t0",
      "Kreis k\tA|B|C\t?",
      "DrehPunkt R\tB|A|90\t>",
      "StreckenPunkt P\ts|2\tH",
      "Strecke s\tA|B\t1",
      "StreckenPunkt Q\ts|2\tH",
      "Senkrechte n\tA|s\t3",
      "Winkel .\tB|A|C\tG",
      "Verschiebung T\tC|A|B\tL",
      "Strecke t\tA|T\t1",
      "ParallelogrammPunkt D\tB|A|C\tJ",
  };
  const Evaluation e = evaluate(lines, std::vector<bool>(lines.size(), false));
  // The hypotenuse of the 3-4-5 triangle is the circumdiameter.
  expectNear(e.steps[3].p1, {2, 1.5});
  EXPECT_NEAR(e.steps[3].radius, 2.5, 1e-12);
  expectNear(e.steps[4].p1, {0, 4});
  expectNear(e.steps[7].p1, {8.0 / 3, 0});  // AQ : QB = 2
  expectNear(e.steps[8].p2, {0, -1});       // the perpendicular to a horizontal line is vertical
  EXPECT_NEAR(*e.lastAngle, 90, 1e-12);
  expectNear(e.steps[11].p2, {4, 3});  // a translated point can be named
  expectNear(e.steps[12].p1, {4, 3});  // computed though hidden
}

TEST_F(Construction, LinesAreReadAsTheyAreWritten) {
  const ParsedLine line = parseLine("Punkt A\t1,5|2\t0");
  EXPECT_EQ(line.kind, StepKind::Point);
  EXPECT_EQ(line.name, "A");
  EXPECT_EQ(line.fields, (std::vector<std::string>{"1,5", "2"}));
  expectNear(evaluate({"Punkt A\t1,5|2\t0"}).steps[0].p1, {1.5, 2});
  EXPECT_FALSE(parseLine("Punkt A\t1|2\tZ").kind);
  EXPECT_EQ(stepLine(StepKind::Bezier, "b1", "A|B|C|D"), "Bezier b1\tA|B|C|D\tP");
  // Only the lines up to the single step count.
  EXPECT_EQ(evaluate(kEquilateral, {}, nullptr, 2).steps.size(), 3u);
}

TEST_F(Construction, ADraggedPointRewritesOnlyItsValues) {
  const std::vector<std::string> lines{"Punkt A\t0|0\t0",         "Punkt B\t4|0\t0", "Strecke s\tA|B\t1",
                                       "StreckenPunkt P\ts|1\tH", "Kreis k\tA|2\t4", "KreisPunkt Q\tk|0\tI"};
  const Evaluation e = evaluate(lines);
  ASSERT_EQ(e.movable.size(), 4u);
  EXPECT_EQ(movedPointLine(lines[1], e.movable[1], e.steps[1], {6, -1.5}), "Punkt B\t6|-1.5\t0");
  // At 3 on AB of length 4: AP : PB = 3.
  EXPECT_EQ(movedPointLine(lines[3], e.movable[2], e.steps[3], {3, 0}), "StreckenPunkt P\ts|3\tH");
  EXPECT_EQ(movedPointLine(lines[3], e.movable[2], e.steps[3], {4, 0}), std::nullopt);
  EXPECT_EQ(movedPointLine(lines[5], e.movable[3], e.steps[5], {0, 5}), "KreisPunkt Q\tk|90\tI");
  EXPECT_EQ(movedPointLine(lines[5], e.movable[3], e.steps[5], {0, 0}), std::nullopt);
}

TEST_F(Construction, TheWindowOpensOnAnExampleAndShowsItsMeasurements) {
  Override<int> page{base::seitenwahl, 3};
  ui::Driver driver;
  driver.open<Tikonstru>();
  const std::string dump = driver.dump();
  EXPECT_THAT(dump, HasSubstr("Umkreis eines Dreiecks"));
  EXPECT_THAT(dump, HasSubstr("Punkt U"));
}

TEST_F(Construction, AConstructionFileGivesBackItsLines) {
  const std::string path = testing::TempDir() + "/dreieck.dyn";
  ui::Driver driver;
  driver.open<Tikonstru>();
  // The ticked step lines of the dump.
  const auto steps = [&driver] {
    std::string lines;
    for (std::size_t at = driver.dump().find("[x]"), end; at != std::string::npos;
         at = driver.dump().find("[x]", end)) {
      end = driver.dump().find('\n', at);
      lines += driver.dump().substr(at, end - at) + "\n";
    }
    return lines;
  };
  const std::string before = steps();
  ASSERT_THAT(before, HasSubstr("Kreis-Kreis-Punkte C"));
  driver.answerFileDialog(path);
  driver.click("Daten speichern");
  driver.set("Beispiele", 4);
  driver.answerFileDialog(path);
  driver.click("Daten laden");
  EXPECT_EQ(steps(), before);
}

/// The built-in examples by name, each its step lines.
std::map<std::string, std::vector<std::string>> examples() {
  std::map<std::string, std::vector<std::string>> found;
  std::vector<std::string>* current = nullptr;
  for (const std::string& line : base::textlisteladen("konstru")) {
    if (line.starts_with('*')) {
      current = line.size() > 1 && line[1] != '*' ? &found[line.substr(1)] : nullptr;
    } else if (current) {
      current->push_back(line);
    }
  }
  return found;
}

TEST_F(Construction, TheExamplesConstructWhatTheyAreNamedFor) {
  // Intersections with circles round their discriminant to five decimals.
  constexpr double kRounded = 1e-5;
  const auto all = examples();
  EXPECT_EQ(all.size(), 17u);
  std::map<std::string, Evaluation> done;
  for (const auto& [name, lines] : all) {
    done[name] = evaluate(lines);
    for (const StepRecord& step : done[name].steps) EXPECT_TRUE(step.defined) << name << ": " << step.name;
  }
  const auto at = [&](const std::string& example, const std::string& point) {
    const auto& points = done[example].points;
    const auto it = std::find_if(points.rbegin(), points.rend(), [&](const DrawnPoint& p) { return p.name == point; });
    EXPECT_NE(it, points.rend()) << example << ": " << point;
    return it == points.rend() ? Vec2{} : it->at;
  };
  const auto distance = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
  const auto dot = [](Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return (b.x - a.x) * (d.x - c.x) + (b.y - a.y) * (d.y - c.y); };
  const auto angle = [](Vec2 a, Vec2 v, Vec2 c) { return angleAt(a, v, c).value_or(-1); };

  EXPECT_NEAR(angle(at("Thaleskreis", "A"), at("Thaleskreis", "C"), at("Thaleskreis", "B")), std::numbers::pi / 2,
              1e-9);
  const std::string lot = "Lot von einem Punkt auf eine Gerade";
  EXPECT_NEAR(dot(at(lot, "F"), at(lot, "P"), at(lot, "A"), at(lot, "B")), 0, kRounded);
  const std::string bisector = "Winkelhalbierende mit dem Zirkel";
  EXPECT_NEAR(angle(at(bisector, "B"), at(bisector, "A"), at(bisector, "S")),
              angle(at(bisector, "S"), at(bisector, "A"), at(bisector, "C")), kRounded);
  const std::string golden = "Goldener Schnitt";
  EXPECT_NEAR(distance(at(golden, "A"), at(golden, "T")) / distance(at(golden, "T"), at(golden, "B")),
              std::numbers::phi, kRounded);
  // The pentagon in the circle of radius 2: five sides of 2 · 2 sin 36°.
  const std::string five = "Regelmäßiges Fünfeck";
  const std::vector<std::string> corners = {"A", "B", "C", "D", "B*"};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_NEAR(distance(at(five, corners[k]), at(five, corners[(k + 1) % 5])), 4 * std::sin(std::numbers::pi / 5),
                kRounded)
        << corners[k];
  }
  const std::string square = "Quadrat über einer Strecke";
  EXPECT_NEAR(distance(at(square, "A"), at(square, "C")), std::sqrt(2.0) * distance(at(square, "A"), at(square, "B")),
              1e-9);
  EXPECT_NEAR(dot(at(square, "A"), at(square, "C"), at(square, "B"), at(square, "D")), 0, 1e-9);
  const std::string centroid = "Schwerpunkt eines Dreiecks";
  const Vec2 s = at(centroid, "S"), a = at(centroid, "A"), b = at(centroid, "B"), c = at(centroid, "C");
  expectNear(s, {(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3});
  const std::string ortho = "Höhenschnittpunkt";
  EXPECT_NEAR(dot(at(ortho, "A"), at(ortho, "H"), at(ortho, "B"), at(ortho, "C")), 0, 1e-9);
  EXPECT_NEAR(dot(at(ortho, "C"), at(ortho, "H"), at(ortho, "A"), at(ortho, "B")), 0, 1e-9);
  // The centroid divides the segment from the orthocentre to the circumcentre in the ratio 2 : 1.
  const std::string euler = "Euler-Gerade";
  const Vec2 h = at(euler, "H"), u = at(euler, "U"), g = at(euler, "S");
  expectNear(g, {h.x + 2 * (u.x - h.x) / 3, h.y + 2 * (u.y - h.y) / 3});
  // The circle through the midpoints of the sides passes through the feet of the heights.
  const std::string nine = "Feuerbachkreis";
  const StepRecord& circle = done[nine].steps.back();
  for (const char* foot : {"Ha", "Hb", "Hc"}) EXPECT_NEAR(distance(at(nine, foot), circle.p1), circle.radius, 1e-9);
  const std::string tangent = "Tangente in einem Kreispunkt";
  const StepRecord& t = done[tangent].steps.back();
  EXPECT_NEAR(dot(t.p1, t.p2, at(tangent, "M"), at(tangent, "P")), 0, 1e-9);
}

/// The rules of the window's fields: coordinates and the numbers of the list editor within ±10^6, a radius above 0.
const StepNumberRules kRules{.coordinate = {.takes = ui::Takes::Number, .min = -1e6, .max = 1e6},
                             .radius = {.takes = ui::Takes::Number, .min = 0, .max = 1e6, .aboveMin = true},
                             .angle = {.takes = ui::Takes::Number, .min = -1e6, .max = 1e6},
                             .ratio = {.takes = ui::Takes::Number, .min = -1e6, .max = 1e6}};

TEST_F(Construction, EveryShippedExampleIsAConstructionAndDamagedLinesAreNamed) {
  for (const auto& [name, lines] : examples()) EXPECT_EQ(constructionFault(lines, kRules), "") << name;

  const std::string a = "Punkt A\t0|0\t0", b = "Punkt B\t1|0\t0";
  const struct {
    std::vector<std::string> lines;
    const char* fault;
  } cases[] = {
      {{}, "keinen Konstruktionsschritt"},
      {{a, "Unsinn"}, "Zeile 2 der Datei ist kein"},
      {{"0"}, "Zeile 1 der Datei ist kein"},
      {{"Punkt A\t1e308|0\t0"}, "Zeile 1 der Datei: x-Koordinate von A: erlaubt sind Werte von -10^6 bis 10^6"},
      {{"Punkt A\t0|abc\t0"}, "Zeile 1 der Datei: „abc“ ist für y-Koordinate von A keine Zahl."},
      {{"Punkt A\t0\t0"}, "Zeile 1 der Datei: Punkt A hat 1 statt 2 Angaben"},
      {{"Punkt A\t0|0|0\t0"}, "Punkt A hat 3 statt 2 Angaben"},
      // Junk after a number, and letters that a term would read as numbers (X, P, Q, E), are no coordinates.
      {{"Punkt A\t1.5abc|0\t0"}, "x-Koordinate von A"},
      {{"Punkt A\t2X|0\t0"}, "x-Koordinate von A"},
      {{a, "Kreis k\tA|2e6\t4"}, "Zeile 2 der Datei: Radius von k: erlaubt sind Werte über 0 bis 10^6"},
      {{a, "Kreis k\tA|0\t4"}, "Radius von k"},
      {{a, "Kreis k\tA|-3\t4"}, "Radius von k"},
      {{a, b, "DrehPunkt D\tA|B|1e7\t>"}, "Zeile 3 der Datei: Winkel von D"},
      {{a, b, "Strecke s\tA|B\t1", "StreckenPunkt T\ts|0,5x\tH"}, "Teilverhältnis von T"},
      {{"Stift .\t16|0|1\tE"}, "Farbe des Stifts: erlaubt sind"},
      {{"Stift .\t9|1|1.5\tE"}, "Stärke des Stifts"},
      // Steps that build on objects that do not exist, or not yet, would draw nothing.
      {{a, "Strecke s\tA|B\t1"}, "Zeile 2 der Datei: Strecke s baut auf „B“ auf"},
      {{"Strecke s\tA|B\t1", a, b}, "Zeile 1 der Datei: Strecke s baut auf „A“"},
      {{a, b, "MittelPunkt M\tA|C*\t6"}, "baut auf „C*“ auf"},
      {{a, "Strecke s1\tA|Q\t1"}, "baut auf „Q“ auf"},
      {{a, "Strecke s1\tA|P\t1"}, "baut auf „P“ auf"},
      {{a, "Strecke s1\tX|A\t1"}, "baut auf „X“ auf"},
      {{a, "Strecke s1\tA|E\t1"}, "baut auf „E“ auf"},
      {{a, "Strecke s1\tA|2\t1"}, "baut auf „2“ auf"},
      {{a, "Kreis k\tA|P|Q\t4"}, "baut auf „P“ auf"},
      {{a, b, "DrehPunkt D\tA|B|A|X|B\t>"}, "baut auf „X“ auf"},
      {{a, "Strecke s\tA\t1"}, "Strecke s hat 1 statt 2 Angaben"},
  };
  for (const auto& [lines, fault] : cases) {
    EXPECT_THAT(constructionFault(lines, kRules), HasSubstr(fault)) << lines.back();
  }
  // A point may be named as a number is written, and its name then means the point.
  EXPECT_EQ(constructionFault({"Punkt 1\t0|0\t0", "Punkt 2\t1|1\t0", "Strecke s\t1|2\t1"}, kRules), "");
  // The list editor is refused the same steps, with the same sentence.
  EXPECT_EQ(stepFault({a}, "Strecke s1\tA|Q\t1", kRules), "Strecke s1 baut auf „Q“ auf, das vor ihm nicht vorkommt.");
  EXPECT_EQ(stepFault({a, b}, "Strecke s1\tA|B\t1", kRules), "");
  // Numbers are kept with a decimal point, which a comma as the decimal mark does not make thousands.
  const Override<bool> commaMark{base::dezimalkomma, true};
  EXPECT_EQ(constructionFault({"Punkt A\t1.250|-0.5\t0", "Punkt B\t1,5|2\t0", "Kreis k\tA|2.125\t4"}, kRules), "");
}

// The list shows a step's numbers with the decimal mark, whichever mark the line keeps; names, terms, the pen and
// comments stand as written.
TEST_F(Construction, TheListShowsNumbersWithTheDecimalMark) {
  struct Case {
    std::string_view line;
    std::string_view withComma, withPoint;
  };
  const Case cases[] = {
      {"Punkt A\t1.22|-0,5\t0", "Punkt A\t1,22|-0,5\t0", "Punkt A\t1.22|-0.5\t0"},
      {"Punkt B\t2|1.5E-3\t0", "Punkt B\t2|1,5E-3\t0", "Punkt B\t2|1.5E-3\t0"},
      {"Kreis k\tA|2.125\t4", "Kreis k\tA|2,125\t4", "Kreis k\tA|2.125\t4"},
      {"Kreis k\tA|B|C\t4", "Kreis k\tA|B|C\t4", "Kreis k\tA|B|C\t4"},
      {"StreckenPunkt P\ts|0.25\tH", "StreckenPunkt P\ts|0,25\tH", "StreckenPunkt P\ts|0.25\tH"},
      {"DrehPunkt R\tA|B|22.5\t>", "DrehPunkt R\tA|B|22,5\t>", "DrehPunkt R\tA|B|22.5\t>"},
      // A point named like a number is a name, and a typed term keeps its form.
      {"Strecke s\t1.5|B\t1", "Strecke s\t1.5|B\t1", "Strecke s\t1.5|B\t1"},
      {"Punkt C\t2*pi|sqrt(2.5)\t0", "Punkt C\t2*pi|sqrt(2.5)\t0", "Punkt C\t2*pi|sqrt(2.5)\t0"},
      {"Punkt D\t1.234,5|.5\t0", "Punkt D\t1.234,5|,5\t0", "Punkt D\t1.234,5|.5\t0"},
      {"// Punkt 1.5|2.5\tU", "// Punkt 1.5|2.5\tU", "// Punkt 1.5|2.5\tU"},
      {"Punkt E\t1.5\t0", "Punkt E\t1.5\t0", "Punkt E\t1.5\t0"},  // no step: one field too few
      {"Stift .\t8|1|1\tE", "Stift .\t8|1|1\tE", "Stift .\t8|1|1\tE"},
  };
  for (const Case& c : cases) {
    for (const bool comma : {true, false}) {
      const Override<bool> mark{base::dezimalkomma, comma};
      EXPECT_EQ(shownLine(c.line), comma ? c.withComma : c.withPoint) << c.line;
    }
  }
}

// What the list shows follows the mark; what the file keeps is written back as it was read.
TEST_F(Construction, TheListShowsTheMarkAndTheFileKeepsItsLines) {
  const Override<bool> decimalComma(base::dezimalkomma, true);
  platform::TemporaryFolder folder;
  const std::vector<std::string> lines{"Punkt A\t1.22|-0.5\t0", "Punkt B\t2,5|1\t0", "Strecke s1\tA|B\t1"};
  platform::writeDataLines(folder.path("in.dyn"), lines);
  ui::Driver driver;
  driver.open<Tikonstru>();
  driver.answerFileDialog(folder.path("in.dyn"));
  driver.click("Daten laden");
  const std::string dump = driver.dump();
  EXPECT_THAT(dump, HasSubstr("Punkt A\t1,22|-0,5"));
  EXPECT_THAT(dump, HasSubstr("Punkt B\t2,5|1"));
  EXPECT_THAT(dump, Not(HasSubstr("1.22")));
  driver.answerFileDialog(folder.path("out.dyn"));
  driver.click("Daten speichern");
  EXPECT_EQ(platform::readLines(folder.path("out.dyn")), lines);
}

TEST_F(Construction, ADamagedFileIsRefusedAndTheConstructionStays) {
  platform::TemporaryFolder folder;
  ui::Driver driver;
  driver.open<Tikonstru>();
  const std::string before = driver.dump();
  platform::writeDataLines(folder.path("fern.dyn"), {"Punkt A\t1e308|1e308\t0", "Punkt B\t0|0\t0"});
  driver.answerFileDialog(folder.path("fern.dyn"));
  driver.click("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("Zeile 1 der Datei: x-Koordinate von A: erlaubt sind"));
  driver.key("Enter");
  EXPECT_EQ(driver.dump(), before);
  platform::writeDataLines(folder.path("q.dyn"), {"Punkt A\t0|0\t0", "Strecke s1\tA|Q\t1"});
  driver.answerFileDialog(folder.path("q.dyn"));
  driver.click("Daten laden");
  EXPECT_THAT(driver.message(), HasSubstr("Zeile 2 der Datei: Strecke s1 baut auf „Q“ auf"));
  driver.key("Enter");
  EXPECT_EQ(driver.dump(), before);
}

}  // namespace
}  // namespace topics::constructions
