// The files that the user chooses for a window, each read through the window as a user loads it, fed files that are
// cut short, have junk after a number, a number beyond what the fields take, a name that nothing defines or a figure
// that is none, and what is no file at all: each is refused with one message that names the line, and the window
// keeps what it held.

#include <gmock/gmock.h>

#include "base/folders.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/driver.h"
#include "shell/first_start.h"
#include "shell/main_window.h"
#include "shell/user_folder.h"
#include "support/damaged_files.h"

namespace shell {
namespace {

using support::Damage;
using testing::HasSubstr;

/// The lines of a damaged file and a part of the message that refuses it.
struct Damaged {
  platform::Lines lines;
  std::string fault;
};

struct WindowFile {
  std::string caption;  ///< of the topic in the main menu
  std::string load;     ///< the menu item or button that loads a file
  bool menu;
  std::string extension;
  platform::Lines sound;  ///< a file that the window takes
  std::vector<Damaged> damaged;
};

platform::Lines with(platform::Lines lines, std::size_t index, std::string line) {
  lines.at(index) = std::move(line);
  return lines;
}

platform::Lines goBoard() {
  platform::Lines lines{"0 0 0 0 0"};
  lines.resize(82, "2 0");
  return lines;
}

const std::vector<WindowFile>& windowFiles() {
  static const platform::Lines triangle{"1", "2", "3", "-4", "5", "6", "Umkreis", "#", "#", "#", "#"};
  static const platform::Lines construction{"Punkt A\t0|0\t0", "Punkt B\t3|0\t0", "Kreis k\tA|2\t4",
                                            "Strecke s\tA|B\t1"};
  static const platform::Lines planeObjects{"#0", "1", "1", "2", "#7", "1", "0", "0", "3"};
  static const platform::Lines motions = [] {
    platform::Lines lines{"0", "0", "2", "0", "0", "1"};
    lines.resize(20);
    lines.insert(lines.end(), {"#3", "1", "0", "0", "2"});
    return lines;
  }();
  static const platform::Lines sudoku = [] {
    platform::Lines lines(9, ",,,,,,,,");
    lines[0] = "5,3,,,7,,,,";
    return lines;
  }();
  static const std::vector<WindowFile> files = {
      {"Dreiecksgeometrie",
       "Daten laden",
       true,
       ".dre",
       triangle,
       {{{"1", "2", "3"}, "Zeile 4 fehlt"},
        {with(triangle, 5, "6abc"), "Zeile 6 der Datei"},
        {with(triangle, 0, "1e308"), "Zeile 1 der Datei: x von A: erlaubt sind Werte von -100 bis 100"},
        {with(triangle, 6, "Nirgendkreis"), "Zeile 7 nennt „Nirgendkreis“"},
        {{"1", "1", "1", "1", "1", "1", "#", "#", "#", "#"}, "Zeilen 1 bis 6 der Datei: Zwei Ecken fallen zusammen"},
        {platform::Lines(triangle.begin(), triangle.end() - 1), "Zeile 11 fehlt: Jede der vier Gruppen"}}},
      {"Konstruktionen mit Zirkel und Lineal",
       "Daten laden",
       false,
       ".dyn",
       construction,
       {{{"Punkt A\t0|0\t0", "Strecke s\tA"}, "Zeile 2 der Datei ist kein Konstruktionsschritt"},
        {with(construction, 1, "Punkt B\t3x|0\t0"), "Zeile 2 der Datei: „3x“ ist für x-Koordinate von B"},
        {with(construction, 1, "Punkt B\t1e308|0\t0"), "Zeile 2 der Datei: x-Koordinate von B: erlaubt sind"},
        {with(construction, 3, "Strecke s\tA|Q\t1"), "Zeile 4 der Datei: Strecke s baut auf „Q“ auf"},
        {with(construction, 3, "Strecke s\tX|B\t1"), "Zeile 4 der Datei: Strecke s baut auf „X“ auf"},
        {with(construction, 2, "Kreis k\tA|0\t4"), "Zeile 3 der Datei: Radius von k"}}},
      {"Go",
       "Spielstand laden",
       false,
       ".go",
       goBoard(),
       {{platform::Lines(40, "0 0 0 0 0"), "ab Zeile 41"},
        {with(goBoard(), 0, "0 0 0 0 0 Partie"), "Zeile 1"},
        {with(goBoard(), 0, "0 0 0 1e308 0"), "Zeile 1"},
        {with(goBoard(), 5, "3 0"), "Zeile 6"}}},
      {"Geometrie in der Ebene",
       "Daten laden",
       true,
       ".ge2",
       planeObjects,
       {{{"#0", "1", "1"}, "Zeile 1 beginnt ein unvollständiges Objekt"},
        {with(planeObjects, 2, "1.5x"), "Zeile 3 ist kein Wert"},
        {with(planeObjects, 3, "1e308"), "Zeile 4 ist kein Wert"},
        {with(planeObjects, 4, "#x"), "Zeile 5 beginnt kein Objekt"}}},
      {"Abbildungen von Polygonen",
       "Daten laden",
       true,
       ".bew",
       motions,
       {{platform::Lines(motions.begin(), motions.end() - 1), "Zeile 21 beginnt eine unvollständige Bewegung"},
        {with(motions, 24, "2 mal"), "Zeile 25 ist kein Wert"},
        {with(motions, 24, "1e308"), "Zeile 25 ist kein Wert"},
        {with(motions, 20, "#x"), "Zeile 21 beginnt keine Bewegung"}}},
      {"Sudoku",
       "Aufgabe laden",
       true,
       ".sud",
       sudoku,
       {{platform::Lines(sudoku.begin(), sudoku.begin() + 5), "Sie endet nach 5 von neun Zeilen"},
        {with(sudoku, 2, "1,2,3,4,5,6,7,8,9x"), "Zeile 3, Feld 9"},
        {with(sudoku, 2, "1,2,3,4,5,6,7,8,10"), "Zeile 3, Feld 9"},
        {with(sudoku, 2, "1,2,3,4,5,6,7,8,9,1"), "Zeile 3 hat mehr als neun Felder"}}},
  };
  return files;
}

class WindowFiles : public NewUserTest {
 protected:
  WindowFiles() {
    setUpUserFolder();
    driver.run([this] { program = std::make_unique<Workbench>(); });
  }
  ~WindowFiles() override {
    driver.closeAll();
    driver.run([this] { program.reset(); });
  }

