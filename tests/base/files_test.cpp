#include "platform/files.h"

#include <gmock/gmock.h>

#include "base/folders.h"
#include "base/globals.h"
#include "base/packed_file.h"
#include "base/resources.h"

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
  for (std::size_t length = 1; length < packed.size(); ++length) {
    platform::writeFile(path, packed.substr(0, length));
    EXPECT_THAT(load, ThrowsMessage<FileError>(HasSubstr("mort.c00“ ist beschädigt")));
  }
}

TEST(Resources, AreFoundInAnyCaseButOnlyInsideTheirLibrary) {
  EXPECT_EQ(textlisteladen("FEHLERM"), textlisteladen("fehlerm"));
  for (const char* name : {"gibtsnicht", "../zulamp/fehlerm", "", ".."}) {
    EXPECT_THAT([name] { textlisteladen(name); }, ThrowsMessage<FileError>(HasSubstr("nicht gefunden"))) << name;
  }
}

TEST(Folders, TheDataFolderBearsTheProductsName) {
  EXPECT_EQ(datenordner(), ordnerpfad(UserFolder::ApplicationData) + "/Zorvanix/");
}

}  // namespace
}  // namespace base
