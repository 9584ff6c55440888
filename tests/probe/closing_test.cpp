// A window closes at once while it holds nothing of the user's; once the user has made something there, Esc, Alt+F4,
// the close box and every button that would replace or clear it ask, with "Nein" as the default, so that Enter and
// Space keep it as well. "Nein" leaves the window as it was, and a new game, a solution or a finished one holds nothing
// again. The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>

#include "platform/format.h"
#include "platform/text.h"
#include "probe/commands.h"
#include "probe/jobs.h"
#include "probe/stage.h"
#include "probe/subjects.h"
#include "probe/sweep.h"

namespace probe {
namespace {

constexpr std::string_view kQuestion = "nicht gespeichert";

/// A window, what the user makes there, and what leaves nothing to lose again: command lines of the probe.
struct Trial {
  std::string caption;
  std::string making;
  std::string ending;
  std::string harmless = {};  ///< What the user may do there without making anything.
  /// Commands that would replace or clear what the user has made, each of which must ask first.
  std::vector<std::string> replacing = {};
};

/// Eight queens that do not attack each other, by column: rows 1, 5, 8, 6, 3, 7, 2, 4 of a board with cells of 84
/// pixels from (91, 30).
std::string queensIn(int first, int last) {
  constexpr int rows[] = {1, 5, 8, 6, 3, 7, 2, 4};
  std::string lines;
  for (int c = first; c <= last; ++c)
    lines += fmt::format("mouse Brett {} {}\n", 133 + 84 * c, 72 + 84 * (rows[c] - 1));
  return lines;
}

std::string answersFrom(int first) {
  std::string lines;
  for (int group = first; group <= 29; ++group) lines += fmt::format("set {} 0\n", group);
  return lines;
}

const std::vector<Trial> kTrials = {
    {"Rubik-Würfel", "click vorn", "click Lösung", "click senkrecht\nclick waagerecht"},
    {"Tangram", "click \"Zeige Lösung!\"\nmouse Brett 270 225\nmouse Brett 270 225", "click \"Zeige Lösung!\"",
     "click \"Zeige Lösung!\""},
    {"Rally", "click 13", "click Zurücksetzen", {}, {"click Zurücksetzen"}},
    {"Kipplabyrinth", "key Right", "click \"Spiel starten\"", {}, {"click \"Spiel starten\"", "set Labyrinthart 1"}},
    {"Zahlenrätsel, Berechnung", "set \"Ziffer 1\" 3", "click \"Neue Aufgabe\""},
    {"Zahlenrätsel, Berechnung", "set \"Feld 1\" ABD", "set Beispiel 2"},
    {"Zahlenrätsel",
     "mouse Lösungen 98 39",
     "click \"Neue Aufgaben\"",
     {},
     {"click \"Neue Aufgaben\"", "click \"Aufgabe laden\"", "key Enter"}},
    {"Zahlenpyramide", "key 5", "menu \"Lösung zeigen\"\nclick OK"},
    {"Escher-Figurenpuzzle",
     "mouse Brett 103 338 300 300",
     "click Zurücksetzen",
     {},
     {"click Zurücksetzen", "set Aufgaben item:1"}},
    {"Sokoban",
     "key Right",
     "click Zurücksetzen",
     "key Left",
     {"click Zurücksetzen", "click \"Spielstufe wählen\"", "key Enter"}},
    {"Digger",
     "key Right",
     "set Stufe 1\nclick \"Spielstufe wählen\"",
     {},
     {"click \"Spielstufe wählen\"", "click Neustart"}},
    {"Mathematik-Quiz", "click \"Los geht's\"", "tick 61"},
    {"Mathematik-Test", "set 14 0", answersFrom(15), {}, {"click \"Test laden\""}},
    {"Mathematiker raten", "click 15\nclick 15\nclick 15\nclick 21\nset \"Ihr gedachter Mathematiker\" Noether",
     "set \"Ihr gedachter Mathematiker\" \"\""},
    {"Acht-Damen-Problem", "click Spielmodus\nclick OK\n" + queensIn(7, 7), queensIn(0, 6),
     "click Spielmodus\nclick OK"},
    {"Springer-Problem", "click Spielmodus\nclick OK\nmouse Brett 133 72", "click Spielmodus",
     "click Spielmodus\nclick OK"},
    {"Game of Life",
     "mouse Feld 300 300",
     "click \"Spielfeld löschen\"",
     {},
     {"click \"Feld vergrößern\"", "click \"Feld verkleinern\"", "click \"zufällige Ausgangsposition\"",
      "click \"Spielfeld laden\"", "click \"Spielfeld löschen\""}},
    {"Sudoku",
     // A puzzle of one given, so that the cell below it is free whichever example opens
     "click \"Neues Problem\"\ncell Eingabe-Raster 0 0 5\nclick Übernehmen\nmouse Arbeitsfeld 60 160\nset Eingabe "
     "4\nkey Enter",
     "click 12",  // "Beispiel", whose number moves on
     {},
     {"click 12", "click \"Problem generieren\"", "click \"Neues Problem\"", "click \"Aufgabe laden\"",
      "click \"Lösungsfeld in das Arbeitsfeld\""}},
    {"qindorc",
     "mouse Schachbrett 369 533 369 369",
     "click \"Neues Spiel\"",
     {},
     {"click \"Neues Spiel\"", "menu \"Spielsteuerung > Neues Spiel\"", "menu \"Schach 960\"", "menu \"Benko-Gambit\"",
      "menu \"Spielstand laden\""}},
    {"Cäsar-Scheibe",
     "set Klartext \"Mein eigener Text\"",
     "click \"Klartext löschen\"",
     {},
     {"click Beispieltext", "click \"Klartext löschen\"", "click \"Klartext laden\"", "click Dekodieren"}},
    {"Cäsar-Scheibe",
     "set \"Kodierter Text\" \"PHLQ HLJHQHU WHAW\"",
     "click Kodieren",
     {},
     {"click Kodieren", "click \"Kodierten Text löschen\"", "click \"Kodierten Text laden\""}},
    {"Pollux-Kodierung",
     "set Originaltext \"Mein eigener Text\"",
     "click Beispieldaten",
     {},
     {"click Beispieldaten", "click 22", "click Entschlüsseln"}},
    {"Pollux-Kodierung",
     "set \"Verschlüsselter Text\" 123",
     "click Verschlüsseln",
     {},
     {"click Verschlüsseln", "click 33"}},
    {"Hebräisches Verfahren",
     "set \"Unverschlüsselter Text\" \"Mein eigener Text\"",
     "click 18",
     {},
     {"click 18", "click 19", "click Beispieldaten", "click \"Text dekodieren\""}},
    {"Hebräisches Verfahren",
     "set \"Verschlüsselter Text\" abc",
     "click 27",
     {},
     {"click 27", "click 29", "click \"Text kodieren\""}},
    {"Steganografie in Bildern",
     "set Text \"Mein Geheimnis\"",
     "click Dekodieren",
     {},
     {"click \"Text laden\"", "click Dekodieren"}},
    {"Buchchiffren",
     "set Originaltext \"Mein eigener Text\"",
     "click Beispieldaten",
     {},
     {"click Beispieldaten", "click 12", "click Entschlüsseln"}},
    {"Buchchiffren",
     "set \"Verschlüsselter Text\" abc",
     "click Verschlüsseln",
     {},
     {"click Verschlüsseln", "click 28"}},
    {"Kopfrechentest", "click Start", "click Abbruch"},
    {"Licht aus!", "mouse Spielfeld 397 300", "click \"Neues Spiel\"", {}, {"click \"Neues Spiel\""}},
    {"Voronoi-Diagramm", "mouse Zeichenfläche 13 17", "click Löschen", {}, {"click Löschen"}},
    {"Arithmomachia (Streichholzspiel)", "click 13", "click \"Neues Spiel\"", {}, {"click \"Neues Spiel\""}},
    {"Kartenpaare", "mouse Karten 200 120", "click \"Neues Spiel\"", {}, {"click \"Neues Spiel\""}},
    {"Geometrie in der Ebene",
     "set Objekte item:0\nclick Löschen",
     "set Beispiele item:3",
     "set Beispiele item:2",
     {"set Beispiele item:3", "menu \"Daten laden\""}},
};

void run(ui::Driver& driver, const std::string& lines) {
  for (const std::string& line : platform::splitLines(lines)) execute(driver, line);
  driver.finish();
}

std::string focusOf(const ui::Driver& driver) {
  for (const ui::ControlInfo& control : driver.controls()) {
    if (control.control && control.control->focused()) return fmt::format("{} {}", control.number, control.caption);
  }
  return "(none)";
}

void expectClosedUnasked(Stage& stage, const std::string& when) {
  if (!stage.driver.message().empty()) {
    throw std::runtime_error(fmt::format("{}, closing asks: {}", when, stage.driver.message()));
  }
  if (!stage.subjectClosed()) throw std::runtime_error(when + ", the window stays open");
}

/// Does what would close the window or replace its content in one way, answers with a command that must mean "Nein",
/// and throws unless the window asked and is as it was. A way by keys leaves the focus where it was too; a click gives
/// it to what was clicked.
void expectQuestionThatKeeps(Stage& stage, std::string_view way, const std::function<void()>& act,
                             const std::string& answer, bool byKeys = true) {
  ui::Driver& driver = stage.driver;
  const std::string before = driver.dump(), focus = focusOf(driver);
  act();
  if (driver.message().find(kQuestion) == std::string::npos) {
    throw std::runtime_error(fmt::format("{} after the user's work does not ask; it shows: \"{}\"", way,
                                         stage.subjectClosed() ? "(closed)" : driver.message()));
  }
  // A game's clock or monsters wait for the answer, so that "Nein" gives the game back as it was.
  if (driver.hasRunningTimer()) throw std::runtime_error(fmt::format("a timer runs on behind the question of {}", way));
  execute(driver, answer);
  driver.finish();
  if (!driver.message().empty())
    throw std::runtime_error(fmt::format("{} leaves the question of {} open", answer, way));
  if (stage.subjectClosed()) throw std::runtime_error(fmt::format("{} after {} closes the window", answer, way));
  if (driver.dump() != before) throw std::runtime_error(fmt::format("{} after {} changes the window", answer, way));
  if (byKeys && focusOf(driver) != focus) {
    throw std::runtime_error(
        fmt::format("{} after {} moves the focus from {} to {}", answer, way, focus, focusOf(driver)));
  }
}

/// Runs the commands, and answers "Ja" where one of them asks before it gives up what the user has made.
void runLettingGo(ui::Driver& driver, const std::string& lines) {
  for (const std::string& line : platform::splitLines(lines)) {
    execute(driver, line);
    if (driver.message().find(kQuestion) != std::string::npos) driver.click("Ja");
  }
  driver.finish();
}

void attempt(const Trial& trial) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  ui::Driver& driver = stage.driver;
  // What the trial's commands start, such as a solution shown move by move, is part of what the closing is judged on.
  driver.setPatience({});
  const Subject subject = findSubject(trial.caption);
  subject.open(stage);
  run(driver, trial.harmless);
  driver.key("Esc");
  expectClosedUnasked(stage, trial.harmless.empty() ? "as it opens" : "after " + trial.harmless);

