// Every file of the user's folder that the main program reads, each through the reader that the program uses, fed the
// damage that files suffer: each is named in one message, changes nothing that the program holds or the file held,
// and a sound file is still read.

#include "base/user_files.h"

#include <gmock/gmock.h>

#include "astro/earth/places.h"
#include "base/globals.h"
#include "base/high_scores.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/driver.h"
#include "shell/first_start.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/usage_counters.h"
#include "shell/user_folder.h"
#include "support/damaged_files.h"
#include "topics/analysis/curve_sketching/function_library.h"
#include "topics/analysis/integrals/antiderivative.h"
#include "topics/functions/curve_topics/curve_library.h"

namespace shell {
namespace {

using support::Damage;
using testing::HasSubstr;

std::string packed(const platform::Lines& lines) { return base::streampacken(platform::joinLines(lines, "\r\n")); }

/// A list that comes with the program, with its first line replaced, so that it tells the user's file from that one.
std::string ownCopyOf(const char* list, std::size_t line, const std::string& replacement) {
  platform::Lines lines = base::loadTextResource("plavine", list);
  lines.at(line) = replacement;
  return packed(lines);
}

class UserFiles : public NewUserTest {
 protected:
  // The program fills the folder as it starts, and then reads each file where a window needs it.
  UserFiles() {
    driver.run([this] { program = std::make_unique<Workbench>(); });
  }
  ~UserFiles() override {
    driver.closeAll();
    driver.run([this] { program.reset(); });
  }

  /// What the window of the caption shows, after the messages of its opening are closed.
  std::function<std::string()> window(const std::string& caption) {
    return [this, caption] {
      driver.menu(caption);
      while (!driver.messages().empty()) driver.click("OK");
      std::string shown = driver.dump(60);
      driver.close();
      return shown;
    };
  }

