#include "games/guessing/mathematician_tree.h"

#include <gmock/gmock.h>

#include "base/resources.h"
#include "platform/error.h"

namespace games {
namespace {

using testing::ElementsAre;

TEST(MathematicianTree, ReadsAndWritesThePreOrder) {
  MathematicianTree tree = MathematicianTree::parse({"Lebte er in der Antike?", "*Euklid", "*Gauß"});
  EXPECT_EQ(tree.mathematicians(), 2);
  EXPECT_EQ(tree.root().yes->text, "Euklid");
  EXPECT_EQ(tree.root().no->text, "Gauß");
  EXPECT_THAT(tree.lines(), ElementsAre("Lebte er in der Antike?", "*Euklid", "*Gauß"));
  const std::vector<std::string> delivered = base::textlisteladen("mbaum");
  const MathematicianTree full = MathematicianTree::parse(delivered);
  EXPECT_EQ(full.lines(), delivered);
  EXPECT_EQ(full.mathematicians(), 44);
}

/// Follows the answers ("j" yes, "n" no) from the root of the delivered tree to a mathematician.
std::string guessed(MathematicianTree& tree, std::string_view answers) {
  const auto* node = &tree.root();
  for (const char answer : answers) node = answer == 'j' ? node->yes.get() : node->no.get();
  return node->yes ? "Frage: " + node->text : node->text;
}

TEST(MathematicianTree, TheDeliveredQuestionsLeadToTheRightPeople) {
  MathematicianTree tree = MathematicianTree::parse(base::textlisteladen("mbaum"));
  const std::pair<std::string_view, std::string_view> walks[] = {
      {"jjj", "Maryam Mirzakhani"},   // Fields medal 2014
      {"jnjnj", "Konrad Zuse"},       // Z3, Berlin 1941
      {"jnnnnnnnnj", "Paul Erdős"},   // the Erdős number
      {"njnnj", "Thales von Milet"},  // the angle in a semicircle
      {"njnnnj", "Eratosthenes"},     // Syene and Alexandria
      {"nnjjnj", "August Ferdinand Möbius"},
      {"nnjnnjj", "Ada Lovelace"},
      {"nnjnnnjj", "Niels Henrik Abel"},
      {"nnnnnjnj", "Gerolamo Cardano"},  // Ars magna, 1545
      {"nnnnnnnnjj", "Johannes Kepler"},
      {"nnnnnnnnnnn", "Pierre de Fermat"},
  };
  for (const auto& [answers, name] : walks) EXPECT_EQ(guessed(tree, answers), name) << answers;
}

TEST(MathematicianTree, ADamagedListIsReported) {
  for (const std::vector<std::string>& lines : {std::vector<std::string>{},
                                                {"Frage?", "*Euklid"},
                                                {"Frage?"},
                                                {"*Euklid", "*Gauß"},
                                                {"Frage?", "*Euklid", "*Gauß", "*Euler"}})
    EXPECT_THROW(MathematicianTree::parse(lines), platform::Error) << lines.size();
}

TEST(MathematicianTree, TeachingPutsTheNamedMathematicianOnYes) {
  MathematicianTree tree = MathematicianTree::parse({"Lebte er in der Antike?", "*Euklid", "*Gauß"});
  tree.teach(*tree.root().no, "War er Schweizer", "Euler", "");  // empty: the user's one is yes
  EXPECT_THAT(tree.lines(), ElementsAre("Lebte er in der Antike?", "*Euklid", "War er Schweizer ?", "*Euler", "*Gauß"));
  tree.teach(*tree.root().yes, "Schrieb er die Elemente?", "Pythagoras", "Euklid");
  EXPECT_THAT(tree.lines(), ElementsAre("Lebte er in der Antike?", "Schrieb er die Elemente?", "*Euklid", "*Pythagoras",
                                        "War er Schweizer ?", "*Euler", "*Gauß"));
  EXPECT_EQ(tree.mathematicians(), 4);
  EXPECT_EQ(MathematicianTree::parse(tree.lines()).mathematicians(), 4);
}

TEST(MathematicianTree, ALongQuestionOrNameIsKeptToOneLineThatTheListCanHold) {
  MathematicianTree tree = MathematicianTree::parse({"*Euklid"});
  tree.teach(tree.root(), std::string(10'000, 'f') + "\nzwei", std::string(10'000, 'n'), "");
  EXPECT_THAT(tree.lines(), ElementsAre(std::string(200, 'f') + " ?", "*" + std::string(60, 'n'), "*Euklid"));
}

TEST(MathematicianTree, RefusesQuestionsThatWouldReadBackAsNames) {
  EXPECT_FALSE(MathematicianTree::refusal("*Gauß?").empty());
  EXPECT_TRUE(MathematicianTree::refusal("War er Deutscher?").empty());
  EXPECT_EQ(MathematicianTree::questionText("War er Deutscher?"), "War er Deutscher?");
  EXPECT_EQ(MathematicianTree::questionText(""), "");
}

}  // namespace
}  // namespace games