  subject.open(stage);
  run(driver, trial.making);
  // Each way is answered differently, and none of the answers may give the work up.
  expectQuestionThatKeeps(
      stage, "Esc", [&] { driver.key("Esc"); }, "click Nein");
  expectQuestionThatKeeps(
      stage, "the close box", [&] { driver.close(); }, "key Space");
  expectQuestionThatKeeps(
      stage, "Alt+F4", [&] { execute(driver, "key Alt+F4"); }, "key Alt+N");
  for (const std::string& command : trial.replacing) {
    expectQuestionThatKeeps(
        stage, command, [&] { execute(driver, command); }, "key Enter", command.starts_with("key"));
  }
  runLettingGo(driver, trial.ending);
  driver.key("Esc");
  expectClosedUnasked(stage, "after " + trial.ending);
}

TEST(Closing, AsksWhereTheUserHasMadeSomethingAndNeinKeepsIt) {
  std::vector<std::string> failures;
  runJobs(
      kTrials.size(), 0,
      [&](std::size_t index) {
        feedWatchdog(kWatchdogSeconds);
        attempt(kTrials[index]);
      },
      [&](std::size_t index, const JobResult& result) {
        if (!result.failure.empty()) {
          failures.push_back(fmt::format("{} ({}): {}", kTrials[index].caption,
                                         platform::replaceAll(kTrials[index].making, "\n", "; "), result.failure));
        }
      });
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe
