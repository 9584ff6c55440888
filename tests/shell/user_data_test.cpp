#include "base/folders.h"
#include "base/globals.h"
#include "base/packed_file.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/ui/driver.h"
#include "plot/mapping.h"
#include "shell/first_start.h"
#include "shell/settings.h"
#include "shell/usage_counters.h"
#include "shell/user_folder.h"

namespace shell {
namespace {

using platform::IniFile;
using testing::ElementsAre;
using Usage = UsageCounters::Usage;

class UserData : public NewUserTest {
 protected:
  UserData() { setUpUserFolder(); }

  /// Lets the user's files be older than the installation, starts, and answers the question.
  void updateAndAnswer(const char* button) {
    platform::writeDataLines(userFile(base::kSettingsFile), {"[Zorvabuch]", "GOrt=Ulm", "[LZeichen]", "L0=Kreis"});
    base::stringsverpacktspeichern({"eigene Formel"}, userFile("mbib.c00"));
    std::filesystem::last_write_time(
        userFile(base::kSettingsFile),
        std::filesystem::last_write_time(base::programmordner + base::kSettingsFile) - std::chrono::hours(1));
    ui::Driver driver;
    driver.run(setUpUserFolder);
    ASSERT_THAT(driver.message(), testing::StartsWith("Sollen selbst erstellte Formeln"));
    button != nullptr ? driver.click(button) : driver.close();
  }
};

TEST_F(UserData, FirstStartWritesTheSettingsAndThirteenDataFiles) {
  EXPECT_EQ(platform::filesBelow(base::nutzerordner).size(), 14);
  EXPECT_EQ(base::stringsverpacktladen(userFile("mfavor.c00")), platform::Lines(820, "0"));
}

TEST_F(UserData, AFolderInThePlaceOfOneFileKeepsNoneOfTheOthersAway) {
  std::filesystem::remove_all(base::nutzerordner);
  for (const char* name : {"qindor.ini", "mbib.c00"}) platform::createFolder(userFile(name));
  ui::Driver driver;
  setUpUserFolder();
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());  // the readers name them
  EXPECT_EQ(platform::filesBelow(base::nutzerordner).size(), 12);
  EXPECT_TRUE(platform::fileExists(userFile("mfavor.c00")));
}

TEST_F(UserData, AProgramFolderWithoutItsSettingsFileWritesNoneForTheUser) {
  std::filesystem::remove_all(base::nutzerordner);
  const std::string installed = base::programmordner;
  base::programmordner = (std::filesystem::temp_directory_path() / "zorvanix-without-settings/").string();
  ui::Driver driver;
  setUpUserFolder();
  base::programmordner = installed;
  EXPECT_FALSE(platform::fileExists(userFile(base::kSettingsFile)));
  EXPECT_EQ(platform::filesBelow(base::nutzerordner).size(), 13);
  readSettings();
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
}

TEST_F(UserData, AnUpdateKeepsTheSettingsAndReplacesDataOnlyOnRequest) {
  for (const char* answer : {"Ja", static_cast<const char*>(nullptr), "Nein"}) {
    updateAndAnswer(answer);
    const bool kept = base::stringsverpacktladen(userFile("mbib.c00")) == platform::Lines{"eigene Formel"};
    EXPECT_EQ(kept, answer == nullptr || answer == std::string("Ja"));
    const IniFile file = IniFile::load(userFile(base::kSettingsFile));
    EXPECT_EQ(file.text("Zorvabuch", "GOrt"), "Ulm");
    EXPECT_EQ(file.text("Zorvabuch", "Lexikonschrift"), "10");
    EXPECT_THAT(readBookmarks(), ElementsAre("Kreis"));
  }
}

TEST_F(UserData, AnUpdateNamesAndKeepsADamagedSettingsFileBeforeItAddsTheNewKeys) {
  const std::string path = userFile(base::kSettingsFile);
  const std::string bytes = "[Zorvabuch]\r\nGOrt=Ulm\r\n\x01\x02\x03\r\nGBreite=48";
  platform::writeFile(path, bytes);
  std::filesystem::last_write_time(
      path, std::filesystem::last_write_time(base::programmordner + base::kSettingsFile) - std::chrono::hours(1));
  ui::Driver driver;
  driver.run(setUpUserFolder);
  ASSERT_THAT(driver.message(), testing::HasSubstr("„" + path + "“ ist beschädigt (Zeile 3"));
  driver.click("OK");
  ASSERT_THAT(driver.message(), testing::StartsWith("Sollen selbst erstellte Formeln"));
  driver.click("Ja");
  EXPECT_EQ(platform::readFile(path + ".beschädigt"), bytes);
  const IniFile file = IniFile::load(path);
  EXPECT_EQ(file.text("Zorvabuch", "GOrt"), "Ulm");
  EXPECT_EQ(file.text("Zorvabuch", "GBreite"), "52.52");  // the cut value gives way to the new version's
  EXPECT_EQ(file.text("Zorvabuch", "Lexikonschrift"), "10");
}

TEST_F(UserData, AFolderThatCannotBeMadeIsNoError) {
  const auto folder = std::filesystem::path(base::nutzerordner).parent_path();
  std::filesystem::remove_all(folder);
  platform::writeFile(folder, "a file is in the way");
  setUpUserFolder();
  EXPECT_FALSE(platform::folderExists(base::nutzerordner));
  readSettings();
  EXPECT_EQ(base::beobachtungsort, "Berlin, D");
  ui::Driver driver;
  EXPECT_THROW(writeSettings({}), platform::FileError);  // and not into the program's folder
  EXPECT_FALSE(platform::fileExists(base::ressourcenordner + base::kSettingsFile));
}

TEST_F(UserData, SettingsMatchWholeKeysAndFallBackOneByOne) {
  platform::writeDataLines(userFile(base::kSettingsFile),
                           {"[Schach]", "Schrift=Figuren", "[Zorvabuch]", "GrafikSchrift=14", "\x01 Unsinn",
                            "Lexikonschrift=-3", "GBreite=abc", "GLaenge=9.99", "Komma=true", "X1=7", "Y1=-9"});
  EXPECT_EQ(readSettings().listFontSize, 8);
  EXPECT_EQ(base::bildschirmschrift, "Verdana");
  EXPECT_EQ(base::lexikonschrift, 10);
  EXPECT_EQ(base::druckschriftgroesse, 9);
  EXPECT_EQ(base::geobreite, 52.52);
  EXPECT_EQ(base::geolaenge, 9.99);
  EXPECT_FALSE(base::dezimalkomma);
  EXPECT_EQ(plot::zeichenbereich.interval(), (plot::Interval{-5, 5, -9, 4}));
  // The limits of the factorisation page keep their defaults when the keys are missing.
  EXPECT_EQ(base::faktori, 1200);
  EXPECT_EQ(base::faktors, 50);
}

TEST_F(UserData, SettingsAndBookmarksShareTheFile) {
  readSettings();
  writeBookmarks({"Brüche", "Kreis", "Primzahl"});
  writeBookmarks({"Brüche", "Kreis"});
  base::spielername = "Jörg";
  writeSettings({.keywordIndex = 7});
  base::spielername.clear();
  EXPECT_EQ(readSettings().keywordIndex, 7);
  EXPECT_EQ(base::spielername, "Jörg");
  EXPECT_THAT(readBookmarks(), ElementsAre("Brüche", "Kreis"));
}

TEST_F(UserData, CountersSkipBadLinesAndSaturate) {
  platform::Lines lines{"2", "x", "32767", "-5", "2"};
  lines.resize(820, "0");
  lines.resize(900, "9");
  base::stringsverpacktspeichern(lines, userFile("mfavor.c00"));
  UsageCounters counters;
  counters.load(userFile("mfavor.c00"));
  counters.count(2);
  EXPECT_THAT(counters.ranking(), ElementsAre(Usage{2, 32767}, Usage{0, 2}, Usage{4, 2}));
}

TEST_F(UserData, ADamagedCounterFileIsMovedAsideOnceAndTheCountingStartsAgain) {
  platform::writeFile(userFile("mfavor.c00"), "kaputt");
  ui::Driver driver;
  UsageCounters counters;
  counters.load(userFile("mfavor.c00"));
  counters.save(userFile("mfavor.c00"));
  const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_THAT(messages[0].text, testing::HasSubstr("„mfavor.c00.beschädigt“"));
  EXPECT_EQ(platform::readFile(userFile("mfavor.c00.beschädigt")), "kaputt");
  EXPECT_FALSE(platform::fileExists(userFile("mfavor.c00")));
  counters.load(userFile("mfavor.c00"));
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty()) << "the message came again";
  counters.count(7);
  counters.save(userFile("mfavor.c00"));
  EXPECT_EQ(platform::readFile(userFile("mfavor.c00.beschädigt")), "kaputt");
  EXPECT_EQ(base::stringsverpacktladen(userFile("mfavor.c00"))[7], "1");
}

}  // namespace
}  // namespace shell