#include "base/globals.h"
#include "base/packed_file.h"
#include "base/user_files.h"
#include "games/guessing/guessing_window.h"
#include "platform/files.h"
#include "platform/ui/driver.h"

namespace games {
namespace {

TEST(GuessingWindow, LearnsAMathematicianAndKeepsItAfterAsking) {
  platform::TemporaryFolder folder;
  base::nutzerordner = folder.path("");
  {
    ui::Driver driver;
    driver.open<Tfnform2>();
    EXPECT_EQ(driver.text("Anzahl"), "44 Mathematiker");
    driver.click("Frage Ja");    // 20th century
    driver.click("Frage Ja");    // a woman
    driver.click("Frage Nein");  // no Fields medal
    driver.click("Frage Nein");  // no orbits for NASA
    EXPECT_EQ(driver.text("Mathematiker"), "Emmy Noether");
    driver.click("Korrekt Nein");
    driver.set("Neue Frage", "*Lehrte sie in Oxford?");
    driver.set("Ihr gedachter Mathematiker", "Olga Taussky-Todd");
    driver.set("Mathematiker bei Antwort [Ja]", "");
    driver.click("Speichern");
    EXPECT_FALSE(driver.message().empty());  // a question may not begin with "*"
    driver.click("OK");
    driver.set("Neue Frage", "Arbeitete sie in den USA");
    driver.click("Speichern");
    EXPECT_EQ(driver.text("Anzahl"), "45 Mathematiker");
    driver.click("Beenden");
    EXPECT_EQ(driver.message(), "Geänderte Datenbank speichern?");
    driver.click("Ja");
  }
  ui::Driver driver;
  driver.open<Tfnform2>();
  EXPECT_EQ(driver.text("Anzahl"), "45 Mathematiker");
  base::nutzerordner.clear();
}

TEST(GuessingWindow, ATreeCutShortIsKeptAsideAndTheDeliveredOneServes) {
  platform::TemporaryFolder folder;
  base::nutzerordner = folder.path("");
  const std::string path = folder.path("mbaum.c00");
  base::stringsverpacktspeichern({"Lebte er vor 1900?", "*Euklid"}, path);
  const std::string taught = platform::readFile(path);
  ui::Driver driver;
  std::unique_ptr<Tfnform2> window;
  driver.run([&] {
    window = std::make_unique<Tfnform2>();
    window->showModal();
  });
  EXPECT_THAT(driver.message(), testing::HasSubstr("Sie endet mitten im Fragenbaum."));
  EXPECT_THAT(driver.message(), testing::HasSubstr("„mbaum.c00.beschädigt“"));
  driver.key("Enter");
  EXPECT_EQ(driver.text("Anzahl"), "44 Mathematiker");
  EXPECT_EQ(platform::readFile(base::damagedCopyOf(path)), taught);
  base::nutzerordner.clear();
}

}  // namespace
}  // namespace games
