#include "puzzles/equations/brute_force.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "puzzles/equations/brute_window.h"
#include "support/override.h"

namespace puzzles {
namespace {

using Solutions = std::vector<std::vector<std::int64_t>>;

std::vector<std::int64_t> range(int from, int to) {
  std::vector<std::int64_t> values;
  for (int v = from; v <= to; ++v) values.push_back(v);
  return values;
}

/// The solutions of both searches, which must agree.
Solutions solve(const std::vector<std::string>& lines, const std::vector<std::int64_t>& values, bool repeat = false) {
  const Translation translation = translateEquations(lines, true);
  EXPECT_TRUE(translation.ok());
  Solutions all, stepwise;
  ausschoepfungsverfahren(translation.set, values, repeat, {.found = [&](const auto& found) {
                            all.push_back(found);
                            return true;
                          }});
  schrittweisesverfahren(translation.set, values, repeat, {.found = [&](const auto& found) {
                           stepwise.push_back(found);
                           return true;
                         }});
  std::ranges::sort(all);
  std::ranges::sort(stepwise);
  EXPECT_EQ(all, stepwise);
  return all;
}

TEST(BruteForce, FindsThePublishedSolutionsOfWellKnownPuzzles) {
  // SEND + MORE = MONEY has the one solution 9567 + 1085 = 10652 (variables S, E, N, D, M, O, R, Y).
  EXPECT_THAT(solve({"SEND+MORE=MONEY", "S>0", "M>0"}, range(0, 9)),
              testing::ElementsAre(std::vector<std::int64_t>{9, 5, 6, 7, 1, 0, 8, 2}));
  EXPECT_EQ(solve({"TWO+TWO=FOUR", "T>0", "F>0"}, range(0, 9)).size(), 7u);
  // The magic squares of order 3: one, in its eight rotations and reflections.
  EXPECT_EQ(solve({"A+B+C=15", "D+E+F=15", "G+H+I=15", "A+D+G=15", "B+E+H=15", "C+F+I=15", "A+E+I=15", "C+E+G=15"},
                  range(1, 9))
                .size(),
            8u);
  // Pythagorean triples up to 20: (3, 4, 5), (6, 8, 10), (5, 12, 13), (9, 12, 15), (8, 15, 17), (12, 16, 20).
  EXPECT_EQ(solve({"X*X+Y*Y=Z*Z", "Y>X"}, range(1, 20), true).size(), 6u);
}

TEST(BruteForce, RepeatedValuesReachEveryEquation) {
  // With values that may repeat, C may take the value that A already has.
  EXPECT_EQ(solve({"A+B=4", "C=A"}, range(0, 4), true).size(), 5u);
  EXPECT_EQ(solve({"A+B=4", "C=A"}, range(0, 4), false).size(), 0u);
  // Distinct values: (0, 4) with C from 1 to 3, (1, 3) with 2 or 4, (3, 1) with 4.
  EXPECT_EQ(solve({"A+B=4", "C>A"}, range(0, 4), false).size(), 6u);
}

TEST(BruteForce, EveryShippedExampleHasASolution) {
  const std::vector<std::string> list = base::textlisteladen("brute");
  int examples = 0;
  for (auto head = list.begin(); head != list.end(); ++head) {
    if (head->size() < 2 || (*head)[0] != '[') continue;
    const auto end = std::find_if(head + 1, list.end(), [](const std::string& line) { return line.starts_with("["); });
    BruteProblem problem;
    int stray = 0;
    readBruteProblem({head + 1, end}, problem, stray);
    EXPECT_EQ(stray, 0) << *head;
    std::vector<std::string> errors;
    const std::vector<std::int64_t> values = readValues(problem.values, errors);
    const Translation translation = translateEquations(problem.equations, problem.singleLetters);
    ASSERT_TRUE(errors.empty() && translation.ok()) << *head;
    int solutions = 0;
    schrittweisesverfahren(translation.set, values, problem.valuesMayRepeat,
                           {.found = [&](const auto&) { return ++solutions > 0; }});
    EXPECT_GT(solutions, 0) << *head;
    ++examples;
  }
  EXPECT_EQ(examples, 6);
}

TEST(BruteForce, AProblemFileRoundTripsAndStrayLinesAreCounted) {
  const BruteProblem problem{"1,2,3", {"A+B=C", "", "; a note", "C>2"}, false, true};
  std::vector<std::string> lines = bruteProblemLines(problem);
  EXPECT_EQ(lines.front(), "\x03Zahlen");
  BruteProblem read;
  int stray = 0;
  readBruteProblem(lines, read, stray);
  EXPECT_EQ(stray, 0);
  EXPECT_EQ(read.values, "1,2,3");
  EXPECT_THAT(read.equations, testing::ElementsAre("A+B=C", "; a note", "C>2"));  // empty lines are dropped
  EXPECT_FALSE(read.singleLetters);
  EXPECT_TRUE(read.valuesMayRepeat);
  // An empty line after a tick keeps it; a tick that is neither 1 nor 0 is a stray line.
  lines.emplace_back();
  readBruteProblem(lines, read, stray);
  EXPECT_EQ(stray, 0);
  EXPECT_TRUE(read.valuesMayRepeat);
  lines.back() = "1 Ja";
  readBruteProblem(lines, read, stray);
  EXPECT_EQ(stray, 1);
  lines.pop_back();
  lines.insert(lines.begin(), {"verirrt", "auch"});
  stray = 0;
  readBruteProblem(lines, read, stray);
  EXPECT_EQ(stray, 2);
}

TEST(TFbrute, ListsSolutionsStopsAtTwoThousandAndClosesOnTheSecondPress) {
  ui::Driver driver;
  driver.open<TFbrute>();
  EXPECT_THAT(driver.text("Gleichungen"), testing::HasSubstr("SEND+MORE=MONEY"));
  driver.select("Beispiele", 0);  // the first entry loads too
  EXPECT_FALSE(driver.text("Gleichungen").empty());
  driver.set("Gleichungen", "A+B+C>0");
  driver.set("Werte", "0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20");
  driver.click("mehrere Variable haben gleichen Wert");
  driver.click("Schrittweises Verfahren");
  driver.finish();
  EXPECT_EQ(driver.message(), "mehr als 2000 Lösungen gefunden");
  driver.key("Enter");
  driver.finish();
  EXPECT_EQ(driver.items("Lösungen").size(), 2001u);
  driver.set("Gleichungen", "A+B=3");
  driver.set("Werte", "0,1,2,3");
  driver.click("Ausschöpfungsverfahren");
  driver.finish();
  EXPECT_EQ(driver.items("Lösungen").size(), 4u);
  EXPECT_THAT(driver.text("Ergebnis"), testing::StartsWith("4 Lösungen ; Laufzeit "));
  {
    const support::Override<bool> comma(base::dezimalkomma, true);  // the time has the window's decimal mark
    driver.click("Ausschöpfungsverfahren");
    driver.finish();
    EXPECT_THAT(driver.text("Ergebnis"), testing::MatchesRegex("4 Lösungen ; Laufzeit +[0-9]+,[0-9][0-9] s"));
  }
  // A value that is no whole number is named with its field, and the solutions of the last search are gone.
  driver.set("Werte", "0,1,2,x");
  driver.click("Ausschöpfungsverfahren");
  driver.finish();
  EXPECT_EQ(driver.message(), "Mögliche Lösungswerte: fehlerhafte Ziffer x");
  driver.key("Enter");
  EXPECT_THAT(driver.items("Lösungen"), testing::IsEmpty());
  EXPECT_EQ(driver.text("Ergebnis"), "");
  driver.set("Werte", "0,1,2,3");
  driver.click("Ausschöpfungsverfahren");
  driver.finish();
  driver.key("Esc");  // the first press only clears the result
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_EQ(driver.text("Ergebnis"), "");
  driver.key("Esc");  // the typed problem is saved nowhere
  EXPECT_THAT(driver.message(), testing::HasSubstr("nicht gespeichert"));
  driver.click("Ja");
  EXPECT_EQ(driver.windowCount(), 0);
}

// The values 0 to 3 added to the largest 64-bit number: A = 0 holds, A = 1 overflows, and the search says so rather
// than listing A = 0 as the only solution.
TEST(TFbrute, AFileThatIsNoProblemGivesOneMessageAndTheProblemStays) {
  platform::TemporaryFolder folder;
  ui::Driver driver;
  driver.open<TFbrute>();
  const std::string before = driver.dump();
  const struct {
    const char* name;
    platform::Lines lines;
    const char* message;
  } cases[] = {
      {"leer", {}, "fehlen die Abschnitte"},
      {"streu", platform::Lines(200, "verirrt"), "fehlen die Abschnitte"},
      {"halb", {"verirrt", "\x04Gleichungen", "A+B=C"}, "zu keinem bekannten Abschnitt"},
      {"binaer", {"\x04Gleichungen", "A+B\x01=C"}, "Zeile 2 enthält Steuerzeichen"},
  };
  for (const auto& [name, lines, message] : cases) {
    SCOPED_TRACE(name);
    platform::writeDataLines(folder.path(std::string(name) + ".prb"), lines);
    driver.answerFileDialog(folder.path(std::string(name) + ".prb"));
    driver.click("Problem laden");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_THAT(driver.message(), testing::HasSubstr(message));
    driver.key("Enter");
    EXPECT_EQ(driver.dump(), before);
  }
}

TEST(TFbrute, AnOverflowStopsTheSearchWithAMessage) {
  ui::Driver driver;
  driver.open<TFbrute>();
  driver.set("Gleichungen", "9223372036854775807+A>0");
  driver.set("Werte", "0,1,2,3");
  for (const char* search : {"Ausschöpfungsverfahren", "Schrittweises Verfahren"}) {
    SCOPED_TRACE(search);
    driver.click(search);
    driver.finish();
    EXPECT_THAT(driver.message(), testing::StartsWith("Überlauf"));
    driver.key("Enter");
    EXPECT_THAT(driver.text("Ergebnis"), testing::StartsWith("Überlauf nach"));
    EXPECT_TRUE(driver.has(std::string(search)));
  }
}

TEST(TFbrute, SavesAndLoadsAProblemAndRefusesStrayLines) {
  const platform::TemporaryFolder folder;
  ui::Driver driver;
  driver.open<TFbrute>();
  driver.set("Gleichungen", "AB+BA=121");
  driver.set("Werte", "1,2,3,4,5,6,7,8,9");
  driver.click("mehrere Variable haben gleichen Wert");
  const std::string path = folder.path("raetsel.prb");
  driver.answerFileDialog(path);
  driver.menu("Problem speichern");
  driver.menu("Neues Problem");
  EXPECT_EQ(driver.text("Gleichungen"), "");
  driver.answerFileDialog(path);
  driver.menu("Problem laden");
  EXPECT_EQ(driver.text("Gleichungen"), "AB+BA=121");
  EXPECT_EQ(driver.text("Werte"), "1,2,3,4,5,6,7,8,9");
  EXPECT_EQ(driver.text("mehrere Variable haben gleichen Wert"), "1");
  platform::writeDataLines(path, {"A=1", "\x04Gleichungen", "A=1"});
  driver.answerFileDialog(path);
  driver.menu("Problem laden");
  EXPECT_EQ(driver.message(), "Die Datei enthält Daten, die zu keinem bekannten Abschnitt gehören.");
  driver.key("Enter");
  EXPECT_EQ(driver.text("Gleichungen"), "AB+BA=121");
}

}  // namespace
}  // namespace puzzles
