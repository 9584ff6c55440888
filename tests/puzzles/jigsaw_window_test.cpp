#include "puzzles/jigsaw/jigsaw_window.h"

#include <gmock/gmock.h>

#include "base/globals.h"
#include "base/high_scores.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/ui/driver.h"
#include "platform/ui/image_file.h"
#include "support/override.h"

namespace puzzles {
namespace {

struct JigsawWindow : testing::Test {
  const platform::TemporaryFolder folder;  // for the high-score list
  const support::Override<std::string> userFolder{base::nutzerordner, folder.path()};
  ui::Driver driver;
  Tfpuzzle2* window = nullptr;

  void SetUp() override {
    window = &driver.open<Tfpuzzle2>();
    driver.resize({1008, 709});
  }
  const base::TPool& pool() const { return *window->pool(); }
  ui::Point at(int n) const { return {pool().SpriteX(n), pool().SpriteY(n)}; }
  int count() const { return window->cut().layout().count(); }
  /// Drags piece n by a point a little inside it so that its corner ends at `corner`.
  void dropAt(int n, ui::Point corner, ui::MouseOptions options = {}) {
    const ui::Point grip = at(n) + ui::Point{pool().HalfWidth(n), pool().HalfHeight(n)};
    driver.drag("Puzzle", grip, grip + (corner - at(n)), options);
  }
};

TEST_F(JigsawWindow, OpensOnAScatteredPictureAndSnapsAPieceDroppedNearItsPlace) {
  ASSERT_NE(window->pool(), nullptr);
  EXPECT_THAT(window->pictureName(), testing::StartsWith("puz"));
  EXPECT_EQ(driver.text("Teile"), std::to_string(count()) + " Teile");
  EXPECT_THAT(base::spielname, testing::MatchesRegex("KPuzzle [0-9]+ Teile"));
  for (int n = 1; n <= count(); ++n) EXPECT_EQ(pool().Tag(n), 0);

  // 12 pixels off: no snap, and the count shows 0 of all.
  const int n = count() / 2;
  dropAt(n, window->placeOf(n) + ui::Point{12, 0});
  EXPECT_EQ(pool().Tag(n), 0);
  EXPECT_EQ(driver.text("Teile"), "0 / " + std::to_string(count()) + " Teile");
  dropAt(n, window->placeOf(n) + ui::Point{11, -11});
  EXPECT_EQ(pool().Tag(n), 1);
  EXPECT_EQ(at(n), window->placeOf(n));
  EXPECT_EQ(driver.text("Teile"), "1 / " + std::to_string(count()) + " Teile");
}

TEST_F(JigsawWindow, ATurnedPieceSnapsOnlyOnceItIsTurnedBack) {
  driver.menu("Teile drehbar");
  driver.menu("2 Normal");  // a new puzzle, with turned pieces
  int n = 1;
  while (n < count() && window->cut().piece(n).rotation != 0) ++n;
  // Turned once more than it was, so that it is turned away from its place for certain.
  const ui::Point inside = at(n) + ui::Point{pool().HalfWidth(n) / 2, pool().HalfHeight(n) / 2};
  driver.mouse("Puzzle", inside, {.button = ui::MouseButton::Right});
  EXPECT_EQ(window->cut().piece(n).rotation, 1);
  dropAt(n, window->placeOf(n));
  EXPECT_EQ(pool().Tag(n), 0);
  for (int turn = 0; turn < 3; ++turn) {
    driver.mouse("Puzzle", at(n) + ui::Point{10, 10}, {.button = ui::MouseButton::Right});
  }
  EXPECT_EQ(window->cut().piece(n).rotation, 0);
  dropAt(n, window->placeOf(n));
  EXPECT_EQ(pool().Tag(n), 1);
}

TEST_F(JigsawWindow, ShiftOrAnUnturnableRightClickDoNotTurn) {
  const int n = 2;
  const ui::Point start = at(n);
  const ui::Point inside = start + ui::Point{pool().HalfWidth(n), pool().HalfHeight(n)};
  // Towards the middle, so that the piece's middle stays in the box.
  const ui::Point by{start.x < 400 ? 30 : -30, start.y < 300 ? 30 : -30};
  driver.drag("Puzzle", inside, inside + by, {.button = ui::MouseButton::Right});
  EXPECT_EQ(window->cut().piece(n).rotation, 0);
  EXPECT_EQ(at(n), start + by);  // without "Teile drehbar" the right button drags
  driver.drag("Puzzle", inside + by, inside + by + by, {.shift = true});
  EXPECT_EQ(at(n), start + by);  // with Shift a click only brings it to the front
  EXPECT_EQ(pool().order().back()->number, n);
}

TEST_F(JigsawWindow, ASolutionWithinHalfAnHourScoresAndTheHighScoreListOpens) {
  for (int n = 1; n <= count() - 1; ++n) dropAt(n, window->placeOf(n));
  platform::advanceClock((25 * 60 + 30) * 1000);
  dropAt(count(), window->placeOf(count()));
  EXPECT_EQ(driver.windowCount(), 2);  // the high-score list takes the score
  EXPECT_EQ(base::neuepunkte, 2700);
  driver.key("Esc");
  EXPECT_THAT(driver.text("Gratulation"), testing::StartsWith("Gratulation! Das Puzzle ist gelöst in 25 min 30 s"));
}

TEST_F(JigsawWindow, TheComputerPlacesTheBorderFirstAndItsHelpScoresNothing) {
  driver.menu("3 Schwer");
  driver.setPatience({.pumps = 50});
  driver.menu("Lösung");
  ASSERT_TRUE(window->solving());
  // Stopped in mid-run, only border pieces are in place.
  for (int k = 0; k < 1000 && window->helpCount() < 5; ++k) driver.waitUntil([&] { return window->helpCount() >= 5; });
  driver.menu("Stop");
  driver.setPatience({});
  driver.finish();
  ASSERT_FALSE(window->solving());
  const JigsawLayout& layout = window->cut().layout();
  const int border = layout.count() - (layout.columns - 2) * (layout.rows - 2);
  ASSERT_GE(window->helpCount(), 5);
  ASSERT_LT(window->helpCount(), border);
  for (int n = 1; n <= count(); ++n) {
    EXPECT_TRUE(pool().Tag(n) == 0 || isBorderPiece(layout, n)) << n;
  }
  driver.menu("Lösung");
  driver.finish();
  EXPECT_EQ(window->helpCount(), count());
  EXPECT_EQ(driver.windowCount(), 1);
  EXPECT_THAT(driver.text("Gratulation"), testing::EndsWith(", aber mit Computerhilfe"));
  EXPECT_EQ(driver.text("Teile"), std::to_string(count()) + " / " + std::to_string(count()) + " Teile");
}

TEST_F(JigsawWindow, CancellingTheFileDialogKeepsThePuzzleInPlay) {
  const ui::Point before = at(3);
  dropAt(4, {10, 10});
  const ui::Point moved = at(4);
  driver.menu("Bild laden");  // no answer: the dialog is cancelled
  driver.click("Ja");         // what was played goes only on "Ja"
  EXPECT_EQ(at(3), before);
  EXPECT_EQ(at(4), moved);
  EXPECT_THAT(window->pictureName(), testing::StartsWith("puz"));

  // A damaged picture gives a message and changes nothing either.
  const std::string damaged = folder.path("kaputt.jpg");
  platform::writeDataLines(damaged, {"kein Bild"});
  driver.answerFileDialog(damaged);
  driver.menu("Bild laden");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_FALSE(driver.message().empty());
  driver.key("Enter");
  EXPECT_EQ(at(4), moved);
  EXPECT_THAT(window->pictureName(), testing::StartsWith("puz"));

  // A picture of the user's is cut and named by its path.
  const std::string own = folder.path("eigenes.jpg");
  ui::saveImage(ui::Bitmap(300, 200, ui::Color(20, 120, 200)), own, ui::ImageFormat::Jpeg, 90);
  driver.answerFileDialog(own);
  driver.menu("Bild laden");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_EQ(window->pictureName(), own);
  EXPECT_EQ(driver.info(1).caption, "Klassisches Puzzle");
}

TEST_F(JigsawWindow, ResetPutsThePiecesBackAndAResizeKeepsPlacedOnesInTheFrame) {
  const ui::Point start = at(5);
  dropAt(5, window->placeOf(5));
  ASSERT_EQ(pool().Tag(5), 1);
  driver.resize({1200, 800});
  EXPECT_EQ(at(5), window->placeOf(5));
  driver.menu("Bild zurücksetzen");
  driver.click("Ja");  // what was played goes only on "Ja"
  EXPECT_EQ(at(5), start);
  EXPECT_EQ(pool().Tag(5), 0);
}

TEST_F(JigsawWindow, TheListChoosesAPictureAndTheLevelChangesThePieces) {
  driver.select("Bilder", 0);
  const int before = count();
  const std::string picture = window->pictureName();
  driver.menu("0 Anfänger");
  EXPECT_LT(count(), before);
  EXPECT_EQ(window->pictureName(), picture);
  driver.menu("Bild anzeigen");
  EXPECT_TRUE(driver.has("Vorschau"));
  driver.menu("Bild verstecken");
}

}  // namespace
}  // namespace puzzles