  std::function<void(ui::Driver&)> loader(const WindowFile& file, const std::string& path) const {
    return [file, path](ui::Driver& driver) {
      driver.answerFileDialog(path);
      if (file.menu) {
        driver.menu(file.load);
      } else {
        driver.click(file.load);
      }
    };
  }

  ui::Driver driver;
  std::unique_ptr<Workbench> program;
  platform::TemporaryFolder documents;
};

TEST_F(WindowFiles, EachDamageIsRefusedWithItsLineAndTheWindowKeepsWhatItHeld) {
  for (const WindowFile& file : windowFiles()) {
    SCOPED_TRACE(file.caption);
    driver.menu(file.caption);
    const std::string path = documents.path("datei" + file.extension);
    // A sound file is taken, so that the window holds what the user loaded before.
    platform::writeDataLines(path, file.sound);
    loader(file, path)(driver);
    ASSERT_THAT(driver.takeMessageLog(), testing::IsEmpty()) << driver.message();
    const std::string held = driver.dump();

    const std::string damagedPath = documents.path("kaputt" + file.extension);
    for (const Damaged& damaged : file.damaged) {
      SCOPED_TRACE(damaged.fault);
      platform::writeDataLines(damagedPath, damaged.lines);
      const std::string bytes = platform::readFile(damagedPath);
      loader(file, damagedPath)(driver);
      const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
      ASSERT_EQ(messages.size(), 1);
      EXPECT_THAT(messages[0].text, HasSubstr(damaged.fault));
      while (!driver.messages().empty()) driver.click("OK");
      EXPECT_EQ(driver.dump(), held);
      EXPECT_EQ(platform::readFile(damagedPath), bytes);
    }

    const support::DamagedFile noFile{.path = damagedPath,
                                      .sound = platform::readFile(path),
                                      .state = [this] { return driver.dump(); },
                                      .read = loader(file, damagedPath)};
    for (const auto& [damage, fault] : {std::pair{Damage::Folder, "ist ein Ordner"},
                                        {Damage::Pipe, "keine gewöhnliche Datei"},
                                        {Damage::Device, "keine gewöhnliche Datei"},
                                        {Damage::Unreadable, "kann nicht gelesen werden"}}) {
      support::expectDamageHandled(driver, noFile, {damage, fault});
    }
    driver.close();
  }
}

}  // namespace
}  // namespace shell
