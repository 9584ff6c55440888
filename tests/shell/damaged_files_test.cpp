// Every file that the main program reads, fed the damage that files suffer.

#include "support/damaged_files.h"

#include <sys/stat.h>

#include <filesystem>

#include "astro/earth/places.h"
#include "base/folders.h"
#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ini_file.h"
#include "platform/ui/driver.h"
#include "plot/mapping.h"
#include "shell/automation.h"
#include "shell/first_start.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/usage_counters.h"
#include "shell/user_folder.h"
#include "topics/functions/curve_topics/curve_library.h"

namespace shell {
namespace {

using support::Damage;
using support::DamagedFile;
using support::DamageOutcome;

std::string packed(const platform::Lines& lines) { return base::streampacken(platform::joinLines(lines, "\r\n")); }

std::string repeated(std::string_view line, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text.append(line).append("\r\n");
  return text;
}

class DamagedFiles : public NewUserTest {
 protected:
  DamagedFiles() { setUpUserFolder(); }
  ~DamagedFiles() override {
    driver.closeAll();
    driver.run([this] { program.reset(); });
  }

  /// Opens a topic of the main menu; it is the top window afterwards.
  void openTopic(const std::string& caption) {
    driver.run([this] { program = std::make_unique<Workbench>(); });
    driver.menu(caption);
  }
  /// Gives the next file dialog the file and presses the button.
  static std::function<void(ui::Driver&)> loadWith(const std::string& path, const std::string& button) {
    return [path, button](ui::Driver& driver) {
      driver.answerFileDialog(path);
      driver.click(button);
    };
  }
  std::function<std::string()> window() {
    return [this] { return driver.dump(); };
  }
  static void expectAll(ui::Driver& driver, const DamagedFile& file, const std::vector<DamageOutcome>& outcomes) {
    for (const DamageOutcome& outcome : outcomes) support::expectDamageHandled(driver, file, outcome);
  }

