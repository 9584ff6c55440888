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
  EXPECT_EQ(full.mathematicians(), 21);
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

TEST(MathematicianTree, RefusesQuestionsThatWouldReadBackAsNames) {
  EXPECT_FALSE(MathematicianTree::refusal("*Gauß?").empty());
  EXPECT_TRUE(MathematicianTree::refusal("War er Deutscher?").empty());
  EXPECT_EQ(MathematicianTree::questionText("War er Deutscher?"), "War er Deutscher?");
  EXPECT_EQ(MathematicianTree::questionText(""), "");
}

}  // namespace
}  // namespace games

#include "base/globals.h"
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
    EXPECT_EQ(driver.text("Anzahl"), "21 Mathematiker");
    driver.click("Frage Ja");    // 20th century
    driver.click("Frage Ja");    // a woman
    driver.click("Frage Nein");  // no Fields medal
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
    EXPECT_EQ(driver.text("Anzahl"), "22 Mathematiker");
    driver.click("Beenden");
    EXPECT_EQ(driver.message(), "Geänderte Datenbank speichern?");
    driver.click("Ja");
  }
  ui::Driver driver;
  driver.open<Tfnform2>();
  EXPECT_EQ(driver.text("Anzahl"), "22 Mathematiker");
  base::nutzerordner.clear();
}

}  // namespace
}  // namespace games
