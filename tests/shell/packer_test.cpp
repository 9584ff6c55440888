#include <gmock/gmock.h>

#include <cstdlib>

#include "base/globals.h"
#include "base/packed_file.h"
#include "platform/files.h"
#include "platform/format.h"

namespace {

using platform::Lines;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the packer on a tiny data folder.
class Packer : public testing::Test {
 protected:
  /// Returns the complaint; empty if there is none.
  std::string pack(const std::string& topics, const std::string& pages, const std::string& help = "") {
    const std::pair<std::string, std::string> files[] = {
        {"qindor.ini", ""},
        {"000/zulamp/aktivb1.txt", ""},
        {"000/zulamp/aktivb2.txt", ""},
        {"topics/menus.txt", "Algebra\n\tTerme\nPhysik\n"},
        {"topics/a.tsv", topics},
        {"lexicon/fields.txt", "== Start\n\n== Zahlen\nfield: Start\n\n@pages\n"},
        {"lexicon/a.txt", pages},
        {"help/a.txt", help},
    };
    for (const auto& [name, content] : files) {
      platform::createFolder(platform::folderOf(folder_.path("data/" + name)));
      platform::writeFile(folder_.path("data/" + name), content);
    }
    const std::string command =
        fmt::format("'{0}packer' '{1}data' '{1}out' 2>'{1}log'", base::programmordner, folder_.path());
    return std::system(command.c_str()) == 0 ? "" : platform::readFile(folder_.path("log"));
  }

  Lines packed(const std::string& name) { return base::stringsverpacktladen(folder_.path("out/000/" + name)); }

  platform::TemporaryFolder folder_;
};

TEST_F(Packer, ListsAPageByItsHeaderAlone) {
  ASSERT_EQ(
      pack("2\tPhysik\tPendel\t-\t15\t0\t0\n1\tAlgebra/Terme\tKlammern\tAusklammern\t8\t1\t2\n"
           "-\t-\tHebel\tWippe\t15\t1\t0\n",
           "== Wurzel\nfield: Zahlen / Rechnen\ncalculator: 7 | Wurzel | x =\nsynonyms: Radix; Quadratwurzel\n\nEs "
           "ist\n$\\sqrt x^2 - \\pi$.\n"),
      "");
  EXPECT_THAT(packed("qindor/TXTUEBER"), ElementsAre("Klammern", "8 1 2", "Ausklammern", "8 1 2", "Pendel", "15 0 0",
                                                     "Hebel", "15 1 0", "Wippe", "15 1 0"));
  // A topic without a menu item of its own stands beside the item of its window.
  EXPECT_THAT(packed("zulamp/zliste"),
              ElementsAre("Algebra", "\tTerme", "\t\tKlammern", "Physik", "\tHebel", "\tPendel",
                          "Berechnungen im Lexikon", "\tZahlen", "\t\tRechnen", "\t\t\tIP Wurzel"));
  EXPECT_THAT(packed("tkarvos/ms"), ElementsAre("Start\t0", "Wurzel\t2", "Zahlen\t1"));
  EXPECT_THAT(packed("tkarvos/t1"), testing::IsSupersetOf({"#Rechnen", "$<Wurzel$>$0", "]~Radix; Quadratwurzel",
                                                           R"(Es ist ${\r{}{x}^{2}−π$}.)"}));
}

TEST_F(Packer, KeepsTheLinesOfAPictureAndPacksTheTextsOfItsLabels) {
  ASSERT_EQ(pack("", "== A\nfield: Zahlen\n\n::: figure 0 4 0 3 | axes\n\nP = 1,2\nlabel P red | $x^2$\n:::\n%\n"), "");
  const Lines page = packed("tkarvos/t1");
  const auto start = std::ranges::find(page, "%%figure 0 4 0 3 | axes");
  ASSERT_NE(start, page.end());
  EXPECT_THAT(Lines(start, start + 4),
              ElementsAre("%%figure 0 4 0 3 | axes", "%P = 1,2", "%label P red |${x^{2}$}", "$)%"));
}

TEST_F(Packer, RefusesMistakesAndSaysWhere) {
  const std::string page = "== A\nfield: Zahlen\n";
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"1\tPhysik\tA\t-\t8\t0\t0\n1\tPhysik\tB\t-\t8\t0\t0", "", "a.tsv:2: item 1 is already used"},
      {"1\tPhysik\tA\t-\t8\t0\t0\n2\tPhysik\tB\ta\t8\t0\t0", "", "a.tsv:2: the caption \"a\" is already used"},
      {"1\tChemie\tA\t-\t8\t0\t0", "", "no menu"},
      {"1\tPhysik\tA\t-\t150\t0\t0", "", "no window"},
      {"1\tPhysik\tA\t-\t2\t0\t5", "", "no demonstration"},
      {"", page + page, "a.txt:3: the keyword \"A\" is already used"},
      {"", page + "calculator: 1 | x\n== B\nfield: Zahlen\ncalculator: 1 | y", "calculator 1 is already used"},
      {"", page + "example: 1", "a.txt:1: an example needs a calculator"},
      {"", page + "calculator: 1 | x | a | b\nexample: 1 | 2 | 3 | 4", "at most three values"},
      {"", page + "calculator: 1 | x | a\nexample: 1 | 2 | 3", "input 2, which has no caption"},
      {"", "== A\nfield: Nirgends", "must name a page"},
      {"", page + "\n[[B]]", "a.txt:4: dead link"},
      {"", page + "\n[[topic: B]]", "dead link"},
      {"", page + "\n[[formula: B|x]]", "dead link"},
      {"", page + "\n$x", "not closed"},
      {"", page + "\n$\\frac{1}$", "missing argument"},
      {"", page + "\n$$ \\unbekannt $$", "unknown command"},
      {"", page + "\n::: figure 0 1 0 1\nline 0,0 1,1\n\nText", "a.txt:4: a picture ends with a line \":::\""},
      {"", page + "\n::: figure 0 1 0 1\nlabel 0,0 | [[B]]\n:::", "a.txt:4: dead link"},
  };
  for (const auto& [topics, pages, complaint] : cases) EXPECT_THAT(pack(topics, pages), HasSubstr(complaint));
}