  ui::Driver driver;
  std::unique_ptr<Workbench> program;
  platform::TemporaryFolder documents;
};

TEST_F(DamagedFiles, Settings) {
  const DamagedFile settings{.path = userFile(base::kSettingsFile),
                             .sound = platform::readFile(base::programmordner + base::kSettingsFile),
                             .huge = "[Zorvabuch]\r\n" + repeated("GOrt=Ulm", 700'000),
                             .state =
                                 [] {
                                   readSettings();
                                   return fmt::format("{} {} {} {}", base::beobachtungsort, base::lexikonschrift,
                                                      base::druckschriftgroesse, base::geobreite);
                                 },
                             .keptAside = userFile("qindor.ini.beschädigt")};
  expectAll(driver, settings,
            {{Damage::Empty, "qindor.ini“ ist leer. Sie bleibt als „qindor.ini.beschädigt“ erhalten."},
             {Damage::Truncated, "qindor.ini“ ist beschädigt"},  // cut in the middle of a line
             {Damage::Random,
              "qindor.ini“ ist beschädigt (Zeile 1 ist weder Abschnitt noch Eintrag). Sie bleibt als "
              "„qindor.ini.beschädigt“ erhalten. Es gelten die lesbaren Einstellungen"},
             {Damage::Huge, "ist zu groß"},
             {Damage::Folder, "ist ein Ordner und keine Datei. Es gelten die Voreinstellungen"},
             {Damage::Unreadable, "kann nicht gelesen werden. Es gelten die Voreinstellungen"}});
}

TEST_F(DamagedFiles, UnusableSettingsAreNamedAndTakeTheirDefaults) {
  const std::string path = userFile(base::kSettingsFile);
  platform::writeFile(path, "[Zorvabuch]\nX1=1e308\nLexikonschrift=100000\nGBreite=1000\nGLaenge=9.5\nGOrt=" +
                                std::string(100'000, 'x') + "\nSpieler=Ada\nZeitstrahl=100000\nFaktorI=2000000000\n");
  const std::string bytes = platform::readFile(path);
  readSettings();
  const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_THAT(messages[0].text,
              testing::HasSubstr("„" + path +
                                 "“ sind Werte nicht brauchbar: X1=1e308, "
                                 "Lexikonschrift=100000, GOrt=" +
                                 std::string(40, 'x') + ", GBreite=1000, Zeitstrahl=100000, FaktorI=2000000000."));
  EXPECT_EQ(plot::zeichenbereich.xmin, -5);
  EXPECT_EQ(base::lexikonschrift, 10);
  EXPECT_EQ(base::geobreite, 52.52);
  EXPECT_EQ(base::beobachtungsort, "Berlin, D");
  EXPECT_EQ(base::geolaenge, 9.5);  // the sound values hold
  EXPECT_EQ(base::spielername, "Ada");
  EXPECT_EQ(platform::readFile(path), bytes);
  EXPECT_FALSE(platform::fileExists(path + ".beschädigt"));
}

TEST_F(DamagedFiles, UserLists) {
  platform::Lines counts(UsageCounters::kItems, "0");
  counts[5] = "3";
  const DamagedFile counters{.path = userFile("mfavor.c00"),
                             .sound = packed(counts),
                             .huge = packed(platform::Lines(100'000, "1")),
                             .state =
                                 [this] {
                                   UsageCounters loaded;
                                   loaded.load(userFile("mfavor.c00"));
                                   return fmt::format("{}", loaded.ranking().size());
                                 },
                             .keptAside = userFile("mfavor.c00.beschädigt")};
  expectAll(driver, counters,
            {{Damage::Empty, "mfavor.c00“ ist leer. Sie bleibt als „mfavor.c00.beschädigt“ erhalten."},
             {Damage::Truncated, "„mfavor.c00.beschädigt“"},
             {Damage::Random, "ist beschädigt oder zu groß"},
             {Damage::Huge, "mehr als 3280 Zeilen"},
             {Damage::Folder, "ist ein Ordner"},
             {Damage::Unreadable, "kann nicht gelesen werden"}});

  const platform::Lines delivered = base::loadTextResource("plavine", "mort");
  const DamagedFile places{.path = userFile("mort.c00"),
                           .sound = packed(delivered),
                           .huge = packed(platform::Lines(150'000, "Ulm, D\t48.4\t10\t1")),
                           .state = [] { return platform::join(astro::PlaceList::load().lines(), "\n"); },
                           .keptAside = userFile("mort.c00.beschädigt")};
  expectAll(driver, places,
            {{Damage::Empty, "ist leer"},
             {Damage::Truncated, "Es gilt die mitgelieferte Ortsliste."},
             {Damage::Random, "ist beschädigt oder zu groß"},
             {Damage::Huge, "mehr als 100000 Zeilen"},
             {Damage::Folder, "ist ein Ordner"},
             {Damage::Unreadable, "kann nicht gelesen werden"}});
}

TEST_F(DamagedFiles, CurveLibrary) {
  const DamagedFile curves{.path = userFile("mkurv.c00"),
                           .sound = packed(base::loadTextResource("plavine", "mkurv")),
                           .huge = packed({"Kurve", "Polar", std::string(50 << 20, '1')}),
                           .state = [] { return fmt::format("{}", topics::functions::curveLibrary().size()); },
                           .keptAside = userFile("mkurv.c00.beschädigt")};
  expectAll(driver, curves,
            {{Damage::Empty, "mkurv.c00“ ist leer"},  // a library without curves is a stream of no lines
             {Damage::Truncated, "„mkurv.c00.beschädigt“ erhalten. Es gilt die mitgelieferte Kurvenbibliothek."},
             {Damage::Random, "ist beschädigt oder zu groß"},
             {Damage::Huge, "„mkurv.c00.beschädigt“"},
             {Damage::Folder, "ist ein Ordner"},
             {Damage::Unreadable, "kann nicht gelesen werden"}});
}

TEST_F(DamagedFiles, AnotherListInThePlaceOfThePlacesIsRefusedLineByLine) {
  const std::string path = userFile("mort.c00");
  for (const auto& [lines, fault] : std::vector<std::pair<platform::Lines, std::string>>{
           {base::loadTextResource("plavine", "mschach"), "Zeile 1: Name, Breite, Länge und Zeitzone"},
           {{"Ulm, D\t48.4\t10\t1", "Nordpol\t91\t0\t0"}, "Zeile 2: die Breite „91“"},
           {{"Ulm, D\t48.4\t10\t1", "Datumsgrenze\t0\t180.5\t0"}, "die Länge „180.5“"},
           {{"Ulm, D\t48.4\t10\t1", "Irgendwo\t0\t0\t15"}, "die Zeitzone „15“"},
           {{"\t48.4\t10\t1"}, "Zeile 1: Name"}}) {
    platform::writeFile(path, packed(lines));
    EXPECT_EQ(astro::PlaceList::load().lines(), astro::PlaceList::delivered().lines());
    const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0].text, testing::HasSubstr(fault));
  }
}

TEST_F(DamagedFiles, PlaceFileOfTheWorldMap) {
  openTopic("Zylinderprojektion");
  driver.set("Orte", "Aachen, D");
  const std::string path = documents.path("a.ort");
  const DamagedFile file{.path = path,
                         .sound = astro::placeLine(astro::PlaceList::load()[3]) + "\r\n",
                         .huge = std::string(2'000'000, 'x'),
                         .state = window(),
                         .read = loadWith(path, "Ortsliste laden")};
  expectAll(driver, file,
            {{Damage::Empty, "enthält keinen Ort"},
             {Damage::Truncated, "ist keine Ortsliste"},
             {Damage::Random, "ist keine Textdatei"},
             {Damage::Huge, "ist länger als 1200 Zeichen"},
             {Damage::Folder, "ist ein Ordner"},
             {Damage::Unreadable, "kann nicht gelesen werden"}});
}

TEST_F(DamagedFiles, CalculationFile) {
  openTopic("Kommandozeilenrechner");
  driver.set("Eingabe", "6*7");
  driver.click("Auswerten");
  const std::string path = documents.path("a.rec");
  const DamagedFile file{.path = path,
                         .sound = "     1+2\r\n_1 = 3\r\n     _1*2\r\n_2 = 6\r\n",
                         .huge = "     " + std::string(4'000'000, '1'),
                         .state = window(),
                         .read = loadWith(path, "Rechnung laden")};
  expectAll(driver, file,
            {{Damage::Empty, "enthält keine Rechnung"},
             {Damage::Truncated, "", false},  // the lines up to the cut
             {Damage::Random, "ist keine Textdatei"},
             {Damage::Huge, "ist länger als 10000 Zeichen"},
             {Damage::Folder, "ist ein Ordner"},
             {Damage::Unreadable, "kann nicht gelesen werden"}});
}

TEST_F(DamagedFiles, ObservationFile) {
  openTopic("Bahnbestimmung nach Gauß");
  const std::string path = documents.path("a.gau");
  const DamagedFile file{
      .path = path,
      .sound = repeated("5", 4) + repeated("1805", 1) + repeated("6 23 57", 15) + repeated("1806", 2),
      .huge = repeated(std::string(200, '1'), 20),
      .state = window(),
      .read = loadWith(path, "Beobachtungen laden")};
  expectAll(driver, file,
            {{Damage::Empty, "enthält keine Beobachtungsdaten"},
             {Damage::Truncated, "enthält keine Beobachtungsdaten"},
             {Damage::Random, "ist keine Textdatei"},
             {Damage::Huge, "ist länger als 100 Zeichen"},
             {Damage::Folder, "ist ein Ordner"},
             {Damage::Unreadable, "kann nicht gelesen werden"}});
}

TEST_F(DamagedFiles, CancellingTheLoadOfAPlaceFileChangesNothing) {
  openTopic("Zylinderprojektion");
  driver.set("Orte", "Aachen, D");
  const std::string before = driver.dump();
  driver.click("Ortsliste laden");  // no answer: the dialog is cancelled
  EXPECT_EQ(driver.dump(), before);
}

/// The program's folder as it came: settings file and resources. Writes go to the user's folder only.
class ReadOnlyUserFolder : public NewUserTest {
 protected:
  ReadOnlyUserFolder() {
    std::filesystem::copy_file(base::programmordner + base::kSettingsFile, program.path(base::kSettingsFile));
    base::programmordner = program.path();
  }
  ~ReadOnlyUserFolder() override {
    base::programmordner = platform::programFolder();
    chmod(base::datenordner().c_str(), 0755);
  }

  std::string snapshot() const {
    std::string files;
    for (const std::string& name : platform::filesBelow(program.path()))
      files += name + ":" + platform::readFile(program.path(name)) + "\n";
    return files;
  }

  platform::TemporaryFolder program;
};

TEST_F(ReadOnlyUserFolder, NothingIsWrittenIntoTheProgramsFolderAndTheCloseSaysWhatWasNotSaved) {
  const std::string before = snapshot();
  for (const bool filled : {false, true}) {
    SCOPED_TRACE(filled ? "a folder from an earlier start" : "an empty folder");
    std::filesystem::remove_all(base::datenordner());
    platform::createFolder(base::datenordner());
    if (filled) setUpUserFolder();
    chmod(base::datenordner().c_str(), 0555);
    ui::Driver driver;
    std::vector<ui::MessageInfo> messages;
    {
      const support::WithoutOverride unprivileged;
      if (platform::createFolder(base::datenordner() + "Probe")) GTEST_SKIP() << "The folder is writable all the same.";
      std::unique_ptr<Workbench> program;
      driver.run([&] { program = std::make_unique<Workbench>(); });
      driver.menu("Kommandozeilenrechner");  // counted, so that the counters want to be saved
      driver.closeAll();
      driver.run([&] { program.reset(); });
      messages = driver.takeMessageLog();
      while (!driver.messages().empty()) driver.click("OK");
    }
    chmod(base::datenordner().c_str(), 0755);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_THAT(messages[0].text, testing::StartsWith("Beim Beenden konnte nicht alles gespeichert werden:"));
    EXPECT_THAT(messages[0].text, testing::HasSubstr("qindor.ini“ kann nicht geschrieben werden"));
    EXPECT_THAT(messages[0].text, testing::HasSubstr("mfavor.c00“ kann nicht geschrieben werden"));
    EXPECT_EQ(snapshot(), before);
  }
}

}  // namespace
}  // namespace shell
