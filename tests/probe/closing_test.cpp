// A window closes at once while it holds nothing of the user's; once the user has made something there, Esc, Alt+F4,
// the close box and every button that would replace or clear it ask, with "Nein" as the default, so that Enter and
// Space keep it as well. "Nein" leaves the window as it was, and a new game, a solution or a finished one holds nothing
// again. The sweep forks, so nothing in this program may start the user interface outside a job.

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/files.h"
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

/// A window, what the user makes there, and what leaves nothing to lose again: command lines of the probe, in which
/// "{folder}" stands for a folder of the trial's own.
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

/// Saving the data of a page, which then holds nothing unsaved.
std::string savingData(std::string_view file) {
  return fmt::format("file {{folder}}/{}\nclick \"Daten speichern\"", file);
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
    {"qindorc",
     "menu Schachprobleme\nmenu \"Neues Problem eingeben\"\ncell Eingabefeld 4 7 K",
     "click \"Eingabefeld löschen\"",
     "menu Schachprobleme\nmenu \"Neues Problem eingeben\"\nclick \"Spielstand übernehmen\"",
     {"menu \"Spielfeld kopieren\"", "menu \"Eingabefeld löschen\"", "click \"Spielstand übernehmen\""}},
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
    {"Lange Zahlnamen", "set Zahl 4711", "click B", "click Umwandeln", {"click B"}},
    {"Gebrochene Zahlen", "set Teilnenner \"1; 2, 3\"", "click Berechnung", "click Berechnung", {"click Berechnung"}},
    {"Langzahlrechner",
     "set \"a =\" 123456789",
     "click \"a löschen\"",
     "click \"a + b\"\nclick \"Ergebnis nach b\"",
     {"click \"a löschen\"", "click \"Ergebnis nach a\""}},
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
    // Tables typed in by hand. A result the page writes into them, and its own example, hold nothing of the user's.
    {"Methode der kleinsten Quadrate",
     "cell Wertepaare 0 14 7\ncell Wertepaare 1 14 2\nclick Auswertung",
     "click Löschen",
     "click Löschen\nclick Beispieldaten\nclick Auswertung",
     {"click Beispieldaten", "click Löschen", "click \"Daten laden\""}},
    {"Methode der kleinsten Quadrate", "cell Wertepaare 2 1 3", savingData("paare.mkq")},
    {"Trigonometrische Regression",
     "cell Wertepaare 1 3 2",
     "click Löschen",
     "click Beispieldaten",
     {"click Beispieldaten", "click Löschen", "click \"Daten laden\""}},
    {"Bewegungssimulation",
     "click Körper\ncell Objekttabelle 1 2 3\nclick Schließen",
     "set Beispiele Erde-Mond",
     "set Beispiele Doppelstern\nclick Körper\nclick Schließen",
     {"set Beispiele Erde-Mond", "click \"Daten laden\""}},
    {"Bewegungssimulation",
     // Values typed into the open table are the bodies' only once it is closed, and only then saved.
     "click Körper\ncell Objekttabelle 4 1 30", "click Schließen\n" + savingData("planeten.plx")},
    {"Wahlauswertung",
     "cell Wahlergebnis 1 1 12345\nclick Berechnung",
     "set Wahl item:2",
     "set Wahl item:2\nclick Berechnung",
     {"set Wahl item:1", "click \"nur Wahlen ab 1945\"", "click \"CDU/CSU verbinden\"", "click \"Daten laden\""}},
    {"Nichtlineare Kurvenanpassung",
     "cell Datenpaare 0 2 9",
     "click Beispieldaten",
     "click Beispieldaten\nclick Berechnung",
     {"click Beispieldaten", "click \"Daten laden\""}},
    {"Kubische Splines",
     "cell Stützstellen 1 1 4",
     "click Beispieldaten",
     "click Beispieldaten",
     {"click Beispieldaten", "click \"Daten laden\""}},
    {"Geordnete Paare",
     "cell \"Geordnete Paare\" 3 0 7",
     "click Löschen",
     "click \"Y-Werte berechnen\"\nclick \"nach X sortieren\"\nclick Beispieldaten",
     {"click Beispieldaten", "click Löschen", "click \"Y-Werte berechnen\"", "click \"Daten laden\""}},
    {"Ganzrationale Funktion",
     "cell \"Bekannte Größen\" 1 4 2",
     savingData("funktion.grf"),
     "click Berechnung",
     {"click \"Daten laden\""}},
    {"Wahrscheinlichkeitsnetz der Normalverteilung",
     "cell Messwerte 0 1 3,5",
     "click Beispieldaten",
     "click Beispieldaten\nclick Auswertung",
     {"click Beispieldaten", "click \"Daten laden\""}},
    {"Interpolation",
     "cell Stützstellen 1 2 5",
     "click Beispieldaten",
     "click Beispieldaten\nclick Berechnung",
     {"click Beispieldaten", "click \"Daten laden\""}},
    {"Funktionaler Zusammenhang einer Messwertreihe",
     "cell Messwertreihe 1 2 61\nclick Berechnung",
     savingData("reihe.wrt"),
     "click Berechnung",
     {"click \"Daten laden\""}},
    {"Jahreszinsen",
     "cell Kontostände 0 2 1.6.\ncell Kontostände 1 2 300",
     "click \"Tabelle leeren\"",
     "click Berechnung",
     {"click \"Tabelle leeren\"", "click \"Daten laden\""}},
    {"Lineare Optimierung",
     "cell Nebenbedingungen 0 5 X<4",
     "set Beispiel 3",
     "set Beispiel 2\nclick Berechnung",
     {"set Beispiel 2", "click \"Daten laden\""}},
    {"Matrizenrechnung und Determinanten",
     // What is typed into A stays A's while the grid shows B and a product.
     "cell Matrix 0 0 5\nclick \"Matrix B anzeigen\"\nclick \"A · B\"",
     "click \"Matrizen löschen\"",
     "set Beispiel \"Beispiel 2\"\nclick \"A · B\"\nclick \"Inverse Matrix zu A\"",
     {"set Beispiel \"Beispiel 3\"", "click \"Matrizen löschen\"", "click \"Daten laden\""}},
    {"Lineares Gleichungssystem",
     "cell Koeffizienten 0 1 7\nclick Berechnung",
     "set Beispiel 3",
     "set Beispiel 2\nclick Berechnung",
     {"set Beispiel 2", "click \"Daten laden\""}},
    {"Diophantisches Gleichungssystem",
     "cell Koeffizienten 1 1 4",
     savingData("system.gle"),
     "set Beispiel 2",
     {"set Beispiel 3", "click \"Daten laden\""}},
    {"Gleitende Mittelwerte",
     "cell Wertepaare 1 3 2",
     "click Löschen",
     "click Beispieldaten\nclick Darstellung",
     {"click Beispieldaten", "click Löschen", "click \"Daten laden\""}},
    {"Pfeildiagramm",
     "cell Wertepaare 1 2 9",
     "click Löschen",
     "click Beispieldaten\nclick \"Y-Werte berechnen\"\nclick Darstellung",
     {"click Beispieldaten", "click Löschen", "click \"Y-Werte berechnen\""}},
    {"Matrizenmultiplikation",
     "cell \"Matrix B\" 1 1 7\nclick Multiplizieren",
     "click Zufallswerte",
     "click Zufallswerte\nclick Multiplizieren",
     {"click \"Matrizen löschen\"", "click Zufallswerte"}},
    {"Bahnbestimmung nach Gauß",
     "cell Beobachtungen 2 1 12\nclick Berechnung",
     "click \"Beispiel von 1805\"",
     "click \"Beispiel von 1805\"\nclick Berechnung",
     {"click \"Beispiel von 2003\"", "click \"Beispiel von 1805\"", "click \"Beobachtungen laden\""}},
    {"IFS-Fraktale",
     "click \"Editor einblenden\"\ncell Abbildungen 1 1 0,4\nclick Zeichnen",
     "set Bilder item:2",
     "click \"Editor einblenden\"\nclick Zeichnen\nset Bilder item:2\nclick Grundeinstellung",
     {"set Bilder item:3", "set Fraktal-Typ Juliamengen", "click Grundeinstellung"}},
    {"Bahnbestimmung nach Gauß", "cell Beobachtungen 1 3 1801",
     "file {folder}/ceres.txt\nclick \"Beobachtungen speichern\""},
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

void attempt(const Trial& given) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  ui::Driver& driver = stage.driver;
  const auto& folder = *new platform::TemporaryFolder;
  Trial trial = given;
  for (std::string* lines : {&trial.making, &trial.ending, &trial.harmless})
    *lines = platform::replaceAll(*lines, "{folder}", folder.path());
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

/// Windows, by their titles, whose tables take a few values for one computation or picture, which nothing replaces and
/// no file holds: what closing loses there is what closing a calculator loses, its inputs.
const std::set<std::string> kTablesOfInputs = {
    "Beziehung Mandelbrot-Julia-Mengen",    // the parameters of six Julia sets, also set by dragging
    "Mandelbrotmengenausschnitte",          // six zoom factors
    "Dreisatz, Schlussrechnung",            // three proportions of two or three values each
    "Gitterpolygon",                        // the corners of the polygon drawn with the mouse
    "Ermittlung einer Funktionsgleichung",  // three points
    "Chinesischer Restsatz",                // ten congruences
    "Polynomkonstruktion",                  // the points clicked into the picture
};

/// Types into the first cell of an editable table that takes it and closes by the close box; returns what went wrong.
std::string typedTableFault(const shell::CaptionEntry& entry) {
  auto& stage = *new Stage;  // lives until its process ends, whatever state a fault leaves
  ui::Driver& driver = stage.driver;
  driver.setPatience(kHurry);
  topicSubject(entry).open(stage);
  const std::string title = driver.info(1).caption;
  for (const ui::ControlInfo& grid : driver.controls()) {
    // The table of a demonstration shows where its points stand, which dragging changes as much.
    if (grid.kind != ui::ControlKind::Grid || !grid.editable || grid.caption == "Wertetabelle") continue;
    for (int row = grid.fixedRows; row < grid.rows; ++row) {
      for (int column = grid.fixedColumns; column < grid.columns; ++column) {
        try {
          driver.cell(grid.number, column, row, "7,5");
        } catch (const std::exception&) {
          continue;  // a cell that the table keeps for its labels or results
        }
        driver.finish();
        for (int boxes = 0; !driver.messages().empty() && boxes < 5; ++boxes) driver.key("Enter");
        driver.close();
        const bool asked = driver.message().find(kQuestion) != std::string::npos;
        if (asked == kTablesOfInputs.contains(title)) {
          return fmt::format("closing \"{}\" after \"7,5\" in {} \"{}\" at {} {} {}", title, grid.number, grid.caption,
                             column, row, asked ? "asks" : "does not ask");
        }
        return {};
      }
    }
  }
  return {};
}

TEST(Closing, AsksForEveryTableTypedIntoButTablesOfInputs) {
  const std::vector<shell::CaptionEntry> captions = windowPages();
  const std::vector<std::string> failures = failingJobs(
      captions.size(), [&](std::size_t index) { return captions[index].caption; },
      [&](std::size_t index) {
        if (const std::string fault = typedTableFault(captions[index]); !fault.empty()) throw std::runtime_error(fault);
      },
      kWatchdogSeconds);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

TEST(Closing, AsksWhereTheUserHasMadeSomethingAndNeinKeepsIt) {
  const std::vector<std::string> failures = failingJobs(
      kTrials.size(),
      [](std::size_t index) {
        return fmt::format("{} ({})", kTrials[index].caption, platform::replaceAll(kTrials[index].making, "\n", "; "));
      },
      [](std::size_t index) { attempt(kTrials[index]); }, kWatchdogSeconds);
  EXPECT_THAT(failures, testing::IsEmpty()) << platform::join(failures, "\n");
}

}  // namespace
}  // namespace probe