TEST_F(Packer, PacksHelpPagesWithTheNumbersTheyServeAndTheStartPageFirst) {
  ASSERT_EQ(pack("", "== Wurzel\nfield: Zahlen\n",
                 "== Hilfe: Rechner\nhelp: 371, 526\n\nSiehe [[Wurzel]] und [[Hilfe: Start]].\n"
                 "== Hilfe: Kreis\ndemo: 17\n\nText\n== Hilfe: Start\nhelp: 1\n\nAnfang\n"),
            "");
  EXPECT_THAT(packed("hilfe/ms"), ElementsAre("Hilfe: Start\t0", "Hilfe: Kreis\t2", "Hilfe: Rechner\t1"));
  EXPECT_THAT(packed("hilfe/nummern"), ElementsAre("h1\t0", "h371\t1", "h526\t1", "d17\t2"));
  EXPECT_THAT(packed("hilfe/t1"), testing::IsSupersetOf({"Siehe $<Wurzel$> und $<Hilfe: Start$>."}));
}

TEST_F(Packer, RefusesHelpPagesThatClashOrLinkNowhere) {
  const std::string lexicon = "== Wurzel\nfield: Zahlen\n";
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"", "== Hilfe: A\nhelp: 5\n== Hilfe: B\nhelp: 6, 5", "a.txt:3: help number 5 is already used"},
      {"", "== Hilfe: A\ndemo: 5\n== Hilfe: B\ndemo: 5", "demonstration 5 is already used"},
      {"", "== Wurzel\nhelp: 5", "already a page of the lexicon"},
      {"", "== Hilfe: A\nhelp: 5\n== Hilfe: A\nhelp: 6", "the keyword \"Hilfe: A\" is already used"},
      {"", "== Hilfe: A\nhelp: fünf", "expected \"help: help numbers"},
      {"", "== Hilfe: A\ndemo: -1", "expected \"demo: program number"},
      {"", "== Hilfe: A\nfield: Zahlen", "no field"},
      {"", "== Hilfe: A\nhelp: 5\n\n[[Hilfe: B]]", "a.txt:4: dead link"},
      {"== Hilfe: A\nfield: Zahlen\nhelp: 5\n", "", "help pages belong in data/help"},
  };
  for (const auto& [pages, help, complaint] : cases) EXPECT_THAT(pack("", lexicon + pages, help), HasSubstr(complaint));
}

}  // namespace
