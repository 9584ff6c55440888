#include "puzzles/picture/picture_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "support/override.h"

namespace puzzles {
namespace {

TEST(PicturePuzzleWindow, FollowingTheHintsFinishesTheSlidingPuzzle) {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  base::seitenwahl = 1;
  Tfhestor& window = driver.open<Tfhestor>();
  base::seitenwahl = base::kNoPreselection;
  ASSERT_TRUE(window.sliding());
  ASSERT_FALSE(window.puzzle().complete());
  for (int k = 0; k < 100 && driver.message().empty(); ++k) driver.click("Zugvorschlag");
  EXPECT_THAT(driver.message(), testing::StartsWith("Gratulation! Das Bild ist zusammengesetzt!"));
  driver.key("Enter");
  EXPECT_THAT(driver.windowCount(), 2);  // the high-score list takes the score
  driver.key("Esc");
  EXPECT_TRUE(window.puzzle().complete());
  EXPECT_EQ(driver.text("Stand"), "noch 0 Züge");
}

TEST(PicturePuzzleWindow, SavesAndLoadsAGameAndRefusesADamagedOne) {
  const platform::TemporaryFolder folder;
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  Tfhestor& window = driver.open<Tfhestor>();
  ASSERT_FALSE(window.sliding());
  // A swap by dragging: from the first square to the last.
  driver.drag("Puzzle", {10, 10}, {630, 470});
  EXPECT_EQ(window.puzzle().moves(), 1);
  const platform::Lines saved = window.puzzle().fileLines(0);
  const std::string path = folder.path("spiel.puz");
  driver.answerFileDialog(path);
  driver.menu("Spiel speichern");
  EXPECT_TRUE(platform::fileExists(folder.path("spiel.jpg")));
  driver.click("Zufallsbild laden");
  driver.answerFileDialog(path);
  driver.menu("Spiel laden");
  EXPECT_EQ(window.puzzle().moves(), 1);
  for (std::size_t line = 4; line < saved.size(); ++line) EXPECT_EQ(window.puzzle().fileLines(0)[line], saved[line]);

  platform::Lines damaged = saved;
  damaged[4] = "999";
  platform::writeDataLines(path, damaged);
  driver.answerFileDialog(path);
  driver.menu("Spiel laden");
  EXPECT_THAT(driver.message(), testing::StartsWith("Die Teile des Puzzlespiels sind beschädigt: Zeile 5"));
  driver.key("Enter");
  EXPECT_EQ(window.puzzle().moves(), 1);
}

// A game saved under a name without an extension of three letters keeps its picture beside it, in its own folder.
TEST(PicturePuzzleWindow, KeepsThePictureBesideAGameOfAnyName) {
  const platform::TemporaryFolder folder;
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  Tfhestor& window = driver.open<Tfhestor>();
  driver.drag("Puzzle", {10, 10}, {630, 470});
  platform::createFolder(folder.path("spiele"));
  for (const std::string name : {"ab", "x.pz", "spiel.puzzle"}) {
    SCOPED_TRACE(name);
    const std::string game = platform::joinPath(folder.path("spiele"), name);
    platform::writeFile(game, "");  // chosen as it stands, since it exists
    driver.answerFileDialog(game);
    driver.menu("Spiel speichern");
    EXPECT_TRUE(platform::fileExists(platform::withExtension(game, ".jpg")));
    driver.click("Zufallsbild laden");
    driver.answerFileDialog(game);
    driver.menu("Spiel laden");
    EXPECT_EQ(driver.message(), "");
    EXPECT_EQ(window.puzzle().moves(), 1);
  }
  EXPECT_THAT(platform::filesBelow(folder.path("spiele")),
              testing::UnorderedElementsAre("ab", "ab.jpg", "x.pz", "x.jpg", "spiel.puzzle", "spiel.jpg"));
  EXPECT_THAT(platform::filesBelow(folder.path()),
              testing::Each(testing::AnyOf(testing::StartsWith("spiele/"), testing::Not(testing::EndsWith("jpg")))));
}

}  // namespace
}  // namespace puzzles
