#include "platform/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

#include "base/folders.h"
#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"
#include "base/user_files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/ui/driver.h"

namespace base {
namespace {

using platform::FileError;
using platform::Lines;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PackedFile : public testing::Test {
 protected:
  platform::TemporaryFolder folder;
  std::string path = folder.path("mort.c00");
};

TEST_F(PackedFile, HoldsCodePageTextWithCrLf) {
  stringsverpacktspeichern({"Köln", ""}, path);
  EXPECT_EQ(streamentpacken(platform::readFile(path)), "K\xF6ln\r\n\r\n");
}

TEST_F(PackedFile, ReadsBackWhatWasSaved) {
  for (const Lines& lines : {Lines{}, Lines{"a", ""}, Lines{"Größe €"}, Lines{"α + β"}}) {
    stringsverpacktspeichern(lines, path);
    EXPECT_EQ(stringsverpacktladen(path), lines);
  }
}

TEST_F(PackedFile, AcceptsAnyLineEndAndStopsAtNul) {
  using namespace std::string_literals;
  EXPECT_EQ(unpackLines(streampacken("a\rb\nc\r\nd\0e"s)), (Lines{"a", "b", "c", "d"}));
  // A list that an editor here has written is UTF-8 with LF; the code page of earlier versions reads as well.
  EXPECT_EQ(unpackLines(streampacken("K\xC3\xB6ln 5 \xE2\x82\xAC\n")), Lines{"Köln 5 €"});
  EXPECT_EQ(unpackLines(streampacken("K\xF6ln 5 \x80\r\n")), Lines{"Köln 5 €"});
  EXPECT_EQ(unpackLines(""), Lines{});
}

TEST_F(PackedFile, NamesAMissingOrDamagedFile) {
  const auto load = [this] { stringsverpacktladen(path); };
  EXPECT_THAT(load, ThrowsMessage<FileError>(HasSubstr("mort.c00")));
  const std::string packed = streampacken("Berlin\r\n");
  // Even a list of no lines is a stream, so that a file cut to nothing is told from it.
  platform::writeFile(path, "");
  EXPECT_THAT(load, ThrowsMessage<FileError>(HasSubstr("mort.c00“ ist leer")));
  for (std::size_t length = 1; length < packed.size(); ++length) {
    platform::writeFile(path, packed.substr(0, length));
    EXPECT_THAT(load, ThrowsMessage<FileError>(HasSubstr("mort.c00“ ist beschädigt")));
  }
}

/// A line as a user may type or paste it: control characters, tabs, letters of several scripts, and now and then
/// far more than a list takes.
std::string randomLine(platform::Random& random) {
  static const std::vector<std::string> pieces = {
      "a",    "Z",    " ", "\t", "\r", "\n", "\r\n",         std::string(1, '\0'),
      "\x1b", "\x7f", "ß", "€",  "α",  "𝔸",  "\xEF\xBB\xBF", "Ã¤",
      ",",    "[",    ";", "="};
  const std::size_t length = random.below(8) == 0 ? 600 : random.below(40);
  std::string line;
  for (std::size_t i = 0; i < length; ++i) line += pieces[random.below(static_cast<int>(pieces.size()))];
  return line;
}

TEST_F(PackedFile, EveryUserListReadsBackWhatItsWriterTook) {
  const LineCheck noBracket = [](std::size_t, const std::string& line) {
    return line.starts_with('[') ? std::string("beginnt mit „[“") : std::string();
  };
  const struct {
    platform::FileLimits limits;
    LineCheck check;
  } formats[] = {{{}, {}}, {{.lines = 5, .fewestLines = 1, .lineLength = 400}, noBracket}, {kTermLibraryLimits, {}}};
  platform::Random random(2718);
  ui::Driver driver;
  for (const auto& [limits, check] : formats) {
    for (int trial = 0; trial < 300; ++trial) {
      Lines lines(random.below(7));
      for (std::string& line : lines) line = randomLine(random);
      std::filesystem::remove(path);
      try {
        saveUserList(path, lines, limits, check);
      } catch (const platform::Error& error) {
        EXPECT_FALSE(platform::fileExists(path)) << error.what();  // refused before anything is written
        continue;
      }
      Lines written(lines.size());
      std::ranges::transform(lines, written.begin(), platform::asOneLine);
      EXPECT_EQ(loadUserList(path, limits, "", check), written) << platform::join(lines, "|");
      EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
    }
  }
}

TEST(UserFiles, AListThatAnotherProgramChangedSinceItWasReadIsOverwrittenOnlyIfTheUserSaysSo) {
  const platform::TemporaryFolder folder;
  const std::string path = folder.path("mort.c00");
  ui::Driver driver;
  saveUserList(path, {"eins"}, {});
  EXPECT_FALSE(changedSinceRead(path));
  stringsverpacktspeichern({"fremd"}, path);  // another copy of the program
  EXPECT_TRUE(changedSinceRead(path));

  driver.run([&] { saveUserList(path, {"zwei"}, {}); });
  EXPECT_THAT(driver.message(), testing::HasSubstr("geändert worden, seit das Programm sie gelesen hat"));
  driver.click("Nein");
  EXPECT_THAT(driver.message(), testing::HasSubstr("bleibt, wie sie ist"));
  driver.click("OK");
  EXPECT_EQ(stringsverpacktladen(path), Lines{"fremd"});

  driver.run([&] { saveUserList(path, {"zwei"}, {}); });
  driver.click("Ja");
  EXPECT_EQ(loadUserList(path, {}, ""), Lines{"zwei"});
  EXPECT_EQ(driver.takeMessageLog().size(), 3u);
  std::filesystem::remove(path);  // nothing is lost where the file is gone
  saveUserList(path, {"drei"}, {});
  EXPECT_THAT(driver.takeMessageLog(), testing::IsEmpty());
}

TEST(Resources, AreFoundInAnyCaseButOnlyInsideTheirLibrary) {
  EXPECT_EQ(textlisteladen("FEHLERM"), textlisteladen("fehlerm"));
  for (const char* name : {"gibtsnicht", "../zulamp/fehlerm", "", ".."}) {
    EXPECT_THAT([name] { textlisteladen(name); }, ThrowsMessage<FileError>(HasSubstr("nicht gefunden"))) << name;
  }
}

TEST(Folders, TheDataFolderBearsTheProductsName) {
  EXPECT_EQ(datenordner(), ordnerpfad(UserFolder::ApplicationData) + "/Zorvanix/");
  // What the toolkit remembers for itself stays out of the user's data.
  EXPECT_EQ(toolkitFolder(), platform::configHomeFolder() + "Zorvanix/");
  EXPECT_NE(toolkitFolder(), datenordner());
}

}  // namespace
}  // namespace base
