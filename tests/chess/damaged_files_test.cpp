// The chess program's problem collection and game files, fed the damage that files suffer.

#include "support/damaged_files.h"

#include <gmock/gmock.h>

#include "base/folders.h"
#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "chess/board/game_file.h"
#include "chess/main_window.h"
#include "chess/problem_list.h"
#include "platform/files.h"
#include "platform/text.h"

namespace chess {
namespace {

using support::Damage;

std::string userFile(std::string_view name) { return platform::joinPath(base::datenordner(), name); }

/// The user's folder as the chess window sets it, without a collection of problems.
void setUpUserFolder() {
  base::nutzerordner = base::datenordner();
  platform::createFolder(base::nutzerordner);
  for (const char* name : {"mschach.c00", "mschach.c00.beschädigt"}) platform::removeFile(userFile(name));
}

TEST(DamagedFiles, ProblemCollection) {
  ui::Driver driver;
  setUpUserFolder();
  const platform::Lines own = base::loadTextResource("plavine", "mschach");
  const support::DamagedFile problems{
      .path = userFile("mschach.c00"),
      .sound = base::streampacken(platform::joinLines(own, "\r\n")),
      .huge = base::streampacken(platform::joinLines(platform::Lines(100'000, "1"), "\r\n")),
      .state =
          [] {
            ProblemList list;
            list.load();
            std::string titles;
            for (const Problem& problem : list.problems()) titles += problem.title + "\n";
            return titles;
          },
      .keptAside = userFile("mschach.c00.beschädigt")};
  for (const support::DamageOutcome& outcome :
       std::vector<support::DamageOutcome>{{Damage::Empty, "mschach.c00“ ist leer"},  // unlike a stream of no lines
                                           {Damage::Truncated, "„mschach.c00.beschädigt“"},
                                           {Damage::Random, "ist beschädigt oder zu groß"},
                                           {Damage::Nul, "ist beschädigt oder zu groß"},
                                           {Damage::Huge, "mehr als 90000 Zeilen"},
                                           {Damage::Folder, "ist ein Ordner"},
                                           {Damage::Unreadable, "kann nicht gelesen werden"}}) {
    support::expectDamageHandled(driver, problems, outcome);
  }
}

TEST(DamagedFiles, ProblemWithoutItsNumberOfMoves) {
  ui::Driver driver;
  setUpUserFolder();
  platform::writeFile(userFile("mschach.c00"), base::streampacken("1. Kurz\r\nzwei\r\n" + std::string(64, ' ')));
  ProblemList list;
  list.load();
  EXPECT_EQ(list.problems().size(), base::loadTextResource("plavine", "mschach").size() / 3);
  const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_THAT(messages[0].text, testing::HasSubstr("Zeile 2: „zwei“ ist keine Zugzahl von 1 bis 12"));
}

TEST(DamagedFiles, ProblemInAPositionThatNoGameReaches) {
  ui::Driver driver;
  setUpUserFolder();
  const std::string kingless = "    k" + std::string(54, ' ') + "Q    ";
  platform::writeFile(userFile("mschach.c00"), base::streampacken("1. Ohne König\r\n2\r\n" + kingless + "\r\n"));
  ProblemList list;
  list.load();
  const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_THAT(messages[0].text, testing::HasSubstr("Zeile 3: die Stellung hat keinen weißen König"));
  EXPECT_EQ(list.problems().size(), base::loadTextResource("plavine", "mschach").size() / 3);
}

TEST(DamagedFiles, SettingsOfTheChessProgram) {
  setUpUserFolder();
  ui::Driver driver;
  const support::DamagedFile settings{.path = userFile("qindor.ini"),
                                      .sound = "[Schach]\r\nSpielstufe=7\r\n",
                                      .huge = "[Schach]\r\n" + std::string(5 << 20, 'x'),
                                      .state =
                                          [&driver] {
                                            std::unique_ptr<Tform45> window;
                                            driver.run([&] {
                                              window = std::make_unique<Tform45>();
                                              window->show();
                                            });
                                            while (!driver.messages().empty()) driver.click("OK");
                                            const std::string level = driver.text("Spielstufe");
                                            driver.closeAll();
                                            driver.run([&] { window.reset(); });
                                            return level;
                                          },
                                      .keptAside = userFile("qindor.ini.beschädigt")};
  for (const support::DamageOutcome& outcome :
       std::vector<support::DamageOutcome>{// The settings are read as far as they can be, and written at the close;
                                           // a damaged file is kept aside first.
                                           {Damage::Empty, "qindor.ini“ ist leer", true, false},
                                           {Damage::Truncated, "ist beschädigt", true, false},
                                           {Damage::Random, "ist beschädigt", true, false},
                                           {Damage::Nul, "ist beschädigt", true, false},
                                           {Damage::Huge, "ist zu groß"},
                                           {Damage::Folder, ""},  // there are no settings to read, nor to write
                                           {Damage::Unreadable, "kann nicht gelesen werden"}}) {
    support::expectDamageHandled(driver, settings, outcome);
  }
}

TEST(DamagedFiles, UnusableSettingsOfTheChessProgramAreNamedAndTakeTheirDefaults) {
  setUpUserFolder();
  ui::Driver driver;
  const std::string path = userFile("qindor.ini");
  platform::writeFile(path, "[Schach]\nSpielstufe=100000\nZug=ja\nTon=1\n");
  std::unique_ptr<Tform45> window;
  driver.run([&] {
    window = std::make_unique<Tform45>();
    window->show();
  });
  const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_THAT(messages[0].text,
              testing::HasSubstr("„" + path + "“ sind Werte nicht brauchbar: Spielstufe=100000, Zug=ja."));
  while (!driver.messages().empty()) driver.click("OK");
  EXPECT_EQ(driver.text("Spielstufe"), "5");  // the level it starts with
  const auto ticked = [&driver](std::string_view caption) {
    for (const ui::MenuInfo& item : driver.menuItems()) {
      if (item.caption == caption) return item.checked;
    }
    ADD_FAILURE() << caption;
    return false;
  };
  EXPECT_TRUE(ticked("Letzten Zug markieren"));       // its default
  EXPECT_TRUE(ticked("Tonausgabe bei Computerzug"));  // the sound value holds
  driver.closeAll();
  driver.run([&] { window.reset(); });
  platform::removeFile(path);
}

TEST(DamagedFiles, GameFile) {
  setUpUserFolder();
  const platform::TemporaryFolder folder;
  ui::Driver driver;
  driver.open<Tform45>();
  const std::string path = folder.path("a.spa");
  const support::DamagedFile game{.path = path,
                                  .sound = encodeGame(Game()),
                                  .huge = std::string(5 << 20, '\0'),
                                  .state = [&driver] { return driver.dump(); },
                                  .read =
                                      [path](ui::Driver& driver) {
                                        driver.answerFileDialog(path);
                                        driver.menu("Spielstand laden");
                                      }};
  for (const support::DamageOutcome& outcome :
       std::vector<support::DamageOutcome>{{Damage::Empty, "enthält keine Schachpartie"},
                                           {Damage::Truncated, "enthält keine Schachpartie"},
                                           {Damage::Random, "enthält keine Schachpartie"},
                                           {Damage::Huge, "ist zu groß"},
                                           {Damage::Folder, "ist ein Ordner"},
                                           {Damage::Unreadable, "kann nicht gelesen werden"}}) {
    support::expectDamageHandled(driver, game, outcome);
  }
}

}  // namespace
}  // namespace chess