  ui::Driver driver;
  std::unique_ptr<Workbench> program;
};

struct UserFile {
  std::string name;
  std::string sound;  ///< a file of the user's as the program writes it
  std::string shown;  ///< what the state shows of `sound`, and not without it
  std::function<std::string()> state;
  std::string huge;  ///< a file of its kind with a line of 50 MB
  /// What the state shows of the list that comes with the program, which it uses without the user's file or with a
  /// damaged one; empty for a list that starts empty.
  std::string delivered;
  /// Writes what the program has read back through its own writer, where one is at hand without a window.
  std::function<void()> write = {};
};

TEST_F(UserFiles, EachIsNamedWhenDamagedAndChangesNothing) {
  const std::string longLine(50 << 20, '1');
  const std::string longList = packed({longLine});
  const std::string longSettings = "[Zorvabuch]\nGOrt=" + longLine + "\n";
  const std::vector<UserFile> files = {
      {"mkurv.c00", ownCopyOf("mkurv", 0, "Eigene Astroide"), "Eigene Astroide", window("Mathematische Kurven"),
       longList, "Archimedische Spirale"},
      {"mkurv.c00", ownCopyOf("mkurv", 0, "Eigene Astroide"), "Eigene Astroide",
       [] {
         std::string names;
         for (const auto& entry : topics::functions::curveLibrary()) names += entry.name + "\n";
         return names;
       },
       longList, "Kardioide"},
      {"mdrei.c00", ownCopyOf("mdrei", 0, "Eigene Fläche\tX^2-Y^2"), "Eigene Fläche", window("Flächenfunktionen"),
       longList, "Paraboloid"},
      {"mbib.c00", ownCopyOf("mbib", 1, "X^3-3*X+7"), "X^3-3*X+7", window("Funktionen zeichnen und auswerten"),
       longList, "", [] { topics::analysis::saveFunctionLibrary(topics::analysis::loadFunctionLibrary()); }},
      {"mbib.c00", ownCopyOf("mbib", 1, "X^3-3*X+7"), "X^3-3*X+7",
       [] { return platform::join(topics::analysis::loadFunctionLibrary().lines(), "\n"); }, longList,
       base::loadTextResource("plavine", "mbib").at(1)},
      {"meinh.c00", ownCopyOf("meinh", 4, "Eigengramm"), "Eigengramm", window("Maßeinheiten umrechnen"), longList},
      {"mreak.c00", ownCopyOf("mreak", 0, "[Eigene Knallgasreaktion"), "Eigene Knallgasreaktion",
       window("Stöchiometrie"), longList},
      {"mbaum.c00", packed([] {
         platform::Lines tree = base::textlisteladen("mbaum");
         tree.at(0) = "Lebte die gesuchte Person nach 1900?";
         return tree;
       }()),
       "nach 1900", window("Mathematiker raten"), longList},
      {"minte.c00", packed({"X^7", "X^8/8+C"}), "X^8/8+C",
       [] {
         std::string pairs;
         for (const auto& [term, antiderivative] : topics::analysis::ownAntiderivatives())
           pairs += term + "=" + antiderivative + "\n";
         return pairs;
       },
       longList},
      {"mort.c00", ownCopyOf("mort", 0, "Aachen am Rhein, D\t50.776\t6.084\t1"), "Aachen am Rhein",
       [] { return platform::join(astro::PlaceList::load().lines(), "\n"); }, longList,
       base::loadTextResource("plavine", "mort").at(0), [] { astro::PlaceList::load().save(); }},
      {"mfavor.c00", packed([] {
         platform::Lines counts(UsageCounters::kItems, "0");
         counts[5] = "37";
         return counts;
       }()),
       "37",
       [this] {
         UsageCounters counters;
         counters.load(userFile("mfavor.c00"));
         std::string counts;
         for (const auto& usage : counters.ranking()) counts += fmt::format("{}:{} ", usage.item, usage.count);
         return counts;
       },
       longList},
      {base::kSettingsFile, "[Zorvabuch]\nGOrt=Ulm, D\nGBreite=48.4\n", "Ulm, D",
       [] {
         readSettings();
         return fmt::format("{} {} {}", base::beobachtungsort, base::geobreite, base::lexikonschrift);
       },
       longSettings, "", [] { writeSettings(readSettings()); }},
      {"spiele.ini", "[Mühle]\n1= 000070\theute\tAda\n", "000070\theute\tAda",
       [this] {
         driver.run([] { base::showHighScores("Mühle"); });
         while (!driver.messages().empty()) driver.click("OK");
         std::string shown = driver.dump();
         driver.close();
         return shown;
       },
       "[Mühle]\n1= 000070\theute\t" + longLine + "\n"},
  };
  for (const UserFile& file : files) {
    const support::DamagedFile damaged{.path = userFile(file.name),
                                       .sound = file.sound,
                                       .huge = file.huge,
                                       .state = file.state,
                                       .keptAside = userFile(file.name + ".beschädigt")};
    const std::string named = file.name + "“";
    for (const Damage damage : {Damage::Empty, Damage::Truncated, Damage::Random, Damage::Nul, Damage::Huge,
                                Damage::Folder, Damage::Pipe, Damage::Device}) {
      support::expectDamageHandled(driver, damaged, {damage, named});
    }
    if (!file.delivered.empty()) {
      SCOPED_TRACE(file.name + " mitgeliefert");
      platform::removeFile(damaged.path);
      EXPECT_THAT(file.state(), HasSubstr(file.delivered));
      EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
    }

    SCOPED_TRACE(file.name + " unversehrt");
    platform::writeFile(damaged.path, file.sound);
    const std::string read = file.state();
    EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
    EXPECT_THAT(read, HasSubstr(file.shown));
    EXPECT_EQ(platform::readFile(damaged.path), file.sound);
    if (file.write) {
      file.write();
      EXPECT_EQ(file.state(), read) << "after it was written back";
      EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
    }
    platform::removeFile(damaged.path);
  }
}

TEST_F(UserFiles, ADamagedListIsNamedOnceAndThenKeptAsideUnread) {
  for (const auto& [name, caption] : {std::pair{"minte.c00", "Integralrechnung"},
                                      {"mkurv.c00", "Mathematische Kurven"},
                                      {"mbib.c00", "Funktionen zeichnen und auswerten"}}) {
    SCOPED_TRACE(name);
    platform::writeFile(userFile(name), "kaputt");
    for (const std::size_t expected : {1, 0}) {
      driver.menu(caption);
      const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
      ASSERT_EQ(messages.size(), expected) << (messages.empty() ? "" : messages[0].text);
      if (expected > 0) {
        EXPECT_THAT(messages[0].text, HasSubstr(std::string(name) + ".beschädigt“"));
      }
      while (!driver.messages().empty()) driver.click("OK");
      driver.close();
    }
    EXPECT_EQ(platform::readFile(userFile(std::string(name) + ".beschädigt")), "kaputt");
  }
}

TEST_F(UserFiles, ADamagedSettingsFileIsNamedOnceAndThenReadAsItsSoundLines) {
  const auto highScores = [this] {
    driver.run([] { base::showHighScores("Mühle"); });
    while (!driver.messages().empty()) driver.click("OK");
    std::string shown = driver.dump();
    driver.close();
    return shown;
  };
  const auto place = [] {
    readSettings();
    return base::beobachtungsort;
  };
  struct DamagedSettings {
    std::string name;
    std::string bytes;
    std::function<std::string()> state;
    std::string shown;    ///< what the state shows of the sound lines
    std::string written;  ///< the sound lines, written as every writer of settings writes them
  };
  const std::vector<DamagedSettings> files = {
      {"spiele.ini", "[Mühle]\n1= 000070\theute\tAda\n\x01\x02\n2= 000050\tgestern\tBea\n", highScores, "Bea",
       "[Mühle]\n1= 000070\theute\tAda\n2= 000050\tgestern\tBea\n"},
      // as earlier versions wrote it, in code page 1252 with CR LF, and cut in its last line
      {"spiele.ini", "[M\xFChle]\r\n1= 000070\theute\tJ\xFCrgen\r\n2= 0000", highScores, "Jürgen",
       "[Mühle]\n1= 000070\theute\tJürgen\n"},
      {"spiele.ini", "", highScores, "", ""},
      {base::kSettingsFile, "[Zorvabuch]\nGOrt=Ulm, D\n\x7F\n", place, "Ulm, D", "[Zorvabuch]\nGOrt=Ulm, D\n"},
  };
  for (const DamagedSettings& file : files) {
    SCOPED_TRACE(file.bytes);
    const std::string path = userFile(file.name);
    platform::removeFile(base::damagedCopyOf(path));
    platform::writeFile(path, file.bytes);
    std::string first;
    for (const std::size_t expected : {1, 0}) {
      const std::string shown = file.state();
      const std::vector<ui::MessageInfo> messages = driver.takeMessageLog();
      ASSERT_EQ(messages.size(), expected) << (messages.empty() ? "" : messages[0].text);
      if (expected > 0) {
        EXPECT_THAT(messages[0].text, HasSubstr(file.name + ".beschädigt“"));
        first = shown;
      }
      EXPECT_THAT(shown, HasSubstr(file.shown));
      EXPECT_EQ(shown, first) << "read again";
    }
    EXPECT_EQ(platform::readFile(base::damagedCopyOf(path)), file.bytes);
    if (file.written.empty()) {
      EXPECT_FALSE(platform::pathExists(path)) << "an empty file reads as damaged";
    } else {
      EXPECT_EQ(platform::readFile(path), file.written);
    }
  }
}

}  // namespace
}  // namespace shell
